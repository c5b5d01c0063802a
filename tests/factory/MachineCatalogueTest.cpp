// The machine catalogue: the thirty models with their values in their order, premium models, the repair limit and
// the research time by level, the look-ups and the scene component that builds the catalogues.
#include "factory/MachineItemRepository.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/assets/BundleAssetManager.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "factory/AllItemsRepository.h"
#include "factory/MachineRepositoryIniter.h"
#include "factory/ResearchItemRepository.h"
#include "tests/factory/FactoryTest.h"

namespace factory::testing {
namespace {

using Type = MachineDescription::TypeOfMachine;
using Kind = MachineDescription::KindOfMachine;

// The rows of Models fill these fields by position, so a field moved or inserted here shifts the
// values after it in every row.
struct Expected {
    const char* id;
    Kind kind;
    float rub;
    // The charged price, compared with PriceValue, not the base that SetPriceGoldOrig takes.
    float gold;
    // Above zero for the premium models alone; the test derives the expected isSpecOffer from it.
    float rb;
    std::int32_t lvl;
    std::int32_t workersLvl;
    // Seconds: LP1's 216000 are 60 hours and DS30's 734400 are 204.
    std::int32_t lifeTime;
    std::int32_t exp;
    std::int32_t width;
    std::int32_t height;
    // The worker's offset, which OffsetManPos hands out for ManType::Worker and shifts one to the
    // left for the repairer.
    engine::Vector2 worker;
    engine::Vector2 zeroTile;
    engine::Vector2 inParent;
    // Stepped by level: 200 up to level 4, then 2700 from 5, 10800 from 15 and 21600 from 25. The
    // premium models are at level 1 and so have 200.
    float maxRepair;
    // Seconds, at the research time factor in force when the catalogue is built. SS12's 7020 at
    // level 13 is the result for a factor of 3.
    std::int32_t researchTime;
};

// Gold is the price charged, ten times the stored base.
const Expected Models[] = {
    {"LP1", Kind::BandSawmill, 5000, 50, 0, 1, 0, 216000, 1, 6, 3,
     {2, -1}, {0.143f, -3.078f}, {0.242f, -0.176f}, 200, 3},
    {"KO2", Kind::TrimmingMachine, 10000, 100, 0, 2, 0, 237600, 1, 9, 3,
     {2, -1}, {0.901f, -3.485f}, {-0.13f, 0.419f}, 200, 5},
    {"SG3", Kind::Planer, 15000, 150, 0, 3, 0, 259200, 1, 5, 2, {2, -1}, {0.356f, -3.445f}, {0, 0}, 200, 180},
    {"DP5", Kind::DiskSawmill, 20000, 200, 0, 4, 0, 280800, 1, 6, 3,
     {2, -1}, {2.385f, -2.16f}, {-2.015f, -0.96f}, 200, 240},
    {"FR4", Kind::FormatCuttingMachine, 30000, 300, 0, 5, 0, 302400, 1, 5, 3,
     {1, -1}, {0.518f, -3.283f}, {-0.24f, 0.017f}, 2700, 900},
    {"TS11", Kind::Lathe, 40000, 400, 0, 6, 0, 324000, 1, 4, 2,
     {2, -1}, {0.662f, -1.846f}, {-0.322f, -1.578f}, 2700, 1080},
    {"KP8", Kind::KruglopalochnyMachine, 50000, 500, 0, 7, 0, 345600, 1, 4, 2,
     {2, -1}, {0.662f, -1.848f}, {-0.34f, -1.622f}, 2700, 1260},
    {"GO27", Kind::Guillotine, 70000, 700, 0, 8, 0, 367200, 1, 5, 2,
     {2, -1}, {0.938f, -2}, {-0.496f, -1.286f}, 2700, 1440},
    {"MP9", Kind::MultisawMachine, 100000, 1000, 0, 9, 0, 388800, 1, 5, 3,
     {2, -1}, {0.67f, -1.845f}, {-0.494f, -1.458f}, 2700, 1620},
    {"FS10", Kind::MillingMachine, 150000, 1500, 0, 10, 1, 410400, 1, 2, 2,
     {1, -1}, {-0.135f, -2.31f}, {0.137f, -1.15f}, 2700, 1800},
    {"SH13", Kind::GrindingMachine, 250000, 2500, 0, 11, 1, 432000, 1, 5, 3,
     {2, -1}, {0.667f, -1.848f}, {-0.36f, -1.4f}, 2700, 1980},
    {"OB21", Kind::EdgeBandingMachine, 350000, 3500, 0, 12, 1, 453600, 1, 5, 3,
     {2, -1}, {0.665f, -1.846f}, {-0.302f, -1.543f}, 2700, 4320},
    {"SS12", Kind::DrillingMachine, 500000, 5000, 0, 13, 1, 475200, 1, 2, 2,
     {1, -1}, {-0.132f, -2.309f}, {0.1506f, -1.068f}, 2700, 7020},
    {"PK26", Kind::BoxProduction, 750000, 7500, 0, 14, 1, 496800, 1, 8, 3,
     {3, -1}, {3.67f, -0.023f}, {-2.955f, -2.994f}, 2700, 10080},
    {"LS15", Kind::BandSaw, 1000000, 10000, 0, 15, 1, 518400, 1, 2, 2,
     {1, -1}, {-0.131f, -2.309f}, {0.197f, -1.001f}, 10800, 18900},
    {"CR29", Kind::BowlCuttingMachine, 2000000, 20000, 0, 16, 1, 540000, 1, 5, 2,
     {2, -1}, {0.932f, -2.005f}, {-0.552f, -1.226f}, 10800, 23040},
    {"TC16", Kind::CNCLathe, 3000000, 20000, 0, 17, 1, 561600, 1, 5, 2,
     {2, -1}, {0.667f, -1.843f}, {-0.106f, -1.309f}, 10800, 27540},
    {"FC17", Kind::CNCMillingMachine, 4000000, 20000, 0, 18, 1, 583200, 1, 6, 3,
     {2, -1}, {0.937f, -2.005f}, {-0.551f, -1.256f}, 10800, 32400},
    {"PC18", Kind::SawCenter, 5000000, 30000, 0, 19, 1, 604800, 1, 5, 4,
     {2, -1}, {0.405f, -1.999f}, {-0.33f, -1.185f}, 10800, 37620},
    {"PP20", Kind::ParquetProduction, 6000000, 30000, 0, 20, 2, 626400, 1, 7, 3,
     {3, -1}, {0.933f, -2.004f}, {-0.252f, -1.051f}, 10800, 50400},
    {"LZ22", Kind::LaserMachine, 8000000, 40000, 0, 21, 2, 648000, 1, 6, 4,
     {2, -1}, {0.935f, -2.004f}, {-0.651f, -1.2441f}, 10800, 56700},
    {"VP24", Kind::VacuumMress, 10000000, 40000, 0, 22, 2, 669600, 1, 7, 3,
     {3, -1}, {0.935f, -2.004f}, {-0.318f, -1.106f}, 10800, 63360},
    {"PH25", Kind::CNCAdditiveMachine, 12000000, 50000, 0, 23, 2, 691200, 1, 5, 4,
     {3, -1}, {0.405f, -2.004f}, {-0.113f, -1.064f}, 10800, 70380},
    {"SP28", Kind::VeneerProduction, 15000000, 50000, 0, 24, 2, 712800, 1, 4, 2,
     {2, -1}, {0.402f, -2}, {-0.133f, -1.208f}, 10800, 77760},
    {"DS30", Kind::HouseProduction, 20000000, 50000, 0, 25, 2, 734400, 1, 10, 3,
     {5, -1}, {0.668f, -1.846f}, {0.385f, -1.077f}, 21600, 85500},
    {"RP6", Kind::FrameSawmill, 0, 0, 300, 1, 3, 864000, 5, 8, 3,
     {3, -1}, {3.679f, -0.015f}, {-2.977f, -3.078f}, 200, 3},
    {"OS7", Kind::CylinderMachine, 0, 0, 500, 1, 3, 864000, 5, 9, 3,
     {4, -1}, {1.334f, -2.688f}, {-0.502f, -0.324f}, 200, 3},
    {"PS14", Kind::FillerMachine, 0, 0, 1000, 1, 3, 864000, 5, 5, 2,
     {2, -1}, {0.665f, -1.847f}, {-0.288f, -1.42f}, 200, 3},
    {"PD23", Kind::DoorProduction, 0, 0, 2500, 1, 3, 864000, 5, 7, 4,
     {3, -1}, {0.667f, -1.849f}, {-0.018f, -1.252f}, 200, 3},
    {"FA19", Kind::FiveAxisMachine, 0, 0, 5000, 1, 3, 864000, 5, 6, 4,
     {2, -1}, {0.405f, -2.002f}, {-0.105f, -0.977f}, 200, 3},
};

// The daily profit and the offer limit of the models sold for Rb, which Models has no columns for.
struct PremiumExpected {
    const char* id;
    float gold;
    float rub;
    float xp;
    std::int32_t maxCount;
};

// These are the five rows of Models with an Rb price. They are looked up by id, so their order
// here is free; a new premium model needs a row in both tables.
const PremiumExpected Premiums[] = {
    {"RP6", 420, 500000, 240, 2},      {"OS7", 720, 800000, 300, 2},      {"PS14", 1440, 1600000, 360, 2},
    {"PD23", 3600, 4000000, 480, 2},   {"FA19", 7200, 8000000, 600, 4},
};

using MachineCatalogueTest = FactoryTest;

// Walks the catalogue and Models side by side, so a model out of place fails as surely as a wrong
// value. The second loop then adds the profit values of the premium models.
TEST_F(MachineCatalogueTest, TheThirtyModelsComeInTheirOrderWithEveryValue) {
    const MachineItemRepository catalogue;
    // Fatal, because the loop indexes itemList by the positions of Models and would run past the
    // end of a shorter list.
    ASSERT_EQ(catalogue.itemList.size(), std::size(Models));
    for (std::size_t index = 0; index < std::size(Models); ++index) {
        const Expected& e = Models[index];
        SCOPED_TRACE(e.id);
        // The list holds base entries, so the cast also proves that each one is a machine. The
        // check for null is fatal because the lines after it dereference the pointer.
        const auto* m = dynamic_cast<const MachineDescription*>(catalogue.itemList[index].get());
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->ItemId(), e.id);
        // The type's name has to equal the id: the look-up by type searches under that name, as
        // the logged miss for Type::None shows.
        EXPECT_EQ(MachineDescription::TypeName(m->typeOfMachine), e.id);
        EXPECT_EQ(m->kindOfMachine, e.kind);
        EXPECT_EQ(m->PriceValue(Currency::RUB), e.rub);
        EXPECT_EQ(m->PriceValue(Currency::Gold), e.gold);
        EXPECT_EQ(m->PriceValue(Currency::Rb), e.rb);
        EXPECT_EQ(m->playerLvl, e.lvl);
        EXPECT_EQ(m->workersLvl, e.workersLvl);
        EXPECT_EQ(m->lifeTime, e.lifeTime);
        EXPECT_EQ(m->expUp(), e.exp);
        EXPECT_EQ(m->tileWidth, e.width);
        EXPECT_EQ(m->tileHeight, e.height);
        EXPECT_EQ(m->offsetWorkerPos, e.worker);
        EXPECT_EQ(m->zeroTilePos, e.zeroTile);
        EXPECT_EQ(m->offsetInParent, e.inParent);
        // This offset and the next are the same for all thirty models, so they are written here
        // and not as columns of Models.
        EXPECT_EQ(m->offsetEngineerPos, engine::Vector2(-1, -1));
        EXPECT_EQ(m->boxProductPos, engine::Vector2(-1, 0));
        EXPECT_EQ(m->maxRepair, e.maxRepair);
        EXPECT_EQ(m->researchTime(), e.researchTime);
        // Special offers are exactly the models priced in Rb.
        EXPECT_EQ(m->isSpecOffer, e.rb > 0);
        EXPECT_EQ(m->tileTxtLbl, DurationExtensions::ToDescriptionLabel(e.kind));
        EXPECT_EQ(m->TileTxt(), LangManager::Translate(m->tileTxtLbl));
        // A look-up that merely handed the label back would pass the check before this one;
        // requiring a different text shows that a translation exists for each kind.
        EXPECT_NE(m->TileTxt(), m->tileTxtLbl);
        EXPECT_FALSE(m->isRobot);
        EXPECT_EQ(m->GetItemResearchStatus(), ItemResearchState::Status::Finished);
        EXPECT_TRUE(m->IsOpened());
        EXPECT_EQ(m->SortNum(), -30);
        EXPECT_FALSE(m->ScaleIcon());
    }
    for (const PremiumExpected& p : Premiums) {
        SCOPED_TRACE(p.id);
        // Passing true logs a miss, which helps to explain a failure of the null check below.
        const auto m = catalogue.FindMachine(p.id, true);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->ProfitGoldPerDay(), p.gold);
        EXPECT_EQ(m->ProfitRubPerDay(), p.rub);
        EXPECT_EQ(m->ProfitXpPerDay(), p.xp);
        EXPECT_EQ(m->specOfferMaxCount, p.maxCount);
    }
}

TEST_F(MachineCatalogueTest, ShopAndPremiumModelsDifferInListingLevelAndOverhaulCurrency) {
    const MachineItemRepository catalogue;
    const auto lp1 = catalogue.FindMachine("LP1", true);
    const auto ds30 = catalogue.FindMachine("DS30", true);
    const auto rp6 = catalogue.FindMachine("RP6", true);
    // The level has to be set before the availability checks, which compare it with each model's
    // own: 1 is enough for LP1 and RP6 and too low for DS30, which needs 25.
    wallet.SetLvl(1);
    EXPECT_TRUE(lp1->Visible());
    EXPECT_TRUE(lp1->IsAvailable());
    EXPECT_FALSE(ds30->IsAvailable());
    // Visibility and availability are separate: RP6 is kept out of the listing although the
    // player's level allows it.
    EXPECT_FALSE(rp6->Visible());
    EXPECT_TRUE(rp6->IsAvailable());
    // 216000 seconds / 3600 = 60 hours, and 734400 / 3600 = 204 for DS30.
    EXPECT_EQ(lp1->LifeTimeHourInt(), 60);
    EXPECT_EQ(ds30->LifeTimeHourInt(), 204);
    EXPECT_EQ(lp1->PrefabId(), "machine_LP1");
    EXPECT_EQ(lp1->Prefab(), nullptr) << "no asset packages";
    // The asset manager is created after the first request for the prefab, so the same model must
    // succeed on its next request. A null result that was remembered would fail here.
    BundleAssetManager& bundles = engine::GameObject::Create("Bundles").AddComponent<BundleAssetManager>();
    ASSERT_NE(lp1->Prefab(), nullptr);
    EXPECT_EQ(lp1->Prefab(), bundles.GetPrefab(lp1->PrefabId()));

    EXPECT_EQ(rp6->GetOverhaulCurrency(), Currency::Rb);
    EXPECT_FALSE(rp6->IsGoldPrice());
    // LP1 has a price in both RUB and gold; the overhaul then goes by RUB and the model does not
    // count as gold-priced.
    EXPECT_EQ(lp1->GetOverhaulCurrency(), Currency::RUB);
    EXPECT_FALSE(lp1->IsGoldPrice());
    // Built by hand because each model in the table has either a RUB price or an Rb price. With a
    // gold base and nothing else, both answers turn to gold.
    MachineDescription goldOnly(Kind::Planer, Type::SG3);
    goldOnly.SetPriceGoldOrig(3);
    EXPECT_TRUE(goldOnly.IsGoldPrice());
    EXPECT_EQ(goldOnly.GetOverhaulCurrency(), Currency::Gold);
}

TEST_F(MachineCatalogueTest, StaffStandAtTheirModelsOffsetsAndTheRepairerLeftOfTheWorker) {
    const MachineItemRepository catalogue;
    const auto lp1 = catalogue.FindMachine("LP1", true);
    EXPECT_EQ(lp1->OffsetManPos(ManType::Worker), engine::Vector2(2, -1));
    EXPECT_EQ(lp1->OffsetManPos(ManType::Engineer), engine::Vector2(-1, -1));
    // One to the left of LP1's worker: 2 - 1 = 1, with the same y.
    EXPECT_EQ(lp1->OffsetManPos(ManType::Repairer), engine::Vector2(1, -1));
    // A value outside the known staff types gives the zero offset and a log line instead of an
    // exception.
    EXPECT_EQ(lp1->OffsetManPos(static_cast<ManType>(7)), engine::Vector2(0, 0));
    EXPECT_TRUE(log.Contains("OffsetManPos Неизвестный тип рабочего 7"));
}

TEST_F(MachineCatalogueTest, ResearchTimeAndRepairLimitFollowTheLevel) {
    // The factor belongs to the research time alone; MaxRepairByLvl takes just the level.
    struct Case {
        std::int32_t lvl;
        float factor;
        std::int32_t seconds;
        float maxRepair;
    };
    // The levels sit on both sides of each step: 4 and 5, 14 and 15, 24 and 25 for the repair
    // limit, and 11 to 15 and 19 to 20 for the research time. Level 13 uses a factor of 2, so its
    // 4680 seconds are two thirds of the 7020 that a factor of 3 gives.
    const Case cases[] = {
        {1, 3, 3, 200},         {4, 3, 240, 200},       {5, 3, 900, 2700},      {11, 3, 1980, 2700},
        {12, 3, 4320, 2700},    {13, 2, 4680, 2700},    {14, 3, 10080, 2700},   {15, 3, 18900, 10800},
        {19, 3, 37620, 10800},  {20, 3, 50400, 10800},  {24, 3, 77760, 10800},  {25, 3, 85500, 21600},
        {26, 3, 93600, 21600},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MachineDescription::DefaultResearchTime(c.lvl, c.factor), c.seconds) << c.lvl;
        EXPECT_EQ(MachineDescription::MaxRepairByLvl(c.lvl), c.maxRepair) << c.lvl;
    }
    // Set before SetDefaultResearchTime, which takes the factor from the configuration. The
    // expected 4680 is the value for level 13 in the table above.
    config.SetItemResearchTimeFactor(2.0f);
    MachineDescription model(Kind::DrillingMachine, Type::SS12);
    model.playerLvl = 13;
    // A value that no level yields, so the check can tell whether InitMaxRepair replaced it.
    model.maxRepair = 150;
    model.SetDefaultResearchTime();
    model.InitMaxRepair();
    EXPECT_EQ(model.ResearchTime(), 4680);
    EXPECT_EQ(model.maxRepair, 2700);
    model.playerLvl = 3;
    model.maxRepair = 150;
    // The member and the static look-up differ at low levels: MaxRepairByLvl gives 200 for level
    // 4, while InitMaxRepair does not write that figure into a model of level 3.
    model.InitMaxRepair();
    EXPECT_EQ(model.maxRepair, 150);  // below level 5 the value stays
}

TEST_F(MachineCatalogueTest, TheLookUpByTypeWaitsQuietlyForTheCatalogue) {
    // With no catalogue in the Singleton the static look-up returns null without logging, so
    // callers may ask before start-up has finished.
    EXPECT_EQ(MachineItemRepository::FindMachine(Type::LP1), nullptr);
    EXPECT_FALSE(log.Contains("was not found"));

    engine::GameObject::Create("repositories").AddComponent<MachineRepositoryIniter>();
    // The component is added and the engine stepped before the catalogues are read from the
    // Singleton.
    Step();
    const auto& machines = Singleton::Instance().machineItemRepository;
    ASSERT_NE(machines, nullptr);
    ASSERT_NE(Singleton::Instance().researchItemRepository, nullptr);
    // The research catalogue is created along with the machines but starts without entries.
    EXPECT_TRUE(Singleton::Instance().researchItemRepository->itemList.empty());
    EXPECT_EQ(MachineItemRepository::FindMachine(Type::DS30)->ItemId(), "DS30");
    // Once the catalogue exists, a type without a model is a real miss and is logged, unlike the
    // early call above.
    EXPECT_EQ(MachineItemRepository::FindMachine(Type::None), nullptr);
    EXPECT_TRUE(log.Contains("Item None was not found"));

    // A second start keeps the catalogue it finds, so the all-items catalogue holds each model once.
    MachineRepositoryIniter::Instance()->InitRepositories();
    EXPECT_EQ(Singleton::Instance().machineItemRepository, machines);
    const auto& all = AllItemsRepository::Instance().itemList;
    // Counted by id, so a second registration of the same model would show as 2.
    EXPECT_EQ(std::ranges::count_if(all, [](const auto& entry) { return entry->ItemId() == "LP1"; }), 1);
    const auto isModel = [](const auto& entry) { return dynamic_cast<MachineDescription*>(entry.get()) != nullptr; };
    // Counted by class, because the shared catalogue may hold other kinds of item too. The cast
    // matches the signed count that count_if returns.
    EXPECT_EQ(std::ranges::count_if(all, isModel), static_cast<std::ptrdiff_t>(MachineItemRepository::MODEL_COUNT));
}

TEST_F(MachineCatalogueTest, ClearingTheResearchCacheForgetsEveryModelsRecord) {
    // The static look-up and ClearResearchCash both work on the Singleton's catalogue, so it has
    // to be filled first.
    Singleton::Instance().machineItemRepository = std::make_shared<MachineItemRepository>();
    const auto model = MachineItemRepository::FindMachine(Type::KO2);
    // Without research data the cached record stands.
    const auto research = std::exchange(gameData->researchDataManager, nullptr);
    // Placed straight into the field, so the getter has a cached record to return and the clearing
    // has something to remove.
    model->machineResearchState = std::make_shared<TestResearch>();
    EXPECT_NE(model->GetItemResearchState(), nullptr);
    MachineItemRepository::ClearResearchCash();
    // With the research data taken away, the getter has nowhere to fetch a new record from, and
    // null shows that the cache was emptied.
    EXPECT_EQ(model->GetItemResearchState(), nullptr);
    EXPECT_EQ(model->machineResearchState, nullptr);

    // Research data opens every model, so the record is forgotten for good.
    gameData->researchDataManager = research;
    model->machineResearchState = std::make_shared<TestResearch>();
    // This call does the forgetting: it finds research data, drops the record set a line earlier
    // and marks the research as done. The two checks below depend on it having run.
    EXPECT_EQ(model->GetItemResearchState(), nullptr);
    EXPECT_TRUE(model->researchIsDone);
    EXPECT_EQ(model->machineResearchState, nullptr);
}

}  // namespace
}  // namespace factory::testing
