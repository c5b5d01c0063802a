/*
 * Answers requests for UI pictures with sprite names held in the repository's fields, which its
 * constructor fills. The three static lookups first find the repository in the scene and give an
 * empty name when there is none; the others work on the instance at hand. A key without a picture
 * also gives an empty name instead of an error. Families gathers icons into named groups so that
 * those within a group can be compared.
 */
#include "ui/UIIconRepository.h"

#include <charconv>
#include <system_error>

#include "core/utils/SceneService.h"

UIIconRepository* UIIconRepository::Instance() { return SceneService<UIIconRepository>::Find(); }

std::string UIIconRepository::GetWSIcon(WSColor color) {
    const UIIconRepository* icons = Instance();
    if (!icons) return {};
    switch (color) {
        case WSColor::Blue: return icons->workshopIconBlue;
        case WSColor::Green: return icons->workshopIconGreen;
        case WSColor::Red: return icons->workshopIconRed;
        case WSColor::Orange: return icons->workshopIconOrange;
    }
    // Reached only by a value that matches none of the cases, such as a stray number cast to
    // WSColor.
    return {};
}

std::string UIIconRepository::PlayerStatusIcon(PlayerStatusManager::StatusType type) {
    const UIIconRepository* icons = Instance();
    // A negative value becomes a huge number in this cast, so the one upper-bound test below
    // rejects both ends.
    const auto value = static_cast<std::size_t>(type);
    if (!icons || value >= icons->playerStatusIcon.size()) return {};
    return icons->playerStatusIcon[value];
}

std::string UIIconRepository::GetProductIcon(std::string_view productId) {
    std::size_t id = 0;
    // The whole text must be a decimal number below 61. "7" and "07" both give icon 7; "7a" leaves
    // a character unread, "-1" does not parse as an unsigned number, and "61" is past the end.
    const auto [end, error] = std::from_chars(productId.data(), productId.data() + productId.size(), id);
    if (productId.empty() || error != std::errc() || end != productId.data() + productId.size() ||
        id >= PRODUCT_ICON_COUNT)
        return {};
    const UIIconRepository* icons = Instance();
    return icons ? icons->productIcon[id] : std::string();
}

std::string UIIconRepository::GetMachineImproveIcon(MachineImprovementDescription::ImprovementType type) const {
    using Type = MachineImprovementDescription::ImprovementType;
    switch (type) {
        case Type::Performance: return improveMachinePerformance;
        case Type::Reliability: return improveMachineReliability;
        case Type::Durability: return improveMachineDurability;
    }
    return {};
}

std::string UIIconRepository::GetPayableServiceIcon(std::int32_t serviceType) const {
    // Types 4 and 14 share one picture, as do 12 and 15. Gaps in the numbering, such as 3 and 9,
    // fall to the default.
    switch (serviceType) {
        case 0: return serviceBuyAllIcon;
        case 1: return serviceAcceleratorWorkshopIcon;
        case 2: return servicePayAllSalaryIcon;
        case 4:
        case 14: return serviceRepairAllMachinesIcon;
        case 5: return serviceFastRepairMachineIcon;
        case 6: return serviceOverhaulMachineIcon;
        case 7: return serviceOverhaulMachineRUBIcon;
        case 8: return serviceGetAllProfitIcon;
        case 12:
        case 15: return serviceOverhaulAllMachinesIcon;
        default: return {};
    }
}

std::string UIIconRepository::MachineIcon(MachineDescription::TypeOfMachine type) const {
    const auto found = machineIcon.find(type);
    return found == machineIcon.end() ? std::string() : found->second;
}

std::string UIIconRepository::EmplIcon(ManType kind, std::int32_t lvl) const {
    // Tested while the level is still signed, so a negative one is refused before it becomes an
    // index.
    if (lvl < 0 || lvl >= static_cast<std::int32_t>(EMPL_LEVELS)) return {};
    const auto level = static_cast<std::size_t>(lvl);
    switch (kind) {
        case ManType::Worker: return emplWorkerIconLvl[level];
        case ManType::Engineer: return emplEngineerIconLvl[level];
        case ManType::Repairer: return emplRepairerIconLvl[level];
    }
    return {};
}

std::string UIIconRepository::HeadEmplIcon(HeadEmplType type, bool shadow) const {
    const auto role = static_cast<std::size_t>(type);
    if (role >= headEmpl.size()) return {};
    return shadow ? headEmplShadow[role] : headEmpl[role];
}

std::vector<UIIconRepository::Family> UIIconRepository::Families() const {
    std::vector<Family> families;
    // This reference must be finished with before the next family is added, because growing the
    // vector can move its elements. The same holds for staff and heads below.
    Family& machines = families.emplace_back(Family{"machines", {}});
    for (const auto& [type, icon] : machineIcon) machines.icons.push_back(icon);
    Family& staff = families.emplace_back(Family{"staff", {}});
    for (const auto* kind : {&emplWorkerIconLvl, &emplEngineerIconLvl, &emplRepairerIconLvl})
        staff.icons.insert(staff.icons.end(), kind->begin(), kind->end());
    families.push_back({"workshops", {workshopIconBlue, workshopIconGreen, workshopIconRed, workshopIconOrange}});
    families.push_back({"tabs", {windowTabProductIcon, windowTabProductPremiumIcon, windowTabMachineIcon}});
    families.push_back({"products", {productIcon.begin(), productIcon.end()}});
    families.push_back({"improvements", {improveMachinePerformance, improveMachineReliability, improveMachineDurability}});
    // Nine pictures cover the eleven service types that have one; the shared ones are listed once,
    // so they do not count as duplicates.
    families.push_back({"services",
                        {serviceBuyAllIcon, serviceAcceleratorWorkshopIcon, servicePayAllSalaryIcon,
                         serviceRepairAllMachinesIcon, serviceFastRepairMachineIcon, serviceOverhaulMachineIcon,
                         serviceOverhaulMachineRUBIcon, serviceGetAllProfitIcon, serviceOverhaulAllMachinesIcon}});
    Family& heads = families.emplace_back(Family{"head employees", {headEmpl.begin(), headEmpl.end()}});
    // The manager's shadow is an empty name, not a picture, so it stays out of the group.
    for (const std::string& shadow : headEmplShadow)
        if (!shadow.empty()) heads.icons.push_back(shadow);
    heads.icons.push_back(headEmplPayPremiumIcon);
    families.push_back({"ratings", {ratingProfitAgIcon, ratingProfitAuIcon, ratingStatsIcon, ratingTechnologyIcon,
                                    ratingTopOverallIcon}});
    families.push_back({"tasks", {playerTaskDayIcon, playerTaskWeekIcon, playerTaskMonthIcon, playerTaskGameTime,
                                  productionSpeedUp}});
    families.push_back({"status titles", {playerStatusIcon.begin(), playerStatusIcon.end()}});
    return families;
}
