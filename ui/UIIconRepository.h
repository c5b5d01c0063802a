#pragma once
// The shared pictures of the UI, one field each (the sprite's name), painted by the procedural art: catalogue
// entries, tabs and tiles take their icons from here. The fields that the game names by a number (machineIcon
// followed by the model's id, productIcon followed by the product's, the staff icons by level) are arrays and maps
// indexed by that number.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "factory/MachineDescription.h"
#include "factory/MachineImprovementDescription.h"
#include "economy/PlayerStatusManager.h"
#include "factory/WSColor.h"
#include "personnel/HeadEmplDescription.h"
#include "personnel/ManType.h"

class UIIconRepository : public engine::Component {
public:
    using HeadEmplType = HeadEmplDescription::HeadEmplType;
    static constexpr std::size_t PRODUCT_ICON_COUNT = 61;
    static constexpr std::size_t EMPL_LEVELS = 4;

    // One group of icons for the contact sheet: no two of a family may be the same picture.
    struct Family {
        std::string_view name;
        std::vector<std::string> icons;
    };

    UIIconRepository();

    static UIIconRepository* Instance();

    // The workshop icon of the colour; "" for any other value (as for a missing repository).
    static std::string GetWSIcon(WSColor color);
    // The title's badge; "" for a value outside the titles (as for a missing repository).
    static std::string PlayerStatusIcon(PlayerStatusManager::StatusType type);
    // productIcon0 .. productIcon60 by the product's number as the table writes it; "" for any other text.
    static std::string GetProductIcon(std::string_view productId);
    std::string GetMachineImproveIcon(MachineImprovementDescription::ImprovementType type) const;
    // By PayableServiceItemDescription.ServiceType's value; "" for the services without an icon.
    std::string GetPayableServiceIcon(std::int32_t serviceType) const;
    // machineIcon followed by the model's id; "" for None.
    std::string MachineIcon(MachineDescription::TypeOfMachine type) const;
    // emplWorkerIconLvl0 .. emplRepairerIconLvl3; "" outside the levels.
    std::string EmplIcon(ManType kind, std::int32_t lvl) const;
    // headEmplManager .. headEmplHeadOfWarehouse, or their shadows (the manager, always hired, has none).
    std::string HeadEmplIcon(HeadEmplType type, bool shadow) const;

    std::vector<Family> Families() const;

    std::map<MachineDescription::TypeOfMachine, std::string> machineIcon;
    std::array<std::string, EMPL_LEVELS> emplWorkerIconLvl;
    std::array<std::string, EMPL_LEVELS> emplEngineerIconLvl;
    std::array<std::string, EMPL_LEVELS> emplRepairerIconLvl;
    std::string workshopIconBlue;
    std::string workshopIconGreen;
    std::string workshopIconRed;
    std::string workshopIconOrange;
    std::string windowTabProductIcon;
    std::string windowTabProductPremiumIcon;
    std::string windowTabMachineIcon;
    std::array<std::string, PRODUCT_ICON_COUNT> productIcon;
    std::string improveMachinePerformance;
    std::string improveMachineReliability;
    std::string improveMachineDurability;
    std::string serviceBuyAllIcon;
    std::string serviceAcceleratorWorkshopIcon;
    std::string servicePayAllSalaryIcon;
    std::string serviceRepairAllMachinesIcon;
    std::string serviceFastRepairMachineIcon;
    std::string serviceOverhaulMachineIcon;
    std::string serviceOverhaulMachineRUBIcon;
    std::string serviceGetAllProfitIcon;
    std::string serviceOverhaulAllMachinesIcon;
    // headEmplManager .. headEmplHeadOfWarehouse by role, and headEmplChiefEngineerShadow .. (the manager's is "").
    std::array<std::string, HeadEmplDescription::TYPE_COUNT> headEmpl;
    std::array<std::string, HeadEmplDescription::TYPE_COUNT> headEmplShadow;
    std::string headEmplPayPremiumIcon;
    std::string ratingProfitAgIcon;
    std::string ratingProfitAuIcon;
    std::string ratingStatsIcon;
    std::string ratingTechnologyIcon;
    std::string ratingTopOverallIcon;
    std::string playerTaskDayIcon;
    std::string playerTaskWeekIcon;
    std::string playerTaskMonthIcon;
    std::string playerTaskGameTime;
    std::string productionSpeedUp;
    // One badge per status title, by the title's value, and the star of the status panel.
    std::array<std::string, PlayerStatusManager::STATUS_COUNT> playerStatusIcon;
    std::string statusStarIcon;
};
