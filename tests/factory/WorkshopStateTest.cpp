// Workshops: the price table by workshops owned, build times, construction caught up after an absence, the status
// rule, deletion with its checks and refund, numbering, the default workshop and the repair of order links.
#include "factory/WorkshopState.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "economy/OrderActiveState.h"
#include "factory/WorkshopDescription.h"
#include "factory/WorkshopItemRepository.h"
#include "tests/factory/MachineTest.h"

namespace factory::testing {
namespace {

using Type = WorkshopDescription::Type;

// Tests the rules of owning workshops: prices, build times, construction, status, deletion,
// purchase and order links. Tests fill the workshop list of the game data, directly or through Add
// and Own, and then call the state, its description or the price repository. Prices are stored and
// change only when recalculated, so a list filled by hand needs RecalcPrice before a price is
// read. A build time is fixed when the workshop is constructed, from the number owned at that
// moment. Tests that need the workshop on show set both the Singleton's state and the current id.
class WorkshopStateTest : public MachineTest {
protected:
    WorkshopStateTest() { Singleton::Instance().workshopItemRepository = std::make_shared<WorkshopItemRepository>(); }

    // The number is taken before the workshop joins the list. The flag can only add completion:
    // passing false leaves workshop 1 and premium workshops built, as they are from the start.
    std::shared_ptr<WorkshopState> Add(Type type, bool constructed = true) {
        auto workshop = WorkshopState::Construct(gameData->GetNextWorkshopNum(), type);
        workshop->isConstructed = workshop->isConstructed || constructed;
        gameData->workshopList.push_back(workshop);
        return workshop;
    }
    // Replaces the whole list, so cases don't build on each other. Prices are recalculated last,
    // once the counts are final.
    void Own(std::int32_t defaults, std::int32_t premiums) {
        gameData->workshopList.clear();
        for (std::int32_t i = 0; i < defaults; ++i) Add(Type::DefaultWorkshop);
        for (std::int32_t i = 0; i < premiums; ++i) Add(Type::PremiumWorkshop);
        WorkshopItemRepository::RecalcPrice(false);
    }
    static std::shared_ptr<WorkshopDescription> Entry(Type type) { return WorkshopDescription::Find(type); }
};

TEST_F(WorkshopStateTest, PricesFollowTheWorkshopsOwned) {
    struct Case {
        std::int32_t defaults;
        std::int32_t premiums;
        float rub;
        float goldBase;
        float premiumGoldBase;
        std::int32_t accelerator;
    };
    // The standard price follows default workshops only: two premiums and no default give
    // 5,000,000, not the 300,000 of two defaults. Its gold base is a thousandth of the rouble
    // price but stops at 5,000, while roubles go on to 10 and 20 million at 16 and 20 owned. The
    // premium base is 1,000 times one more than the premiums owned. The accelerator costs half the
    // standard gold base, except with a single workshop, where it is 50.
    for (const Case& c : {Case{1, 0, 200000, 200, 1000, 50}, Case{2, 0, 300000, 300, 1000, 150},
                          Case{3, 1, 400000, 400, 2000, 200}, Case{7, 0, 1000000, 1000, 1000, 500},
                          Case{9, 0, 3000000, 3000, 1000, 1500}, Case{10, 0, 5000000, 5000, 1000, 2500},
                          Case{15, 0, 5000000, 5000, 1000, 2500}, Case{16, 0, 10000000, 5000, 1000, 2500},
                          Case{19, 0, 10000000, 5000, 1000, 2500}, Case{20, 0, 20000000, 5000, 1000, 2500},
                          Case{0, 2, 5000000, 5000, 3000, 2500}}) {
        Own(c.defaults, c.premiums);
        const auto standard = Entry(Type::DefaultWorkshop);
        const auto premium = Entry(Type::PremiumWorkshop);
        EXPECT_EQ(standard->priceRUB(), c.rub) << c.defaults;
        EXPECT_EQ(standard->priceGoldOrig(), c.goldBase) << c.defaults;
        // The gold price asked is ten times the base.
        EXPECT_EQ(standard->PriceValue(Currency::Gold), c.goldBase * 10) << c.defaults;
        EXPECT_EQ(premium->priceGoldOrig(), c.premiumGoldBase) << c.premiums;
        // Zero means that a premium workshop has no rouble price.
        EXPECT_EQ(premium->priceRUB(), 0.0f);
        EXPECT_EQ(WorkshopItemRepository::AcceleratorWorkshopPriceGold(), c.accelerator) << c.defaults;
    }
}

TEST_F(WorkshopStateTest, TheAcceleratorIsNeverBelowItsDefaultOnceTwoAreBuilt) {
    // A premium is built at once, so two workshops count as built here and the accelerator is half
    // of 200.
    Own(1, 1);
    EXPECT_EQ(WorkshopItemRepository::AcceleratorWorkshopPriceGold(), 100);
    // Only built workshops count: with one left the price drops to 50, although two are still
    // owned.
    gameData->workshopList[1]->isConstructed = false;
    EXPECT_EQ(WorkshopItemRepository::AcceleratorWorkshopPriceGold(), 50);
    // Without a repository there is no gold base to halve, and two built workshops give the
    // default of 100.
    Singleton::Instance().workshopItemRepository.reset();
    gameData->workshopList[1]->isConstructed = true;
    EXPECT_EQ(WorkshopItemRepository::AcceleratorWorkshopPriceGold(), 100);
}

TEST_F(WorkshopStateTest, BuildTimesFollowTheWorkshopsOwned) {
    struct Case {
        std::int32_t owned;
        std::int32_t seconds;
    };
    // The time grows with each workshop owned up to a day at ten, and stays there. Owning none
    // also gives a day, but that workshop gets number 1 and is built already.
    for (const Case& c : {Case{0, 86400}, Case{1, 120}, Case{2, 1800}, Case{3, 3600}, Case{4, 7200},
                          Case{5, 14400}, Case{6, 28800}, Case{7, 43200}, Case{8, 57600}, Case{9, 72000},
                          Case{10, 86400}, Case{40, 86400}}) {
        Own(c.owned, 0);
        const auto workshop = WorkshopState::Construct(gameData->GetNextWorkshopNum(), Type::DefaultWorkshop);
        EXPECT_EQ(workshop->TotalTime(), c.seconds) << c.owned;
        EXPECT_EQ(workshop->IsConstructed(), c.owned == 0) << "only workshop 1 is born built";
    }
    // Without game data there is nothing to count, and the longest time is the answer.
    Singleton::Instance().gameDataManager.reset();
    EXPECT_EQ(WorkshopDescription::BuildingTimeNow(), 86400);
}

TEST_F(WorkshopStateTest, BuildTimeTextsAreInHoursOrMinutes) {
    const std::string lead = LangManager::Translate("LBLY0446");
    Own(1, 0);
    // A premium workshop is built at once, so it has no time to show.
    EXPECT_EQ(Entry(Type::PremiumWorkshop)->BuildingTimeStr(), "");
    // With one owned the time is 120 seconds, shown as 2 minutes; with five it is 14400 seconds,
    // shown as 4 hours.
    EXPECT_EQ(Entry(Type::DefaultWorkshop)->BuildingTimeStr(), lead + "2 " + LangManager::Translate("LBLW0150"));
    Own(5, 0);
    EXPECT_EQ(Entry(Type::DefaultWorkshop)->BuildingTimeStr(), lead + "4 " + LangManager::Translate("LBLY0447"));
}

TEST_F(WorkshopStateTest, ANewWorkshopIsNamedColouredAndBuiltByItsKind) {
    gameData->InitDefault();
    ASSERT_EQ(gameData->workshopList.size(), 1u);
    const auto first = gameData->workshopList.front();
    EXPECT_EQ(first->WorkshopId(), "1");
    EXPECT_EQ(first->ItemId(), "DefaultWorkshop");
    EXPECT_TRUE(first->IsConstructed());
    EXPECT_EQ(first->Color(), WSColor::Blue);
    EXPECT_EQ(first->WorkshopName(), first->Name());
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(first->SceneObjectId().rfind("Workshop_", 0), 0u);
    // A second call must not add another workshop to a list that already has one.
    gameData->InitDefault();
    EXPECT_EQ(gameData->workshopList.size(), 1u);

    // Asked for as unbuilt, yet a premium workshop is complete on creation.
    const auto premium = Add(Type::PremiumWorkshop, false);
    EXPECT_TRUE(premium->IsConstructed());
    EXPECT_EQ(premium->Color(), WSColor::Red);
    EXPECT_EQ(premium->WorkshopDescription(), Entry(Type::PremiumWorkshop));
    // An empty stored name is replaced by the default on reading, and the read also stores it.
    premium->workshopName.clear();
    EXPECT_EQ(premium->WorkshopName(), premium->Name());
    EXPECT_FALSE(premium->workshopName.empty());
}

TEST_F(WorkshopStateTest, TheNextNumberFollowsTheLargest) {
    EXPECT_EQ(gameData->GetNextWorkshopNum(), 1);
    // The gap at 3 and 4 is not filled: the next number is 5 + 1 = 6. Once number 5 is erased the
    // largest is 2, so the next is 3 and numbers can come back into use.
    for (const std::int32_t num : {1, 2, 5})
        gameData->workshopList.push_back(WorkshopState::Construct(num, Type::DefaultWorkshop));
    EXPECT_EQ(gameData->GetNextWorkshopNum(), 6);
    gameData->workshopList.erase(gameData->workshopList.begin() + 2);
    EXPECT_EQ(gameData->GetNextWorkshopNum(), 3);
}

TEST_F(WorkshopStateTest, ConstructionCatchesUpOnTheFirstTickAfterAnAbsence) {
    // The default workshop must exist first: it takes number 1 and is built, which leaves the
    // second one a build time of 120 seconds.
    gameData->InitDefault();
    const auto second = Add(Type::DefaultWorkshop, false);
    ASSERT_EQ(second->TotalTime(), 120);
    clock->AdvanceSeconds(60);
    WorkshopState::UpdateStates();
    EXPECT_FALSE(second->IsConstructed());
    // After 60 of 120 seconds the progress is 50 as a percentage, or 0.5 when the argument asks
    // for a fraction.
    EXPECT_NEAR(second->ConstructingProgressPercent(false), 50.0f, 1e-3f);
    EXPECT_NEAR(second->ConstructingProgressPercent(true), 0.5f, 1e-5f);

    // Three days pass in one jump, far beyond the 60 seconds left. One update has to finish the
    // work and leave no time below zero.
    clock->AdvanceSeconds(3 * 86400);
    WorkshopState::UpdateStates();
    EXPECT_TRUE(second->IsConstructed());
    EXPECT_EQ(second->TimeLeftInt(false), 0);
    // A built workshop is ticked no more.
    const double processed = second->ProcessedTime();
    clock->AdvanceSeconds(100);
    WorkshopState::UpdateStates();
    EXPECT_EQ(second->ProcessedTime(), processed);
}

TEST_F(WorkshopStateTest, StatusAlarmsOnStoppedMachinesNotUnderRepairThenWarnsOnProfit) {
    struct Case {
        bool broken;
        Status status;
        bool repaired;
        float profitRub;
        WorkshopState::WSStatus expected;
    };
    using WS = WorkshopState::WSStatus;
    // Alarm is decided before profit: a fully worn machine with a profit of 5 raises the alarm,
    // and only once it is under repair does the profit show as a warning. A broken machine under
    // repair with no profit counts as fine.
    for (const Case& c : {Case{false, Status::Idle, false, 0, WS::Ok}, Case{true, Status::Broke, false, 0, WS::Alarm},
                          Case{true, Status::Broke, true, 0, WS::Ok},
                          Case{false, Status::FullDegradation, false, 5, WS::Alarm},
                          Case{false, Status::FullDegradation, true, 5, WS::Warning},
                          Case{false, Status::Work, false, 5, WS::Warning}}) {
        auto machine = NewMachine();
        machine->isBroken = c.broken;
        machine->status = c.status;
        machine->SetIsRepaired(c.repaired);
        machine->profitRub = c.profitRub;
        // A fresh machine stands first in the list, so the rule has to look beyond the first
        // entry.
        EXPECT_EQ(WorkshopState::StatusRule({NewMachine(), machine}), c.expected)
            << static_cast<int>(c.status) << c.repaired;
    }
    EXPECT_EQ(WorkshopState::StatusRule({}), WorkshopState::WSStatus::Ok);
}

TEST_F(WorkshopStateTest, TheImprovementMeanLeavesWornOutMachinesOut) {
    const auto workshop = WorkshopState::Construct(1, Type::DefaultWorkshop);
    // With no machines the mean is 0 rather than a division by zero.
    EXPECT_EQ(workshop->CalcMachineImprovementAvg(), 0.0f);
    for (const auto& [level, status] : {std::pair{2, Status::Work}, std::pair{3, Status::Idle},
                                        std::pair{5, Status::FullDegradation}}) {
        auto machine = NewMachine();
        machine->improvementLvlAvg = level;
        machine->status = status;
        workshop->machinesInsideList.push_back(machine);
    }
    // Levels 2 and 3 give 2.5. Counting the worn-out machine of level 5 would give 10 / 3, about
    // 3.33.
    EXPECT_FLOAT_EQ(workshop->CalcMachineImprovementAvg(), 2.5f);
    EXPECT_FLOAT_EQ(workshop->MachineImproveAvg(), 2.5f);
}

TEST_F(WorkshopStateTest, DeleteChecks) {
    using Rule = std::string_view;
    struct Case {
        bool hasContents;
        bool constructed;
        std::int32_t builtCount;
        Rule label;
    };
    // Being the last built workshop is reported ahead of having contents, as the case with both
    // shows. An unbuilt workshop is never the last one, whatever the count, so only its contents
    // can hold it back.
    for (const Case& c : {Case{false, true, 2, ""}, Case{true, true, 2, WorkshopState::DELETE_NOT_EMPTY_LABEL},
                          Case{false, true, 1, WorkshopState::DELETE_LAST_LABEL},
                          Case{true, true, 1, WorkshopState::DELETE_LAST_LABEL},
                          Case{false, false, 1, ""}, Case{false, false, 0, ""},
                          Case{true, false, 1, WorkshopState::DELETE_NOT_EMPTY_LABEL}})
        EXPECT_EQ(WorkshopState::DeleteRule(c.hasContents, c.constructed, c.builtCount), c.label)
            << c.hasContents << c.constructed << c.builtCount;

    gameData->InitDefault();
    const auto second = Add(Type::DefaultWorkshop, false);
    EXPECT_EQ(second->ValidateDelete(), "") << "an unfinished workshop goes even as the only one being built";
    // The order is tied to the workshop by id alone and lists no machines, yet it counts as
    // contents.
    gameData->orderActiveList.push_back(SceneObjectState::Create<OrderActiveState>(
        "OrderId_1", second->WorkshopId(), std::vector<std::shared_ptr<MachineState>>{}));
    EXPECT_EQ(second->CountOrdersInside(), 1);
    EXPECT_EQ(second->ValidateDelete(), LangManager::Translate(WorkshopState::DELETE_NOT_EMPTY_LABEL));
    gameData->orderActiveList.clear();
    // With the orders cleared, one employee inside is enough to refuse.
    second->workersInsideList.push_back(Hire(ManType::Worker, 0));
    EXPECT_NE(second->ValidateDelete(), "");
    // A refused request shows the reason from ValidateDelete and removes nothing.
    second->DeleteRequest();
    EXPECT_TRUE(DialogOpen());
    EXPECT_EQ(Message(), second->ValidateDelete());
    EXPECT_EQ(gameData->workshopList.size(), 2u);
}

TEST_F(WorkshopStateTest, DeletionRefundsHalfTheDefaultPriceTakenBeforeItFalls) {
    gameData->InitDefault();
    const auto second = Add(Type::DefaultWorkshop);
    // Add doesn't touch prices, so without this call the refund would not be based on the price
    // for two workshops.
    WorkshopItemRepository::RecalcPrice(false);
    ASSERT_EQ(Entry(Type::DefaultWorkshop)->priceRUB(), 300000.0f);
    EXPECT_EQ(second->CalcSellPrice(), 150000);
    const double before = wallet.GetMoneyValue(Currency::RUB);

    // The refund is half of 300,000. Had the price been recalculated first, it would have fallen
    // to 200,000 and the refund to 100,000.
    second->Delete();
    EXPECT_EQ(wallet.GetMoneyValue(Currency::RUB), before + 150000);
    ASSERT_EQ(gameData->workshopList.size(), 1u);
    EXPECT_EQ(Entry(Type::DefaultWorkshop)->priceRUB(), 200000.0f);
    EXPECT_TRUE(GameManager::canSave);

    // A workshop no longer listed is not sold twice.
    second->Delete();
    EXPECT_EQ(wallet.GetMoneyValue(Currency::RUB), before + 150000);
}

TEST_F(WorkshopStateTest, TheShownWorkshopStaysUntilThereIsAnotherToShow) {
    gameData->InitDefault();
    const auto second = Add(Type::DefaultWorkshop, false);
    Singleton::Instance().workshopState = second;
    gameData->curWorkshopId = second->WorkshopId();
    const double before = wallet.GetMoneyValue(Currency::RUB);
    // Now no other workshop is built, so there is none to switch to. The deletion must stop with a
    // message, before the list or the wallet changes.
    gameData->workshopList.front()->isConstructed = false;
    second->Delete();
    EXPECT_TRUE(DialogOpen());
    EXPECT_EQ(gameData->workshopList.size(), 2u);
    EXPECT_EQ(wallet.GetMoneyValue(Currency::RUB), before);
}

TEST_F(WorkshopStateTest, SellingTheShownWorkshopFirstShowsTheFirstOtherBuiltOne) {
    // Switching to another workshop needs a live GameManager, unlike the deletions of workshops
    // that aren't shown.
    engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    gameData->InitDefault();
    // The first workshop is made unfinished so that it has to be passed over. Of the two built
    // ones left, numbers 2 and 3, the earlier in the list is expected.
    gameData->workshopList.front()->isConstructed = false;
    const auto second = Add(Type::DefaultWorkshop);
    Add(Type::DefaultWorkshop);
    const auto shown = Add(Type::DefaultWorkshop);
    Singleton::Instance().workshopState = shown;
    gameData->curWorkshopId = shown->WorkshopId();
    const double before = wallet.GetMoneyValue(Currency::RUB);

    shown->Delete();
    // Stops the test if nothing is shown, before the state is compared.
    ASSERT_TRUE(Singleton::Instance().workshopState);
    EXPECT_EQ(Singleton::Instance().workshopState, second);
    EXPECT_EQ(gameData->curWorkshopId, second->WorkshopId());
    EXPECT_FALSE(WorkshopState::Find(shown->WorkshopId()));
    EXPECT_GT(wallet.GetMoneyValue(Currency::RUB), before);
}

TEST_F(WorkshopStateTest, WithoutARubPriceTheSellValueIsOne) {
    // Without the repository no price is known, and the value falls back to 1 instead of 0.
    Singleton::Instance().workshopItemRepository.reset();
    EXPECT_EQ(WorkshopState::Construct(1, Type::DefaultWorkshop)->CalcSellPrice(), 1);
    // Half of 300001.9 is about 150000.95, and the fraction is dropped; rounding would give
    // 150001.
    EXPECT_EQ(WorkshopState::SellPriceOf(300001.9f), 150000);
}

TEST_F(WorkshopStateTest, BuyingAddsTheNextWorkshopAndPays) {
    gameData->InitDefault();
    WorkshopItemRepository::RecalcPrice(false);
    const double before = wallet.GetMoneyValue(Currency::RUB);
    // Adding the difference brings the wallet to exactly 1,000,000, whatever the fixture started
    // with.
    wallet.SetDifMoneyValue(Currency::RUB, 1000000 - before);
    // The purchase pays the 200,000 due with one workshop owned, and the build time of 120 seconds
    // comes from that same count. Only afterwards does the price rise to 300,000 for the next one.
    Entry(Type::DefaultWorkshop)->DoBuy(Currency::RUB);
    ASSERT_EQ(gameData->workshopList.size(), 2u);
    const auto bought = gameData->workshopList.back();
    EXPECT_EQ(bought->WorkshopNum(), 2);
    EXPECT_FALSE(bought->IsConstructed());
    EXPECT_EQ(bought->TotalTime(), 120);
    EXPECT_EQ(wallet.GetMoneyValue(Currency::RUB), 1000000 - 200000);
    EXPECT_EQ(Entry(Type::DefaultWorkshop)->priceRUB(), 300000.0f);
    EXPECT_TRUE(GameManager::canSave);
}

TEST_F(WorkshopStateTest, LoadedOrderLinksThatNoLongerRunAreDropped) {
    gameData->InitDefault();
    const auto workshop = gameData->workshopList.front();
    auto running = NewMachine();
    running->SetOrderId("OrderActiveState_1");
    auto stale = NewMachine();
    stale->SetOrderId("OrderActiveState_2");
    // The empty entry checks that the repair steps over missing machines.
    workshop->machinesInsideList = {running, stale, nullptr};
    auto man = Hire(ManType::Worker, 0);
    man->orderList = {"OrderActiveState_1", "OrderActiveState_2"};
    workshop->workersInsideList = {man};
    auto outside = Hire(ManType::Engineer, 0);
    outside->orderList = {"OrderActiveState_2"};
    gameData->workersOutsideList = {outside};

    // The argument lists the orders still running. Links to other ids are cleared on machines and
    // removed from each employee's list, while the running ones stay.
    gameData->RepairOrderLinks({"OrderActiveState_1"});
    EXPECT_EQ(running->OrderId(), "OrderActiveState_1");
    EXPECT_EQ(stale->OrderId(), "");
    EXPECT_EQ(man->orderList, std::vector<std::string>{"OrderActiveState_1"});
    EXPECT_TRUE(outside->orderList.empty()) << "staff outside drop theirs too";
}

TEST_F(WorkshopStateTest, StaffKnowTheirWorkshopAndFindTakesIds) {
    gameData->InitDefault();
    const auto second = Add(Type::DefaultWorkshop);
    auto man = Hire(ManType::Engineer, 0);
    second->workersInsideList.push_back(man);
    // Nothing told the employee where he works: joining the workshop's list is enough for his id
    // to be found.
    EXPECT_EQ(man->WorkshopId(), "2");
    EXPECT_EQ(second->CountEmplsInside(ManType::Engineer), 1);
    EXPECT_EQ(second->CountAllEmplsInsideStr(), "1");
    EXPECT_EQ(WorkshopState::Find("2"), second);
    // An empty id and an unknown one both give null, and so does a known id once the game data is
    // gone.
    EXPECT_EQ(WorkshopState::Find(""), nullptr);
    EXPECT_EQ(WorkshopState::Find("7"), nullptr);
    Singleton::Instance().gameDataManager.reset();
    EXPECT_EQ(WorkshopState::Find("2"), nullptr);
}

}  // namespace
}  // namespace factory::testing
