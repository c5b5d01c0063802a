// The store's three free-currency adverts over the scripted services: the rewards and allowances by level, the
// rubies' allowance running out until the next daily reward, a press whose advert never answers freed on the 21st
// tick, and a skipped advert paying nothing.
#include <gtest/gtest.h>

#include <optional>

#include "core/lang/LangManager.h"
#include "economy/advert/AdvertManager.h"
#include "engine/form/FormCheck.h"
#include "tests/economy/store/StoreTest.h"
#include "tests/support/ScriptedAdvertProvider.h"

namespace economy::testing {
namespace {

using Outcome = joinery::testing::ScriptedAdvertProvider::FirstOutcome;

// Presses the store window's advert buttons through their click events while a scripted provider
// decides how each advert ends. The constructor sets the advert type before it opens the window,
// then runs a second of frames, so every test starts with the buttons up to date. The tests press,
// let frames pass, and read the wallet, the day counters and the buttons' state. Rewards and
// allowances are read from static functions that follow the level in the wallet of the live game.
class FreeCurrencyAdvertsTest : public StoreTest {
protected:
    FreeCurrencyAdvertsTest() {
        config.SetAdvertType(static_cast<std::int32_t>(AdvertManager::AdType::UnityAds));
        DonateWindowController::ShowDonateWindow();
        Seconds(1.0);
    }
    DonateWindowController& Window() { return *DonateWindowController::Instance(); }
    // The currency's numeric value is the index, so the order of advertButtons has to match the
    // enum's.
    const DonateWindowController::AdvertButton& Button(Currency currency) {
        return Window().advertButtons[static_cast<std::size_t>(currency)];
    }
    // Does not look at whether the button is interactable; a test to which that matters asserts it
    // first, as the ruby test does.
    void Press(Currency currency) {
        Button(currency).button->OnClick().Invoke();
        Step(0.1f);
    }
    // The cool-down over and the message closed.
    void Recover() {
        if (dialog->IsActive()) dialog->CloseWindow();
        // The clock jumps past the wait in one go, and the ten frames after it give the window
        // time to turn the buttons on again.
        clock->AdvanceSeconds(16.0);
        Seconds(1.0);
    }

    joinery::testing::ScriptedAdvertProvider adverts;
    // Declared after the provider it binds, so it is destroyed first and the binding never
    // outlives the scripted adverts.
    AdvertProvider::Binding advertBinding = AdvertProvider::Use(adverts.provider);
};

TEST_F(FreeCurrencyAdvertsTest, RewardsAndAllowancesFollowThePlayersLevel) {
    // Levels sit on both sides of a step, such as 9 and 10 or 14 and 15. From 25 on the RUB reward
    // stays at 10000, while the allowance still rises from 9 to 10 at level 30.
    const struct {
        std::int32_t lvl;
        std::int32_t rub;
        std::int32_t allowance;
    } table[] = {{1, 3000, 5}, {9, 3000, 5}, {10, 5000, 6}, {14, 5000, 6}, {15, 7000, 7},
                 {20, 9000, 8}, {25, 10000, 9}, {29, 10000, 9}, {30, 10000, 10}, {45, 10000, 10}};
    for (const auto& row : table) {
        wallet.SetLvl(row.lvl);
        EXPECT_EQ(DonateWindowController::GetRewardAdvert(Currency::RUB), row.rub) << row.lvl;
        EXPECT_EQ(DonateWindowController::GetMaxAdvertPerDay(Currency::RUB), row.allowance) << row.lvl;
        EXPECT_EQ(DonateWindowController::GetMaxAdvertPerDay(Currency::Gold), row.allowance) << row.lvl;
        EXPECT_EQ(DonateWindowController::GetRewardAdvert(Currency::Gold), 5);
        EXPECT_EQ(DonateWindowController::GetRewardAdvert(Currency::Rb), 1);
        EXPECT_EQ(DonateWindowController::GetMaxAdvertPerDay(Currency::Rb), 3);
    }
}

TEST_F(FreeCurrencyAdvertsTest, ThreePaidRubyAdvertsLeaveTheButtonOffWithoutAMarkerUntilTheCountersReset) {
    // The fixture zeroes only RUB and Gold, so rubies are measured from whatever a new game starts
    // with.
    const double before = wallet.MoneyRb();
    for (int paid = 1; paid <= 3; ++paid) {
        ASSERT_TRUE(Button(Currency::Rb).button->IsInteractable()) << paid;
        Press(Currency::Rb);
        EXPECT_EQ(wallet.MoneyRb(), before + paid);
        Recover();
    }
    EXPECT_EQ(gameData->rewardedAdvertDayCounterRb, 3);
    EXPECT_FALSE(Button(Currency::Rb).button->IsInteractable());
    EXPECT_FALSE(Button(Currency::Rb).loader->GetGameObject().ActiveSelf());
    EXPECT_EQ(Button(Currency::Rb).dayCounter->GetText(), "0");
    // Gold still being available shows that the allowance is counted per currency and that no
    // shared cool-down is holding the ruby button off.
    EXPECT_TRUE(Button(Currency::Gold).button->IsInteractable());
    DonateWindowController::ResetRewardedAdvertDayCounter();
    Seconds(0.5);
    EXPECT_TRUE(Button(Currency::Rb).button->IsInteractable());
}

TEST_F(FreeCurrencyAdvertsTest, APressWithoutAnAnswerFreesTheButtonsOnTheTwentyFirstTick) {
    adverts.first.outcome = Outcome::None;
    Press(Currency::Gold);
    EXPECT_TRUE(Window().adButtonPressedToShow);
    Seconds(0.5);
    for (const auto& advert : Window().advertButtons) EXPECT_FALSE(advert.button->IsInteractable());
    // Ticks are run by hand to make the count exact: the flag survives PRESSED_TO_SHOW_DELAYE_MAX
    // of them and falls on the next one.
    for (int tick = 0; tick < DonateWindowController::PRESSED_TO_SHOW_DELAYE_MAX; ++tick) Window().ProcessTimer();
    EXPECT_TRUE(Window().adButtonPressedToShow);
    Window().ProcessTimer();
    EXPECT_FALSE(Window().adButtonPressedToShow);
    Seconds(0.5);
    EXPECT_TRUE(Button(Currency::Gold).button->IsInteractable()) << "nothing was paid, so no cool-down";
}

TEST_F(FreeCurrencyAdvertsTest, ASkippedAdvertPaysNothingAndSaysSo) {
    adverts.first.outcome = Outcome::Skipped;
    Press(Currency::RUB);
    EXPECT_EQ(wallet.MoneyRUB(), 0.0);
    // A skipped advert must not use up the day's allowance either.
    EXPECT_EQ(gameData->rewardedAdvertDayCounterRub, 0);
    EXPECT_EQ(Message(), LangManager::Translate(DonateWindowController::ADVERT_SKIPPED_LABEL));
}

TEST_F(FreeCurrencyAdvertsTest, TheStoreWithItsAdvertButtonsFitsEveryScreen) {
    EXPECT_TRUE(engine::form::FormCheck::Registered(theme).empty())
        << ::testing::PrintToString(engine::form::FormCheck::Registered(theme));
}

}  // namespace
}  // namespace economy::testing
