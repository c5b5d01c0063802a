#pragma once
// A machine model of the catalogue: what it is, where it stands and how big it is on the workshop grid, where its
// staff stand, how long it lasts and how much repair a breakdown needs. Shop models sell for RUB or Gold and open
// level by level; premium models cost Rb and are sold only through special offers. Every model counts as
// researched.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/utils/EnumDisplayTxt.h"
#include "engine/math/Vector.h"
#include "engine/object/Handle.h"
#include "factory/ItemDescription.h"
#include "personnel/ManType.h"

namespace engine {
class GameObject;
}
class MachineResearchState;

class MachineDescription final : public ItemDescription {
public:
    // The model id; a model's item id is the value's name.
    enum class TypeOfMachine : std::int32_t {
        None = 0, LP1 = 1, KO2 = 2, SG3 = 3, FR4 = 4, DP5 = 5, RP6 = 6, OS7 = 7, KP8 = 8, MP9 = 9, FS10 = 10,
        TS11 = 11, SS12 = 12, SH13 = 13, PS14 = 14, LS15 = 15, TC16 = 16, FC17 = 17, PC18 = 18, FA19 = 19,
        PP20 = 20, OB21 = 21, LZ22 = 22, PD23 = 23, VP24 = 24, PH25 = 25, PK26 = 26, GO27 = 27, SP28 = 28,
        CR29 = 29, DS30 = 30
    };
    // What the machine is; its label is the model's name.
    enum class KindOfMachine : std::int32_t {
        None = 0, BandSawmill = 1, TrimmingMachine = 2, Planer = 3, DiskSawmill = 4, FormatCuttingMachine = 5,
        FrameSawmill = 6, CylinderMachine = 7, KruglopalochnyMachine = 8, MultisawMachine = 9, MillingMachine = 10,
        Lathe = 11, DrillingMachine = 12, GrindingMachine = 13, FillerMachine = 14, BandSaw = 15, CNCLathe = 16,
        CNCMillingMachine = 17, SawCenter = 18, FiveAxisMachine = 19, ParquetProduction = 20,
        EdgeBandingMachine = 21, LaserMachine = 22, DoorProduction = 23, VacuumMress = 24, CNCAdditiveMachine = 25,
        BoxProduction = 26, Guillotine = 27, VeneerProduction = 28, BowlCuttingMachine = 29, HouseProduction = 30
    };

    static constexpr std::string_view RESOURCES_PATH_MACHINE_ICONS = "MachineIcons/";
    static constexpr std::string_view BUNDLENAME_PREFIX = "machine_";
    static constexpr float MAX_REPAIR_DEFAULT = 200.0f;
    static constexpr float MAX_REPAIR_5_15 = 2700.0f;
    static constexpr float MAX_REPAIR_15_25 = 10800.0f;
    static constexpr float MAX_REPAIR_OVER_25 = 21600.0f;
    // The not-enough-money message of a machine purchase.
    static constexpr std::string_view BUY_MACHINE_ERROR_LABEL = "LBLY0409";
    static constexpr std::string_view RESEARCH_TRANS_ID = "TR_ID_31";
    static constexpr std::string_view FINISH_RESEARCH_TRANS_ID = "TR_ID_32";

    MachineDescription(KindOfMachine kind, TypeOfMachine type);

    std::string ResourcesPath() const override { return std::string(RESOURCES_PATH_MACHINE_ICONS); }
    // The machine manager takes over: placement first, payment on placement.
    bool BuyMethod(Currency currency) override;
    // RUB buys at once; another currency asks through the common buy action first.
    void AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                    Currency currency) override;
    // Premium models are not listed in the shop.
    bool Visible() override { return !isSpecOffer; }
    // Premium models are open at any level.
    bool IsAvailable() const override { return isSpecOffer || ItemDescription::IsAvailable(); }
    void ShowMainEngineerMessage(bool visibleBuyButtons, bool allowBigScreen) override;
    bool ScaleIcon() const override { return false; }
    std::int32_t CountItemAivailable() const override;
    std::int32_t SortNum() const override { return -30; }
    bool UseResearch() const override { return useResearch; }
    std::shared_ptr<ItemResearchState> GetItemResearchState() override;
    ItemResearchState::Status GetItemResearchStatus() const override { return ItemResearchState::Status::Finished; }
    // The machine research window for the tile.
    void ShowResearchInfoWindow(WindowTileIniter* windowTileIniter) override;
    // The button buys the rest of the model's running research (BuyFinishResearch).
    void AddShopTileButtonListenersFinishResearch(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                                  Currency currency) override;

    // The scene template's name in the asset bundles: "machine_" and the model id.
    std::string PrefabId() const { return std::string(BUNDLENAME_PREFIX) + itemId; }
    // The scene template from the asset packages; nullptr without them or when they have none.
    engine::GameObject* Prefab() const;
    std::int32_t LifeTimeHourInt() const { return lifeTime / 3600; }
    // Where an employee of that kind stands, as a tile offset; the repairer one tile left of the worker. Another
    // kind is logged and stands at (0, 0).
    engine::Vector2 OffsetManPos(ManType manType) const;
    // Neither a RUB nor an Rb price.
    bool IsGoldPrice() const { return priceRUB() <= 0.0f && priceRb() <= 0.0f; }
    // The currency an overhaul of this model is charged in.
    Currency GetOverhaulCurrency() const;
    void ClearResearchCash();
    // The balance check and the payday guard, then DoBuyDelegate.
    void DoBuy(WindowTileIniter* shopTileIniter, Currency currency);
    // Closes the tile's window (or every window) and hands over to BuyMethod; a failure is logged and ends it.
    void DoBuyDelegate(WindowTileIniter* shopTileIniter, Currency currency);
    // The research purchases of the research window. RUB starts the timed research, gold researches at once; each
    // pays "TR_ID_31" first and changes the research only once the payment went through. Gold asks first.
    void BuyResearch(Currency currency, WindowTileIniter* windowTileIniter);
    void DoBuyResearch(Currency currency, WindowTileIniter* windowTileIniter);
    // The rest of the running research for gold, its price falling with the progress; asks first outside the
    // tutorial, pays "TR_ID_32" and only then finishes the research.
    void BuyFinishResearch(Currency currency, WindowTileIniter* windowTileIniter);
    void DoBuyFinishResearch(Currency currency, WindowTileIniter* windowTileIniter);
    // After a gold purchase: the research window closes, and an order's need tile shows the model's card again.
    void CloseResearchWindowAfterBuy(Currency currency, WindowTileIniter* windowTileIniter);
    // The research time by playerLvl, with the remote itemResearchTimeFactor.
    void SetDefaultResearchTime();
    // The repair limit by playerLvl; below level 5 the value on creation stays.
    void InitMaxRepair();

    // The research time of a model opening at `lvl`, in whole seconds.
    static std::int32_t DefaultResearchTime(std::int32_t lvl, float itemResearchTimeFactor);
    // The repair limit of a model opening at `lvl`.
    static float MaxRepairByLvl(std::int32_t lvl);
    static std::string_view TypeName(TypeOfMachine type);

    KindOfMachine kindOfMachine;
    TypeOfMachine typeOfMachine;
    std::int32_t workersLvl = 0;
    engine::Vector2 zeroTilePos;
    engine::Vector2 offsetInParent;
    std::int32_t tileWidth = 0;
    std::int32_t tileHeight = 0;
    engine::Vector2 repairerPos;
    engine::Vector2 boxProductPos{-1.0f, 0.0f};
    engine::Vector2 boxWastePos{-1.0f, 1.0f};
    engine::Vector2 offsetWorkerPos;
    engine::Vector2 offsetEngineerPos{-1.0f, -1.0f};
    float boxSizeProduct = 2000.0f;
    float boxSizeTrash = 1800.0f;
    float degradationSpeed = 4.0f;
    float breackChance = 1.0f;
    // Working seconds until the machine is worn out, before durability improvements.
    std::int32_t lifeTime = 144000;
    // Repair work a breakdown needs at most, in seconds.
    float maxRepair = MAX_REPAIR_DEFAULT;
    float maxRestore = MAX_REPAIR_DEFAULT;
    // A robot needs no worker; no model is one.
    bool isRobot = false;
    // Whether the model must be researched before it is sold and its research purchases are priced as research;
    // false for every model of the catalogue.
    bool useResearch = false;
    // The cached research record and whether the research is done; not saved.
    std::shared_ptr<ItemResearchState> machineResearchState;
    bool researchIsDone = false;

private:
    std::shared_ptr<MachineDescription> Self();
    // The model's research record, running or just finished, whether or not the model counts as researched.
    std::shared_ptr<MachineResearchState> ResearchRecord() const;
    // One of the purchase steps, for a confirmation answered later: nothing once the model is gone, and without the
    // tile once it is.
    std::function<void()> Later(void (MachineDescription::*step)(Currency, WindowTileIniter*), Currency currency,
                                WindowTileIniter* windowTileIniter);
    // Spends the price in one logged transaction; a price of 0 pays nothing. False when the wallet refused it.
    static bool CommitSpend(std::string_view transId, Currency currency, std::int32_t price);
};

inline constexpr std::array<EnumEntry<MachineDescription::TypeOfMachine>, 31> TypeOfMachineEntries{{
    {MachineDescription::TypeOfMachine::None, "None", EnumDisplayTxt("LBLY0154")},
    {MachineDescription::TypeOfMachine::LP1, "LP1", EnumDisplayTxt("LP-1")},
    {MachineDescription::TypeOfMachine::KO2, "KO2", EnumDisplayTxt("KO-1")},
    {MachineDescription::TypeOfMachine::SG3, "SG3", EnumDisplayTxt("CC-1")},
    {MachineDescription::TypeOfMachine::FR4, "FR4", EnumDisplayTxt("FR-1")},
    {MachineDescription::TypeOfMachine::DP5, "DP5", EnumDisplayTxt("DP5")},
    {MachineDescription::TypeOfMachine::RP6, "RP6", EnumDisplayTxt("RP6")},
    {MachineDescription::TypeOfMachine::OS7, "OS7", EnumDisplayTxt("OS7")},
    {MachineDescription::TypeOfMachine::KP8, "KP8", EnumDisplayTxt("KP8")},
    {MachineDescription::TypeOfMachine::MP9, "MP9", EnumDisplayTxt("MP9")},
    {MachineDescription::TypeOfMachine::FS10, "FS10", EnumDisplayTxt("FS10")},
    {MachineDescription::TypeOfMachine::TS11, "TS11", EnumDisplayTxt("TS11")},
    {MachineDescription::TypeOfMachine::SS12, "SS12", EnumDisplayTxt("SS12")},
    {MachineDescription::TypeOfMachine::SH13, "SH13", EnumDisplayTxt("SH13")},
    {MachineDescription::TypeOfMachine::PS14, "PS14", EnumDisplayTxt("PS14")},
    {MachineDescription::TypeOfMachine::LS15, "LS15", EnumDisplayTxt("LS15")},
    {MachineDescription::TypeOfMachine::TC16, "TC16", EnumDisplayTxt("TC16")},
    {MachineDescription::TypeOfMachine::FC17, "FC17", EnumDisplayTxt("FC17")},
    {MachineDescription::TypeOfMachine::PC18, "PC18", EnumDisplayTxt("PC18")},
    {MachineDescription::TypeOfMachine::FA19, "FA19", EnumDisplayTxt("FA19")},
    {MachineDescription::TypeOfMachine::PP20, "PP20", EnumDisplayTxt("PP20")},
    {MachineDescription::TypeOfMachine::OB21, "OB21", EnumDisplayTxt("OB21")},
    {MachineDescription::TypeOfMachine::LZ22, "LZ22", EnumDisplayTxt("LZ22")},
    {MachineDescription::TypeOfMachine::PD23, "PD23", EnumDisplayTxt("PD23")},
    {MachineDescription::TypeOfMachine::VP24, "VP24", EnumDisplayTxt("VP24")},
    {MachineDescription::TypeOfMachine::PH25, "PH25", EnumDisplayTxt("PH25")},
    {MachineDescription::TypeOfMachine::PK26, "PK26", EnumDisplayTxt("PK26")},
    {MachineDescription::TypeOfMachine::GO27, "GO27", EnumDisplayTxt("GO27")},
    {MachineDescription::TypeOfMachine::SP28, "SP28", EnumDisplayTxt("SP28")},
    {MachineDescription::TypeOfMachine::CR29, "CR29", EnumDisplayTxt("CR29")},
    {MachineDescription::TypeOfMachine::DS30, "DS30", EnumDisplayTxt("DS30")},
}};
constexpr const auto& EnumEntries(MachineDescription::TypeOfMachine) { return TypeOfMachineEntries; }

inline constexpr std::array<EnumEntry<MachineDescription::KindOfMachine>, 31> KindOfMachineEntries{{
    {MachineDescription::KindOfMachine::None, "None", EnumDisplayTxt("LBLY0136")},
    {MachineDescription::KindOfMachine::BandSawmill, "BandSawmill", EnumDisplayTxt("LBLW0001")},
    {MachineDescription::KindOfMachine::TrimmingMachine, "TrimmingMachine", EnumDisplayTxt("LBLW0003")},
    {MachineDescription::KindOfMachine::Planer, "Planer", EnumDisplayTxt("LBLW0005")},
    {MachineDescription::KindOfMachine::DiskSawmill, "DiskSawmill", EnumDisplayTxt("LBLW0064")},
    {MachineDescription::KindOfMachine::FormatCuttingMachine, "FormatCuttingMachine", EnumDisplayTxt("LBLW0006")},
    {MachineDescription::KindOfMachine::FrameSawmill, "FrameSawmill", EnumDisplayTxt("LBLW0065")},
    {MachineDescription::KindOfMachine::CylinderMachine, "CylinderMachine", EnumDisplayTxt("LBLW0066")},
    {MachineDescription::KindOfMachine::KruglopalochnyMachine, "KruglopalochnyMachine", EnumDisplayTxt("LBLW0067")},
    {MachineDescription::KindOfMachine::MultisawMachine, "MultisawMachine", EnumDisplayTxt("LBLW0068")},
    {MachineDescription::KindOfMachine::MillingMachine, "MillingMachine", EnumDisplayTxt("LBLW0069")},
    {MachineDescription::KindOfMachine::Lathe, "Lathe", EnumDisplayTxt("LBLW0070")},
    {MachineDescription::KindOfMachine::DrillingMachine, "DrillingMachine", EnumDisplayTxt("LBLW0071")},
    {MachineDescription::KindOfMachine::GrindingMachine, "GrindingMachine", EnumDisplayTxt("LBLW0072")},
    {MachineDescription::KindOfMachine::FillerMachine, "FillerMachine", EnumDisplayTxt("LBLW0073")},
    {MachineDescription::KindOfMachine::BandSaw, "BandSaw", EnumDisplayTxt("LBLW0074")},
    {MachineDescription::KindOfMachine::CNCLathe, "CNCLathe", EnumDisplayTxt("LBLW0075")},
    {MachineDescription::KindOfMachine::CNCMillingMachine, "CNCMillingMachine", EnumDisplayTxt("LBLW0076")},
    {MachineDescription::KindOfMachine::SawCenter, "SawCenter", EnumDisplayTxt("LBLW0077")},
    {MachineDescription::KindOfMachine::FiveAxisMachine, "FiveAxisMachine", EnumDisplayTxt("LBLW0078")},
    {MachineDescription::KindOfMachine::ParquetProduction, "ParquetProduction", EnumDisplayTxt("LBLW0079")},
    {MachineDescription::KindOfMachine::EdgeBandingMachine, "EdgeBandingMachine", EnumDisplayTxt("LBLW0080")},
    {MachineDescription::KindOfMachine::LaserMachine, "LaserMachine", EnumDisplayTxt("LBLW0081")},
    {MachineDescription::KindOfMachine::DoorProduction, "DoorProduction", EnumDisplayTxt("LBLW0082")},
    {MachineDescription::KindOfMachine::VacuumMress, "VacuumMress", EnumDisplayTxt("LBLW0083")},
    {MachineDescription::KindOfMachine::CNCAdditiveMachine, "CNCAdditiveMachine", EnumDisplayTxt("LBLW0084")},
    {MachineDescription::KindOfMachine::BoxProduction, "BoxProduction", EnumDisplayTxt("LBLW0085")},
    {MachineDescription::KindOfMachine::Guillotine, "Guillotine", EnumDisplayTxt("LBLW0086")},
    {MachineDescription::KindOfMachine::VeneerProduction, "VeneerProduction", EnumDisplayTxt("LBLW0087")},
    {MachineDescription::KindOfMachine::BowlCuttingMachine, "BowlCuttingMachine", EnumDisplayTxt("LBLW0088")},
    {MachineDescription::KindOfMachine::HouseProduction, "HouseProduction", EnumDisplayTxt("LBLW0089")},
}};
constexpr const auto& EnumEntries(MachineDescription::KindOfMachine) { return KindOfMachineEntries; }
