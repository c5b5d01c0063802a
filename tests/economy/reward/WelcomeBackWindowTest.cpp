// The welcome-back window over the scripted adverts: the roulette's multiplier applied by a finished advert, a
// skipped one spinning it again, and continuing without a finished advert paying nothing; opening consumes the bonus.
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/tick/TimerController.h"
#include "economy/advert/AdvertManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptedAdvertProvider.h"
#include "ui/UiWindows.h"
#include "windows/reward/RewardWindows.h"
#include "windows/reward/WelcomeBackRoulette.h"
#include "windows/reward/WelcomeBackWindowController.h"

namespace economy::testing {
namespace {

using Outcome = joinery::testing::ScriptedAdvertProvider::FirstOutcome;

// The provider is bound as a member, before the constructor's body runs, so the advert manager is
// initialised with the scripted adverts already in use.
class WelcomeBackWindowTest : public joinery::testing::GameTest {
protected:
    WelcomeBackWindowTest() {
        Singleton::Instance().gameDataManager = gameData;
        engine::GameObject::Create("Services").AddComponent<TimerController>();
        UiWindows::Register(theme);
        RewardWindows::Register(theme);
        RewardWindows::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"));
        Step(0.0f);
        AdvertManager::Instance().Init();
    }
    static WelcomeBackWindowController& Window() { return *WelcomeBackWindowController::Instance(); }
    // The roulette spun until it shows the factor.
    void SpinTo(int factor) {
        // Gives up after 100 frames, five seconds of spinning, so a factor that never comes up
        // fails the test instead of hanging it. The assertion leaves only this helper; the calling
        // test carries on.
        for (int frame = 0; frame < 100 && Window().currentFactor != factor; ++frame) Step(0.05f);
        ASSERT_EQ(Window().currentFactor, factor);
    }

    std::shared_ptr<GameDataManager> gameData = GameDataManager::Create();
    PlayerState& wallet = *gameData->playerState;
    engine::Theme theme;
    joinery::testing::ScriptedAdvertProvider adverts;
    // Must follow the adverts it is made from, and is released before them.
    AdvertProvider::Binding binding = AdvertProvider::Use(adverts.provider);
};

TEST_F(WelcomeBackWindowTest, AFinishedAdvertMultipliesTheBonusByWhereTheRouletteStopped) {
    // Of a bonus of 5, factor 3 pays 15 and factor 1 pays 5: landing on 1 still pays the plain
    // bonus, unlike continuing without an advert.
    for (const int factor : {3, 1}) {
        const double before = wallet.MoneyGold();
        Window().Open(Currency::Gold, 5);
        EXPECT_EQ(gameData->welcomeBackBonusExitDT, engine::DateTime::MinValue()) << "the bonus is consumed";
        SpinTo(factor);
        // The finished advert fixes the factor: the roulette stands still and the button is
        // hidden, so no second advert can change the result. The money comes only with the
        // continue click.
        Window().ButtonDoubleClick();
        EXPECT_FALSE(Window().rouletteAnimator->Enabled());
        EXPECT_FALSE(Window().buttonDouble->GetGameObject().ActiveSelf());
        Window().ButtonContinueClick();
        EXPECT_EQ(wallet.MoneyGold(), before + 5 * factor) << factor;
        // The window is still closing at this point, so a hasty second click must find nothing
        // left to pay.
        Window().ButtonContinueClick();
        EXPECT_EQ(wallet.MoneyGold(), before + 5 * factor) << "paid once";
        // Two seconds for the closing to finish before the next round opens the same window again.
        for (int frame = 0; frame < 40; ++frame) Step(0.05f);
    }
}

TEST_F(WelcomeBackWindowTest, ASkippedAdvertOrAnUntouchedRoulettePaysNothing) {
    const double before = wallet.MoneyRb();
    // The outcome is set before the click, which plays the advert. Being skipped, it leaves no
    // factor behind, sets the roulette spinning again, and the continue click then pays nothing.
    adverts.first.outcome = Outcome::Skipped;
    Window().Open(Currency::Rb, 1);
    Window().ButtonDoubleClick();
    EXPECT_TRUE(Window().rouletteAnimator->Enabled()) << "it spins again";
    Window().ButtonContinueClick();
    EXPECT_EQ(wallet.MoneyRb(), before);
    for (int frame = 0; frame < 40; ++frame) Step(0.05f);

    // This time no advert is asked for at all; whatever factor the roulette happens to show must
    // not count.
    Window().Open(Currency::Rb, 1);
    Window().ButtonContinueClick();
    EXPECT_EQ(wallet.MoneyRb(), before);
    EXPECT_FALSE(Window().AllowCloseTopWindow());
}

}  // namespace
}  // namespace economy::testing
