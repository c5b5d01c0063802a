// Hiring, improving and the premium of head employees: the payment before the change, the refusals that charge
// nothing, the premium running on wall-clock time across an absence, and what each change makes the factory
// recompute.
#include <gtest/gtest.h>

#include <memory>

#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/TextFormat.h"
#include "core/tick/Timer.h"
#include "engine/view/UIButton.h"
#include "factory/ProductStoreDataManager.h"
#include "personnel/HRDataManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "tests/personnel/HeadEmplTest.h"

namespace personnel::testing {
namespace {

using engine::DateTime;
using Type = HeadEmplDescription::HeadEmplType;

class HeadEmplFlowTest : public HeadEmplTest {
protected:
    // The clock is pinned before each test, because purchases and premiums both read the current
    // time, and premium tests move it on from this point.
    HeadEmplFlowTest() {
        // Seven hours before payday: the salary guard lets every purchase through.
        SetNow(DateTime(2024, 3, 2, 12, 0, 0));
    }
    static std::string CurrencyText(Currency currency) { return DurationExtensions::ToDescription(currency); }
};

TEST_F(HeadEmplFlowTest, AHireIsPaidThenTheRoleWorks) {
    HeadEmplDescriptionCFO& cfo = *HeadEmplDescription::CFO();
    // Exactly the price of the hire, so a balance of 0 afterwards proves that the full amount was
    // taken, once.
    wallet.SetMoneyRUB(100000);
    const std::int32_t exp = wallet.Experience();
    EXPECT_TRUE(cfo.BuyMethod(Currency::RUB));
    EXPECT_EQ(wallet.MoneyRUB(), 0);
    EXPECT_EQ(wallet.Experience(), exp + 1);
    EXPECT_TRUE(State(Type::CFO).IsActive());
    // A CFO at level 0 already gives 2 orders against 1 without him, so the hire itself brings a
    // bonus before any improvement.
    EXPECT_EQ(cfo.OrderQtyFactor(true), 2);

    // Hiring is once: a second purchase charges nothing.
    wallet.SetMoneyRUB(100000);
    EXPECT_FALSE(cfo.BuyMethod(Currency::RUB));
    EXPECT_EQ(wallet.MoneyRUB(), 100000);
}

TEST_F(HeadEmplFlowTest, AHireShortOfMoneyChangesNothing) {
    ASSERT_NE(dialog, nullptr);
    HeadEmplDescriptionHR& hr = *HeadEmplDescription::HR();
    engine::UIButton& button = engine::GameObject::Create("buy").AddComponent<engine::UIButton>();
    hr.AddShopTileButtonListeners(button, nullptr, Currency::Gold);
    // One short of the price of 4000, the closest amount that must still be refused.
    wallet.SetMoneyGold(3999);
    button.OnClick().Invoke();
    EXPECT_EQ(Message(), TextFormat::Format(LangManager::Translate(HeadEmplDescription::HIRE_NOT_ENOUGH_LABEL),
                                            CurrencyText(Currency::Gold), hr.TileTxt()));
    EXPECT_FALSE(State(Type::HR).IsActive());
    EXPECT_EQ(wallet.MoneyGold(), 3999);
    // The purchase checks the balance by itself too, so a caller that skips the tile can't hire on
    // credit.
    EXPECT_FALSE(hr.BuyMethod(Currency::Gold));
    EXPECT_FALSE(State(Type::HR).IsActive());

    // During the tutorial the tile hires without the confirmation.
    dialog->CloseWindow();
    wallet.SetMoneyGold(4000);
    button.OnClick().Invoke();
    // The hire is complete when the click returns: no answer to a dialog is needed while the
    // tutorial that a new game starts with is on.
    EXPECT_TRUE(State(Type::HR).IsActive());
    EXPECT_EQ(wallet.MoneyGold(), 0);
}

TEST_F(HeadEmplFlowTest, AnImprovementIsConfirmedThenPaid) {
    ASSERT_NE(dialog, nullptr);
    HeadEmplDescriptionHeadMechanic& mechanic = *HeadEmplDescription::HeadMechanic();
    Set(Type::HeadMechanic, true, 6, false);
    // The exact price of the step from level 6 to 7, seven times the mechanic's hire price of
    // 5000.
    wallet.SetMoneyGold(35000);
    mechanic.ImproveLevelAu();
    EXPECT_EQ(Message(), TextFormat::Format(LangManager::Translate(HeadEmplDescription::IMPROVE_APPROVE_LABEL),
                                            Singleton::Int2Str(35000, true), CurrencyText(Currency::Gold)));
    // Opening the confirmation changes nothing yet. The level and the balance move when the left
    // button, the yes, is pressed.
    EXPECT_EQ(State(Type::HeadMechanic).Level(), 6);
    dialog->leftButton->OnClick().Invoke();
    EXPECT_EQ(State(Type::HeadMechanic).Level(), 7);
    EXPECT_EQ(wallet.MoneyGold(), 0);
    EXPECT_FLOAT_EQ(mechanic.RepairSpeedFactor(), 2.0f);
}

TEST_F(HeadEmplFlowTest, AnImprovementShortOfMoneyOrAtTheTopChangesNothing) {
    ASSERT_NE(dialog, nullptr);
    HeadEmplDescriptionManager& manager = *HeadEmplDescription::Manager();
    // One short of the first step: 20000 in Gold terms, times 100 for RUB. The refusal comes at
    // once, in place of the confirmation.
    wallet.SetMoneyRUB(1999999);
    manager.ImproveLevelAg();
    EXPECT_EQ(Message(), TextFormat::Format(LangManager::Translate(HeadEmplDescription::IMPROVE_NOT_ENOUGH_LABEL),
                                            CurrencyText(Currency::RUB)));
    dialog->CloseWindow();
    // The money went between the confirmation and the answer.
    wallet.SetMoneyRUB(2000000);
    manager.ImproveLevelAg();
    // The balance is checked again when the answer comes. Relying on the check made before the
    // dialog opened would raise the level without payment or leave a negative balance.
    wallet.SetMoneyRUB(10);
    dialog->leftButton->OnClick().Invoke();
    EXPECT_EQ(State(Type::Manager).Level(), 0);
    EXPECT_EQ(wallet.MoneyRUB(), 10);
    dialog->CloseWindow();

    Set(Type::Manager, true, 10, false);
    wallet.SetMoneyRUB(100000000);
    manager.ImproveLevelAg();
    // At the top there is no step to offer, so not even a refusal is shown.
    EXPECT_FALSE(dialog->IsActive());
    // A confirmation left open while the level reached the top charges nothing.
    manager.DoImproveLevelDelegate(Currency::RUB, 3000000);
    // The delegate is given a price agreed earlier, and there is plenty of money, so the level
    // check alone stops it. It must come before the charge.
    EXPECT_EQ(State(Type::Manager).Level(), 10);
    EXPECT_EQ(wallet.MoneyRUB(), 100000000);
}

TEST_F(HeadEmplFlowTest, APremiumEndsOnTheFirstTickAfterSixDaysAway) {
    Set(Type::HeadOfWarehouse, true, 4, false);
    HeadEmplState& state = State(Type::HeadOfWarehouse);
    state.SetActivePremium(true);
    // Starting the premium stamps the tick time. Without it the first tick would count the time
    // since some earlier tick as used up.
    EXPECT_EQ(state.lastTickTime, Singleton::CurrentDateTime());
    EXPECT_EQ(HeadEmplDescription::HeadOfWarehouse()->CellSize(true), 160);
    EXPECT_EQ(state.PremiumFinishDateTime(), Singleton::CurrentDateTime().AddSeconds(432000));

    SetNow(DateTime(2024, 3, 3, 12, 0, 0));
    HeadEmplDataManager::ProcessTimerPremiumAll();
    EXPECT_TRUE(state.IsPremiumActive());
    // PremiumTimer counts the seconds used, upwards from 0; one day leaves 432000 - 86400 =
    // 345600.
    EXPECT_DOUBLE_EQ(state.PremiumTimer(), 86400.0);
    EXPECT_FLOAT_EQ(state.PremiumTimeLeft(), 345600.0f);

    // Six more days pass without a tick. That single gap of 518400 seconds exceeds the whole
    // premium, so one tick must be enough to end it.
    SetNow(DateTime(2024, 3, 9, 12, 0, 0));
    HeadEmplDataManager::ProcessTimerPremiumAll();
    EXPECT_FALSE(state.IsPremiumActive());
    // The used time goes back to 0 at the end, so a later premium starts with its full length.
    EXPECT_EQ(state.PremiumTimer(), 0.0);
    EXPECT_EQ(HeadEmplDescription::HeadOfWarehouse()->CellSize(true), 130);
    // The next tick finds no premium to end again.
    SetNow(DateTime(2024, 3, 9, 12, 0, 1));
    HeadEmplDataManager::ProcessTimerPremiumAll();
    EXPECT_FALSE(state.IsPremiumActive());
    // The tick time stays at the moment the premium ended, which shows that a role without a
    // premium is skipped.
    EXPECT_EQ(state.lastTickTime, DateTime(2024, 3, 9, 12, 0, 0));
}

TEST_F(HeadEmplFlowTest, TheGameTickRunsThePremiumCountdown) {
    HeadEmplState& state = Set(Type::HR, true, 2, false);
    state.SetActivePremium(true);
    Timer& timer = engine::GameObject::Create("timer").AddComponent<Timer>();
    SetNow(DateTime(2024, 3, 8, 12, 0, 0));
    // The other premium tests call the countdown directly; this one checks that the game's own
    // tick reaches it.
    timer.UpdateStates();
    EXPECT_FALSE(state.IsPremiumActive());
    // Level 2 brings three extra candidates; six would mean that the premium is still counted.
    EXPECT_EQ(HeadEmplDescription::HR()->AdditionalEmplQty(), 3);
}

TEST_F(HeadEmplFlowTest, AClockSetBackNeitherAddsNorRemovesPremiumTime) {
    HeadEmplState& state = Set(Type::CFO, true, 0, false);
    state.SetActivePremium(true);
    SetNow(DateTime(2024, 3, 2, 13, 0, 0));
    HeadEmplDataManager::ProcessTimerPremiumAll();
    SetNow(DateTime(2024, 3, 2, 11, 0, 0));
    HeadEmplDataManager::ProcessTimerPremiumAll();
    // Going from 13:00 back to 11:00 is a negative step and counts as nothing, so the first hour
    // stays at 3600.
    EXPECT_DOUBLE_EQ(state.PremiumTimer(), 3600.0);
    SetNow(DateTime(2024, 3, 2, 11, 0, 10));
    HeadEmplDataManager::ProcessTimerPremiumAll();
    // The step back did move the tick time to 11:00, so ten seconds later exactly ten are added.
    // Had it stayed at 13:00, the countdown would stand still until the clock caught up.
    EXPECT_DOUBLE_EQ(state.PremiumTimer(), 3610.0);
}

TEST_F(HeadEmplFlowTest, TheHRPoolFollowsHireImprovementAndPremium) {
    HRDataManager& pool = *gameData->hrDataManager;
    ManDescription& worker2 = *ManDescription::Find(ManType::Worker, 2, true);
    ManDescription& repairer0 = *ManDescription::Find(ManType::Repairer, 0, true);
    const std::int32_t worker2Qty = pool.GetAvailableQty(worker2);
    const std::int32_t repairer0Qty = pool.GetAvailableQty(repairer0);
    // The pool must start full for this worker, or the later counts would not show by how much the
    // limit itself grew.
    ASSERT_EQ(worker2Qty, worker2.availableMax);

    // Buy is called on the state and not through BuyMethod, so the test looks at the effect on the
    // pool apart from the payment.
    State(Type::HR).Buy();
    EXPECT_EQ(pool.GetAvailableQty(worker2), worker2Qty + 1);
    EXPECT_EQ(pool.GetAvailableQty(repairer0), repairer0Qty + 1);
    State(Type::HR).ImproveLevel();
    EXPECT_EQ(pool.GetAvailableQty(worker2), worker2Qty + 2);
    State(Type::HR).SetActivePremium(true);
    // The level 1 bonus of 2 doubles to 4. The pool receives the difference at once, and the same
    // difference is taken back when the premium ends.
    EXPECT_EQ(pool.GetAvailableQty(worker2), worker2Qty + 4);
    State(Type::HR).SetActivePremium(false);
    EXPECT_EQ(pool.GetAvailableQty(worker2), worker2Qty + 2);
    // The bonus is added on reading; availableMax keeps the catalogue's own number, so repeated
    // changes can't pile up in it.
    EXPECT_EQ(worker2.AvailableQtyMax(), worker2.availableMax + 2);
}

TEST_F(HeadEmplFlowTest, TheBonusesReachTheFactory) {
    ManDescription& repairer1 = *ManDescription::Find(ManType::Repairer, 1, true);
    // Round numbers make the bonuses easy to read off: the manager's 1.1 turns 100 into 110.
    repairer1.SetExpUp(100);
    repairer1.SetResearchTime(1000);
    // Both baselines are taken before the mechanic and HR are hired, since these getters already
    // include the bonuses.
    const float restore = repairer1.RestorePerSec();
    const std::int32_t searching = repairer1.SearchingTime();
    // The manager is there from the start.
    EXPECT_EQ(repairer1.ExpValue(), 110);
    EXPECT_EQ(repairer1.ResearchTime(), 1000);

    Set(Type::HeadOfLaboratory, true, 3, false);
    Set(Type::HeadMechanic, true, 7, false);
    Set(Type::HR, true, 7, false);
    // A speed bonus divides the time: 1000 / 1.3 = 769.23, cut to whole seconds.
    EXPECT_EQ(repairer1.ResearchTime(), 769);
    EXPECT_FLOAT_EQ(repairer1.RestorePerSec(), restore * 2.0f);
    EXPECT_EQ(repairer1.SearchingTime(), searching / 2);

    ProductStoreDataManager& store = *gameData->productStoreDataManager;
    const float size = store.StoreSize();
    State(Type::HeadOfWarehouse).Buy();
    // A warehouse head at level 0 raises the cell from 100 to 103, and the whole store grows by
    // the same 3 percent.
    EXPECT_FLOAT_EQ(store.StoreSize(), size * 1.03f);
}

TEST_F(HeadEmplFlowTest, ALoadedListIsMendedToOneStatePerRole) {
    HeadEmplDataManager loaded;
    auto cfo = std::make_shared<HeadEmplState>(Type::CFO);
    cfo->isActive = true;
    cfo->currentLevel = 14;
    cfo->premiumTimer = -5.0;
    // Three kinds of damage at once: an empty entry, a state with values out of range, and a
    // second state for the same role. The other eight roles are absent.
    loaded.headEmplStateList = {nullptr, cfo, std::make_shared<HeadEmplState>(Type::CFO)};
    // The state mends its own level and timer first, then the list mends its set of roles, as two
    // separate steps.
    cfo->OnDeserialized();
    loaded.OnDeserialized();
    ASSERT_EQ(loaded.headEmplStateList.size(), 9u);
    for (int index = 0; index < 9; ++index)
        EXPECT_EQ(static_cast<int>(loaded.GetHeadEmplState(static_cast<Type>(index))->Type()), index);
    // Of two states for one role the first is kept, and it is the same object, so pointers to it
    // stay valid.
    EXPECT_EQ(loaded.GetHeadEmplState(Type::CFO), cfo.get());
    EXPECT_EQ(cfo->Level(), 10);
    EXPECT_EQ(cfo->PremiumTimer(), 0.0);
    // The manager was not in the list. His new state comes hired, as in a new game.
    EXPECT_TRUE(loaded.GetHeadEmplState(Type::Manager)->IsActive());
    EXPECT_TRUE(log.Contains("HeadEmplDataManager.OnDeserialized() | 3 saved states mended to 9"));
}

}  // namespace
}  // namespace personnel::testing
