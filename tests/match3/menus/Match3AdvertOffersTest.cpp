// The match-3 menus' three advert offers (the win menu's x2, the pre-failed menu's continue, the shop's booster):
// hidden where no advert service is; over the scripted service an offer waits while no advert is ready and follows
// at its next poll, a failed or skipped advert pays nothing and says why, and a finished one pays once.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/lang/LangManager.h"
#include "core/tick/ThreadManager.h"
#include "core/tick/TimerController.h"
#include "economy/advert/AdvertManager.h"
#include "economy/advert/AdvertOutcome.h"
#include "tests/match3/menus/Match3MenusFixture.h"
#include "tests/support/ScriptedAdvertProvider.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"

namespace joinery::testing {
namespace {

using Outcome = ScriptedAdvertProvider::FirstOutcome;

// Drives three different menus through one table: an offer's row holds a menu, a button id and two
// member functions, one that opens the menu in a state where its offer applies and one that tells
// whether the reward arrived exactly once. A case runs in a fixed order: create the services, open
// the menu, press the button, ask whether it paid, then rebuild the world. The scripted provider
// is a fixture member and outlives those rebuilds, so its recorded state has to be put back by
// hand between cases.
class Match3AdvertOffersTest : public Match3MenusFixture {
protected:
    struct Offer {
        const char* name;
        std::string_view menu;
        const char* button;
        // Opens the menu over a running level.
        void (Match3AdvertOffersTest::*open)();
        // Whether the advert paid, once.
        bool (Match3AdvertOffersTest::*paid)();
    };

    // The services the adverts need, again after every new world.
    void Services() {
        // These objects go with the world, so a case that follows a rebuild has to call this again
        // before it opens a menu. Init comes after the advert type is set, and the type chosen is
        // the one whose callback the test later raises through unityAds.
        engine::GameObject& services = engine::GameObject::Create("Services");
        services.AddComponent<TimerController>();
        services.AddComponent<ThreadManager>();
        services.AddComponent<RemoteConfigManager>().SetAdvertType(static_cast<std::int32_t>(AdvertManager::AdType::UnityAds));
        UiWindows::Register(theme);
        dialog = InfoActionDialogController::Build(theme, *canvas);
        AdvertManager::Instance().Init();
        Step(0.1f);
    }
    // Empty when no dialog was built or it is closed, so a text left in a hidden dialog is not
    // taken for a message.
    std::string Message() const { return dialog && dialog->IsActive() ? dialog->messageText->GetText() : std::string(); }
    engine::UIButton& Button(const Offer& offer) { return *PartOf(offer.menu, offer.button).GetComponent<engine::UIButton>(); }

    // The order matters: the wallet is noted before the win is rewarded and the reward after it,
    // which gives WinPaidTwice both figures it compares with. The assertion at the end leaves just
    // this function, so the caller checks again that the menu is shown.
    void OpenWin() {
        LevelManager& runner = Run(50);
        runner.stars = 1;
        rub = Wallet().MoneyRUB();
        Match3RewardManager::Instance().RewardPlayer(50, 1);
        reward = Match3RewardManager::Instance().LastRewardAg();
        ASSERT_TRUE(AnimationManager::ShowMenu(AnimationManager::MENU_COMPLETE));
    }
    // The win's own reward plus the advert's equal share. With 500 in the wallet before the win
    // and a reward of 100, the wallet must stand at 700, and the full reward, in the manager and
    // as the menu's text, at 200. Paying the advert twice would give 800 and fail.
    bool WinPaidTwice() {
        return Wallet().MoneyRUB() == rub + 2.0 * reward && Match3RewardManager::Instance().FullRewardAg() == 2 * reward &&
               PartOf(AnimationManager::MENU_COMPLETE, "rewardAg").GetComponent<engine::Text>()->GetText() ==
                   Singleton::Int2Str(2 * reward, true);
    }
    // Sets the limit to 0 instead of playing the moves out; the check then finds the level lost
    // and offers the continue.
    void OpenPreFailed() {
        LevelManager& runner = Run(1);
        runner.SetLimit(0);
        runner.CheckWinLose();
    }
    // The limit stood at 0 when the menu opened, so equality with the extra moves shows they were
    // added a single time.
    bool PreFailedContinued() {
        const LevelManager* runner = LevelManager::Instance();
        return runner->gameStatus() == Match3GameState::Playing && runner->Limit() == LevelManager::EXTRA_FAILED_MOVES &&
               !Shown(AnimationManager::PRE_FAILED);
    }
    // A new world has no bombs in stock, so activating the icon opens the shop instead of arming
    // the booster.
    void OpenShop() {
        Run(1);
        auto& icon = engine::GameObject::Create("BoostBomb").AddComponent<BoostIcon>();
        icon.type = BoostType::Bomb;
        icon.ActivateBoost();
    }
    // The stock was empty before, so the count must equal the first pack's exactly; two payments
    // would leave twice as many.
    bool ShopGaveTheBooster() {
        return Match3DataManager::CountBoost(BoostType::Bomb) == Match3Purchase::Pack(0).count &&
               !Shown(AnimationManager::BOOST_SHOP);
    }

    static constexpr Offer Offers[] = {
        {"x2", AnimationManager::MENU_COMPLETE, "advertX2", &Match3AdvertOffersTest::OpenWin,
         &Match3AdvertOffersTest::WinPaidTwice},
        {"continue", AnimationManager::PRE_FAILED, "advertContinue", &Match3AdvertOffersTest::OpenPreFailed,
         &Match3AdvertOffersTest::PreFailedContinued},
        {"booster", AnimationManager::BOOST_SHOP, "advertBuy", &Match3AdvertOffersTest::OpenShop,
         &Match3AdvertOffersTest::ShopGaveTheBooster},
    };

    ScriptedAdvertProvider adverts;
    // Optional, so the test without an advert service can leave it empty and the other can release
    // and take it around a rebuild. Being declared after the provider, it is also destroyed before
    // it.
    std::optional<AdvertProvider::Binding> binding;
    InfoActionDialogController* dialog = nullptr;
    double rub = 0.0;
    std::int32_t reward = 0;
};

TEST_F(Match3AdvertOffersTest, NoOfferShowsWhereNoAdvertServiceIs) {
    for (const Offer& offer : Offers) {
        SCOPED_TRACE(offer.name);
        Services();
        (this->*offer.open)();
        Idle(0.5f);
        ASSERT_TRUE(Shown(offer.menu));
        // Without a service the button is switched off altogether; with one that has no advert
        // ready it is shown but cannot be pressed, as the next test checks.
        EXPECT_FALSE(PartOf(offer.menu, offer.button).ActiveSelf());
        Rebuild();
    }
}

TEST_F(Match3AdvertOffersTest, AnOfferWaitsForAnAdvertAndPaysOnlyAFinishedOneOnce) {
    // Bound before Services runs, so that the advert manager's Init already finds the scripted
    // provider.
    binding.emplace(AdvertProvider::Use(adverts.provider));
    // Crossed with the three offers, this gives nine cases. A null message marks the outcome that
    // pays, for which the dialog is not checked.
    const struct {
        Outcome outcome;
        const char* message;
        bool pays;
    } results[] = {{Outcome::ShowFailure, "LBLY0448", false},
                   {Outcome::Skipped, AdvertOutcome::SKIPPED_LABEL.data(), false},
                   {Outcome::Completed, nullptr, true}};
    for (const Offer& offer : Offers)
        for (const auto& result : results) {
            SCOPED_TRACE(std::string(offer.name) + " " + (result.message ? result.message : "finished"));
            // The provider survives the rebuild, so its readiness is set back before the services
            // start.
            adverts.SetFirstReady(false);
            Services();
            (this->*offer.open)();
            Idle(0.5f);
            ASSERT_TRUE(Shown(offer.menu));
            engine::UIButton& button = Button(offer);
            ASSERT_TRUE(button.GetGameObject().ActiveSelf());
            EXPECT_FALSE(button.Interactable()) << "no advert has loaded yet";

            // The advert loads; the offer follows at its next poll, a fifth of a second later at most.
            AdvertManager::Instance().unityAds.OnAdLoaded(AdvertManager::RewardedAdvertName);
            // Together 0.25 seconds, just past the 0.2 second poll, so one poll is sure to fall
            // after the load.
            Step(0.1f);
            Step(0.15f);
            ASSERT_TRUE(button.Interactable());

            // Set before the press, because the press shows the advert and the outcome decides how
            // that showing ends.
            adverts.first.outcome = result.outcome;
            button.OnClick().Invoke();
            Step(0.1f);
            EXPECT_EQ(adverts.first.shown.size(), 1u);
            EXPECT_EQ((this->*offer.paid)(), result.pays);
            if (result.message) {
                EXPECT_EQ(Message(), LangManager::Translate(result.message));
            } else {
                // Paid once: the offer is gone, and a second press (were it reached) shows no advert.
                EXPECT_FALSE(button.GetGameObject().ActiveInHierarchy() && button.Interactable());
                // Raises the click event directly, so the handler runs even though the button is
                // hidden or disabled. The count of shown adverts staying at 1 then proves that the
                // handler itself refuses a second go.
                button.OnClick().Invoke();
                Step(0.1f);
                EXPECT_EQ(adverts.first.shown.size(), 1u);
                EXPECT_TRUE((this->*offer.paid)()) << "paid once only";
            }
            // The list of shown adverts lives on in the provider, and the next case again expects
            // exactly one entry. The binding is let go before the world is replaced and taken
            // again after it, in time for the next Services call.
            adverts.first.shown.clear();
            binding.reset();
            Rebuild();
            binding.emplace(AdvertProvider::Use(adverts.provider));
        }
}

}  // namespace
}  // namespace joinery::testing
