/*
 * Builds the machine catalogue from constant tables and answers look-ups in it. The constructor
 * turns each row of Models into a MachineDescription through Build, which adds the premium figures
 * where PremiumModels has a row of the same type; a second pass then completes the finished
 * entries. The list keeps the order of the table. The static functions work on the repository held
 * by Singleton and do nothing while there is none.
 */
#include "factory/MachineItemRepository.h"

#include <array>
#include <cstdint>

#include "core/Singleton.h"
#include "ui/UIIconRepository.h"

namespace {

using Type = MachineDescription::TypeOfMachine;
using Kind = MachineDescription::KindOfMachine;

// Rows of Models fill these fields by position, so the order here is part of the table. Swapping
// two neighbours of the same type, such as lvl and workersLvl, still compiles but moves every
// row's values to the wrong field.
struct Model {
    Type type;
    Kind kind;
    float rub;
    // A thousandth of rub up to the row at 2000000, then growing more slowly: the row at 20000000
    // has 5000.
    float goldBase;
    // A row has either rub and goldBase or rb, never both. Improvement prices rely on this, since
    // they look at the Rb price first and ignore the other two when it is above 0.
    float rb;
    // Becomes playerLvl. The shop rows run from 1 to 25 without a gap; the premium rows all have
    // 1.
    std::int32_t lvl;
    // Follows lvl in the shop rows: 0 below level 10, 1 from 10 to 19 and 2 from 20. The premium
    // rows have 3.
    std::int32_t workersLvl;
    // The shop rows rise by 21600 a level from 216000, so level 3 has 216000 + 2 * 21600 = 259200.
    // The premium rows share 864000.
    std::int32_t lifeTime;
    std::int32_t exp;
    std::int32_t tileWidth;
    std::int32_t tileHeight;
    engine::Vector2 offsetWorkerPos;
    engine::Vector2 zeroTilePos;
    engine::Vector2 offsetInParent;
};

// Shop models, then the premium ones.
constexpr std::array<Model, MachineItemRepository::MODEL_COUNT> Models{{
    {Type::LP1, Kind::BandSawmill, 5000, 5, 0, 1, 0, 216000, 1, 6, 3, {2, -1}, {0.143f, -3.078f}, {0.242f, -0.176f}},
    {Type::KO2, Kind::TrimmingMachine, 10000, 10, 0, 2, 0, 237600, 1, 9, 3, {2, -1}, {0.901f, -3.485f},
     {-0.13f, 0.419f}},
    {Type::SG3, Kind::Planer, 15000, 15, 0, 3, 0, 259200, 1, 5, 2, {2, -1}, {0.356f, -3.445f}, {0, 0}},
    {Type::DP5, Kind::DiskSawmill, 20000, 20, 0, 4, 0, 280800, 1, 6, 3, {2, -1}, {2.385f, -2.16f},
     {-2.015f, -0.96f}},
    {Type::FR4, Kind::FormatCuttingMachine, 30000, 30, 0, 5, 0, 302400, 1, 5, 3, {1, -1}, {0.518f, -3.283f},
     {-0.24f, 0.017f}},
    {Type::TS11, Kind::Lathe, 40000, 40, 0, 6, 0, 324000, 1, 4, 2, {2, -1}, {0.662f, -1.846f}, {-0.322f, -1.578f}},
    {Type::KP8, Kind::KruglopalochnyMachine, 50000, 50, 0, 7, 0, 345600, 1, 4, 2, {2, -1}, {0.662f, -1.848f},
     {-0.34f, -1.622f}},
    {Type::GO27, Kind::Guillotine, 70000, 70, 0, 8, 0, 367200, 1, 5, 2, {2, -1}, {0.938f, -2}, {-0.496f, -1.286f}},
    {Type::MP9, Kind::MultisawMachine, 100000, 100, 0, 9, 0, 388800, 1, 5, 3, {2, -1}, {0.67f, -1.845f},
     {-0.494f, -1.458f}},
    {Type::FS10, Kind::MillingMachine, 150000, 150, 0, 10, 1, 410400, 1, 2, 2, {1, -1}, {-0.135f, -2.31f},
     {0.137f, -1.15f}},
    {Type::SH13, Kind::GrindingMachine, 250000, 250, 0, 11, 1, 432000, 1, 5, 3, {2, -1}, {0.667f, -1.848f},
     {-0.36f, -1.4f}},
    {Type::OB21, Kind::EdgeBandingMachine, 350000, 350, 0, 12, 1, 453600, 1, 5, 3, {2, -1}, {0.665f, -1.846f},
     {-0.302f, -1.543f}},
    {Type::SS12, Kind::DrillingMachine, 500000, 500, 0, 13, 1, 475200, 1, 2, 2, {1, -1}, {-0.132f, -2.309f},
     {0.1506f, -1.068f}},
    {Type::PK26, Kind::BoxProduction, 750000, 750, 0, 14, 1, 496800, 1, 8, 3, {3, -1}, {3.67f, -0.023f},
     {-2.955f, -2.994f}},
    {Type::LS15, Kind::BandSaw, 1000000, 1000, 0, 15, 1, 518400, 1, 2, 2, {1, -1}, {-0.131f, -2.309f},
     {0.197f, -1.001f}},
    {Type::CR29, Kind::BowlCuttingMachine, 2000000, 2000, 0, 16, 1, 540000, 1, 5, 2, {2, -1}, {0.932f, -2.005f},
     {-0.552f, -1.226f}},
    {Type::TC16, Kind::CNCLathe, 3000000, 2000, 0, 17, 1, 561600, 1, 5, 2, {2, -1}, {0.667f, -1.843f},
     {-0.106f, -1.309f}},
    {Type::FC17, Kind::CNCMillingMachine, 4000000, 2000, 0, 18, 1, 583200, 1, 6, 3, {2, -1}, {0.937f, -2.005f},
     {-0.551f, -1.256f}},
    {Type::PC18, Kind::SawCenter, 5000000, 3000, 0, 19, 1, 604800, 1, 5, 4, {2, -1}, {0.405f, -1.999f},
     {-0.33f, -1.185f}},
    {Type::PP20, Kind::ParquetProduction, 6000000, 3000, 0, 20, 2, 626400, 1, 7, 3, {3, -1}, {0.933f, -2.004f},
     {-0.252f, -1.051f}},
    {Type::LZ22, Kind::LaserMachine, 8000000, 4000, 0, 21, 2, 648000, 1, 6, 4, {2, -1}, {0.935f, -2.004f},
     {-0.651f, -1.2441f}},
    {Type::VP24, Kind::VacuumMress, 10000000, 4000, 0, 22, 2, 669600, 1, 7, 3, {3, -1}, {0.935f, -2.004f},
     {-0.318f, -1.106f}},
    {Type::PH25, Kind::CNCAdditiveMachine, 12000000, 5000, 0, 23, 2, 691200, 1, 5, 4, {3, -1}, {0.405f, -2.004f},
     {-0.113f, -1.064f}},
    {Type::SP28, Kind::VeneerProduction, 15000000, 5000, 0, 24, 2, 712800, 1, 4, 2, {2, -1}, {0.402f, -2},
     {-0.133f, -1.208f}},
    {Type::DS30, Kind::HouseProduction, 20000000, 5000, 0, 25, 2, 734400, 1, 10, 3, {5, -1}, {0.668f, -1.846f},
     {0.385f, -1.077f}},
    {Type::RP6, Kind::FrameSawmill, 0, 0, 300, 1, 3, 864000, 5, 8, 3, {3, -1}, {3.679f, -0.015f},
     {-2.977f, -3.078f}},
    {Type::OS7, Kind::CylinderMachine, 0, 0, 500, 1, 3, 864000, 5, 9, 3, {4, -1}, {1.334f, -2.688f},
     {-0.502f, -0.324f}},
    {Type::PS14, Kind::FillerMachine, 0, 0, 1000, 1, 3, 864000, 5, 5, 2, {2, -1}, {0.665f, -1.847f},
     {-0.288f, -1.42f}},
    {Type::PD23, Kind::DoorProduction, 0, 0, 2500, 1, 3, 864000, 5, 7, 4, {3, -1}, {0.667f, -1.849f},
     {-0.018f, -1.252f}},
    {Type::FA19, Kind::FiveAxisMachine, 0, 0, 5000, 1, 3, 864000, 5, 6, 4, {2, -1}, {0.405f, -2.002f},
     {-0.105f, -0.977f}},
}};

// The advertised daily yields of the premium models, which only special offers sell.
struct Premium {
    // The key that ties this row to its row in Models; a type that Models lacks would never be
    // read.
    Type type;
    float goldPerDay;
    float rubPerDay;
    float xpPerDay;
    std::int32_t specOfferMaxCount;
};

constexpr std::array<Premium, 5> PremiumModels{{
    {Type::RP6, 420, 500000, 240, 2},
    {Type::OS7, 720, 800000, 300, 2},
    {Type::PS14, 1440, 1600000, 360, 2},
    {Type::PD23, 3600, 4000000, 480, 2},
    {Type::FA19, 7200, 8000000, 600, 4},
}};

// Copies one row into a new entry. Values that depend on the opening level are not set here but in
// the constructor's second pass, so a result of Build alone is not yet complete.
std::shared_ptr<MachineDescription> Build(const Model& model) {
    auto entry = ItemDescription::Create<MachineDescription>(model.kind, model.type);
    entry->SetPriceGoldOrig(model.goldBase);
    entry->SetPriceRUB(model.rub);
    entry->SetPriceRb(model.rb);
    entry->playerLvl = model.lvl;
    entry->workersLvl = model.workersLvl;
    entry->zeroTilePos = model.zeroTilePos;
    entry->offsetInParent = model.offsetInParent;
    entry->offsetWorkerPos = model.offsetWorkerPos;
    entry->tileWidth = model.tileWidth;
    entry->tileHeight = model.tileHeight;
    entry->SetExpUp(model.exp);
    entry->lifeTime = model.lifeTime;
    // Without an icon repository the entry is still built, just with no sprite set here.
    if (const UIIconRepository* icons = UIIconRepository::Instance())
        entry->SetIconSprite(icons->MachineIcon(model.type));
    // Only a type listed in PremiumModels gets the offer flag, the daily yields and the offer
    // limit; for the other models these fields are left untouched. Each type appears there once,
    // so at most one row applies.
    for (const Premium& premium : PremiumModels) {
        if (premium.type != model.type) continue;
        entry->isSpecOffer = true;
        entry->profitGoldPerDay = premium.goldPerDay;
        entry->profitRubPerDay = premium.rubPerDay;
        entry->profitXpPerDay = premium.xpPerDay;
        entry->specOfferMaxCount = premium.specOfferMaxCount;
    }
    return entry;
}

}  // namespace

MachineItemRepository::MachineItemRepository() {
    // Models is sized by MODEL_COUNT: a surplus row does not compile, but a missing one leaves a
    // zero-filled row that would be built as a model too. Change the count together with the
    // table.
    for (const Model& model : Models) itemList.push_back(Build(model));
    for (const auto& entry : itemList) {
        // The unchecked cast holds because the list was filled just above with nothing but results
        // of Build.
        auto& machine = static_cast<MachineDescription&>(*entry);
        // Both calls need playerLvl, which Build has already set from the row.
        machine.InitMaxRepair();
        machine.SetDefaultResearchTime();
    }
}

// Returns null both when the id is unknown and when the item found is not a machine, so callers
// have to test the result.
std::shared_ptr<MachineDescription> MachineItemRepository::FindMachine(std::string_view machineId,
                                                                       bool showError) const {
    return std::dynamic_pointer_cast<MachineDescription>(Find(machineId, showError));
}

// Turns the type into its name and searches by that, so the name from TypeName must match the id
// the entry was stored under. A type missing from a built catalogue counts as an error to be
// shown.
std::shared_ptr<MachineDescription> MachineItemRepository::FindMachine(MachineDescription::TypeOfMachine type) {
    const auto& repository = Singleton::Instance().machineItemRepository;
    return repository ? repository->FindMachine(MachineDescription::TypeName(type), true) : nullptr;
}

void MachineItemRepository::ClearResearchCash() {
    const auto& repository = Singleton::Instance().machineItemRepository;
    if (!repository) return;
    // The cast is checked here, so an entry of another class, or a null one, is passed over.
    for (const auto& entry : repository->itemList)
        if (auto* machine = dynamic_cast<MachineDescription*>(entry.get())) machine->ClearResearchCash();
}
