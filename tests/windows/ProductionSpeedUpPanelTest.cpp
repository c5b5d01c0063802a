// The production speed-up panel opened from the main screen's button, over the scripted advert services: the stock
// as a bar and a time and the refill price follow the stock every frame, the refill asks before it charges, the
// advert adds half an hour only when watched to the end, and without a service the advert button says adverts are
// unavailable and takes no taps.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/TextFormat.h"
#include "economy/advert/AdvertManager.h"
#include "engine/form/ThemedControls.h"
#include "factory/ProductionSpeedUpManager.h"
#include "tests/support/ScriptedAdvertProvider.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/EntityInfoWindowController.h"
#include "windows/HudWindows.h"
#include "windows/MEMessageProductionSpeedUpController.h"
#include "windows/ProductionSpeedUpAdButton.h"
#include "windows/hud/ProductionSpeedUpUIButtonController.h"

namespace windows::testing {
namespace {

using Manager = ProductionSpeedUpManager;
using Outcome = joinery::testing::ScriptedAdvertProvider::FirstOutcome;

// The fixture builds the info window and the main screen's parts over an advert provider whose
// outcome a test can choose. Open taps the speed-up button and returns the panel, or null if any
// step fails. The tests write the stock straight into gameData, run frames so the panel picks it
// up, then tap the refill or the advert and compare stock, wallet and widgets. A derived fixture
// runs the same setup with no provider.
class ProductionSpeedUpPanelTest : public GameWindowsFixture {
protected:
    explicit ProductionSpeedUpPanelTest(bool withAdverts = true) {
        // The provider is bound before Init, so the advert manager starts with it in place.
        // Without adverts, binding stays empty.
        if (withAdverts) binding.emplace(AdvertProvider::Use(adverts.provider));
        AdvertManager::Instance().Init();
        info = EntityInfoWindowController::Build(theme, *canvas);
        HudWindows::Register();
        HudWindows::Build(theme, *canvas, *hub);
        Frames(2);
    }
    // The panel as the main screen's button opens it.
    MEMessageProductionSpeedUpController* Open() {
        ProductionSpeedUpUIButtonController* button = ProductionSpeedUpUIButtonController::Instance();
        if (!button) return nullptr;
        // Process brings the button's visibility up to date, so the tap does not depend on a frame
        // having run since the test changed the game data.
        button->Process();
        if (!probe->Tap(button->GetGameObject())) return nullptr;
        Frames();
        // The info window can hold other content, for which the cast gives null. Callers therefore
        // assert on the result before using the panel.
        return info && info->IsActive()
                   ? dynamic_cast<MEMessageProductionSpeedUpController*>(info->GetCurrentContentController())
                   : nullptr;
    }
    // Unlike a check of the object's own flag, a part inside a hidden parent counts as not shown.
    // Null counts as not shown too.
    static bool Shown(const engine::Component* part) { return part && part->GetGameObject().ActiveInHierarchy(); }
    static bool Shown(const engine::GameObject* part) { return part && part->ActiveInHierarchy(); }
    // A closed dialog gives an empty string, so text left over from an earlier message cannot
    // satisfy a check.
    std::string Message() const { return dialog->IsActive() ? dialog->messageText->GetText() : std::string(); }

    joinery::testing::ScriptedAdvertProvider adverts;
    // Declared after adverts, so it is destroyed first, while the provider it was made from still
    // exists.
    std::optional<AdvertProvider::Binding> binding;
    EntityInfoWindowController* info = nullptr;
};

TEST_F(ProductionSpeedUpPanelTest, TheButtonShowsOutsideTheTutorialAndOpensThePanelThatFollowsTheStock) {
    ProductionSpeedUpUIButtonController* button = ProductionSpeedUpUIButtonController::Instance();
    ASSERT_NE(button, nullptr);
    gameData->isEducationActive = true;
    button->Process();
    EXPECT_FALSE(button->GetGameObject().ActiveSelf()) << "hidden while the tutorial runs";
    gameData->isEducationActive = false;

    gameData->productionSpeedUpTime = 3600.0f;
    MEMessageProductionSpeedUpController* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->titleTextLocal->GetText(), LangManager::Translate(Manager::TITLE_LABEL));
    EXPECT_EQ(panel->descriptionText->GetText(), LangManager::Translate(Manager::DESCRIPTION_LABEL));
    EXPECT_NE(panel->advertRewardText->GetText().find("30"), std::string::npos);
    EXPECT_FALSE(Shown(panel->buyRUBButton.Get())) << "the entry's own buy buttons stay hidden";
    EXPECT_FALSE(Shown(panel->buyGoldButtonBig.Get()));
    ASSERT_TRUE(Shown(panel->buyRbButton.Get()));

    // Every frame reads the stock afresh: an hour, then a full stock, then two hours.
    const struct {
        float stock;
        const char* price;
        bool refillable;
    } cases[] = {{3600.0f, "8", true}, {Manager::MAX_TIME, "10", false}, {7200.0f, "5", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stock);
        gameData->productionSpeedUpTime = c.stock;
        Frames(2);
        EXPECT_EQ(panel->priceRbText->GetText(), c.price);
        EXPECT_EQ(panel->buyRbButton->IsInteractable(), c.refillable) << "a full stock has nothing to fill";
        EXPECT_FLOAT_EQ(engine::form::ThemedControls::Progress(*panel->timeProgressbarFillImage),
                        c.stock / Manager::MAX_TIME);
        // The text shows whole seconds, so the fraction of the stock is cut before formatting.
        EXPECT_EQ(panel->timeProgressbarText->GetText(),
                  UIManager::Int2TimeStrWithNoDays(static_cast<std::int32_t>(c.stock), true));
    }
}

TEST_F(ProductionSpeedUpPanelTest, TheRefillAsksFirstAndChargesThePriceShownOrShowsTheAddMoneyDialog) {
    gameData->productionSpeedUpTime = 3600.0f;
    wallet().SetMoneyRb(20.0);
    MEMessageProductionSpeedUpController* panel = Open();
    ASSERT_NE(panel, nullptr);

    ASSERT_TRUE(probe->Tap(panel->buyRbButton->GetGameObject()));
    Frames();
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_NE(Message().find(LangManager::Translate(Manager::TITLE_LABEL)), std::string::npos) << Message();
    // The first tap only asks. The price leaves the wallet after the dialog's left button is
    // tapped.
    EXPECT_DOUBLE_EQ(wallet().MoneyRb(), 20.0) << "nothing before the yes";
    ASSERT_TRUE(probe->Tap(dialog->leftButton->GetGameObject()));
    Frames();
    // An hour in stock costs 8 to fill up, so 20 - 8 = 12 remain.
    EXPECT_DOUBLE_EQ(wallet().MoneyRb(), 12.0);
    EXPECT_FLOAT_EQ(Manager::GetSpeedUpTime(), Manager::MAX_TIME);

    gameData->productionSpeedUpTime = 0.0f;
    wallet().SetMoneyRb(3.0);
    // The panel is still open from the first refill, and these frames let it take in the emptied
    // stock before the next tap.
    Frames(2);
    ASSERT_TRUE(probe->Tap(panel->buyRbButton->GetGameObject()));
    Frames();
    // With too little money the tap leads to the shortage message in place of the question, and
    // both wallet and stock stay as they were.
    EXPECT_EQ(Message(), TextFormat::Format(LangManager::Translate(Manager::NOT_ENOUGH_RB_LABEL),
                                            DurationExtensions::ToDescription(Currency::Rb)));
    EXPECT_DOUBLE_EQ(wallet().MoneyRb(), 3.0);
    EXPECT_FLOAT_EQ(Manager::GetSpeedUpTime(), 0.0f);
}

TEST_F(ProductionSpeedUpPanelTest, TheAdvertAddsHalfAnHourOnlyWhenWatchedToTheEnd) {
    MEMessageProductionSpeedUpController* panel = Open();
    ASSERT_NE(panel, nullptr);
    ProductionSpeedUpAdButton& advert = *panel->productionSpeedUpAdButton;
    const struct {
        const char* name;
        Outcome outcome;
        float stock;
        float after;
        // Only a completed advert adds 1800 seconds and starts the cool-down. Near the cap, 13000
        // + 1800 = 14800 is cut to MAX_TIME. The other outcomes leave 600 as it was and let the
        // player try again at once.
        bool coolDown;
    } cases[] = {
        {"finished", Outcome::Completed, 0.0f, 1800.0f, true},
        {"finished near the cap", Outcome::Completed, 13000.0f, Manager::MAX_TIME, true},
        {"skipped", Outcome::Skipped, 600.0f, 600.0f, false},
        {"ended unknown", Outcome::Unknown, 600.0f, 600.0f, false},
        {"failed to show", Outcome::ShowFailure, 600.0f, 600.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A completed case leaves a cool-down behind, which would keep the button disabled in the
        // next one. It is cleared before the frame that refreshes the button.
        AdvertManager::ResetAdvertLastTime();
        gameData->productionSpeedUpTime = c.stock;
        adverts.first.outcome = c.outcome;
        Frames();
        ASSERT_TRUE(advert.adButton->IsInteractable());
        EXPECT_TRUE(Shown(advert.rewardText.Get()));
        EXPECT_FALSE(Shown(advert.preloaderGO.Get()));
        // The list of shown adverts grows over all the cases, so the count before the tap is kept
        // to prove that one tap shows exactly one advert.
        const std::size_t shown = adverts.first.shown.size();
        ASSERT_TRUE(probe->Tap(advert.GetGameObject()));
        Frames();
        EXPECT_EQ(adverts.first.shown.size(), shown + 1);
        EXPECT_FLOAT_EQ(Manager::GetSpeedUpTime(), c.after);
        // CheckShowLastTime is true when another advert may be shown, so its negation means that
        // the cool-down is running.
        EXPECT_EQ(!AdvertManager::CheckShowLastTime(), c.coolDown);
        // Within the cool-down the button greys and waits.
        EXPECT_EQ(advert.adButton->IsInteractable(), !c.coolDown);
        EXPECT_EQ(Shown(advert.preloaderGO.Get()), c.coolDown);
    }
    // The preloader is hidden after the last case, but its text can still be read. With a service
    // present it is the loading label, not the unavailable one.
    EXPECT_EQ(advert.preloaderText->GetText(), LangManager::Translate(AdvertManager::LOADING_LABEL));
}

// Passes false to the base fixture, so AdvertManager is initialised with no provider bound by the
// test.
class ProductionSpeedUpPanelWithoutAdvertsTest : public ProductionSpeedUpPanelTest {
protected:
    ProductionSpeedUpPanelWithoutAdvertsTest() : ProductionSpeedUpPanelTest(false) {}
};

TEST_F(ProductionSpeedUpPanelWithoutAdvertsTest, TheAdvertButtonSaysAdvertsAreUnavailableAndTheRefillStillWorks) {
    gameData->productionSpeedUpTime = 600.0f;
    wallet().SetMoneyRb(20.0);
    MEMessageProductionSpeedUpController* panel = Open();
    ASSERT_NE(panel, nullptr);
    Frames();
    ProductionSpeedUpAdButton& advert = *panel->productionSpeedUpAdButton;
    EXPECT_TRUE(Shown(&advert));
    EXPECT_FALSE(advert.adButton->IsInteractable());
    EXPECT_FALSE(Shown(advert.rewardText.Get()));
    ASSERT_TRUE(Shown(advert.preloaderGO.Get()));
    EXPECT_EQ(advert.preloaderText->GetText(), LangManager::Translate(AdvertManager::UNAVAILABLE_LABEL));
    // The tap's result is ignored because the button is disabled. What matters is that the stock
    // stays at 600 afterwards.
    probe->Tap(advert.GetGameObject());
    Frames();
    EXPECT_FLOAT_EQ(Manager::GetSpeedUpTime(), 600.0f);

    // The refill does not depend on adverts, so it has to work in the same panel while the advert
    // button is out of use.
    ASSERT_TRUE(probe->Tap(panel->buyRbButton->GetGameObject()));
    Frames();
    ASSERT_TRUE(probe->Tap(dialog->leftButton->GetGameObject()));
    Frames();
    EXPECT_FLOAT_EQ(Manager::GetSpeedUpTime(), Manager::MAX_TIME);
    // With 600 seconds in stock the refill costs 10, against 8 at an hour, so 20 - 10 = 10 remain.
    EXPECT_DOUBLE_EQ(wallet().MoneyRb(), 10.0);
}

}  // namespace
}  // namespace windows::testing
