// The production speed-up played from the main screen over the scripted advert services: the button past the
// tutorial opens the panel, a watched advert adds half an hour, the Rb refill fills the stock to four hours after
// its confirmation, and the stock, saved with the game, outlasts a restart and drains with the clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "factory/ProductionSpeedUpManager.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "tests/support/ScriptedAdvertProvider.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/InfoActionDialogController.h"
#include "windows/MEMessageProductionSpeedUpController.h"
#include "windows/ProductionSpeedUpAdButton.h"
#include "windows/hud/ProductionSpeedUpUIButtonController.h"

namespace joinery::testing {
namespace {

using Manager = ProductionSpeedUpManager;

class ProductionSpeedUpThroughTheUiTest : public PlayedFactoryFixture {
protected:
    static ProductionSpeedUpUIButtonController& Button() { return *ProductionSpeedUpUIButtonController::Instance(); }
    static EntityInfoWindowController& Info() { return *EntityInfoWindowController::Instance(); }

    ScriptedAdvertProvider adverts;
    AdvertProvider::Binding advertBinding = AdvertProvider::Use(adverts.provider);
};

TEST_F(ProductionSpeedUpThroughTheUiTest, AnAdvertAndARefillFillTheStockWhichOutlastsARestartAndDrainsWithTheClock) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EXPECT_FALSE(Button().GetGameObject().ActiveInHierarchy()) << "hidden during the tutorial";
    EndTutorial();
    Wait(1.0);
    ASSERT_TRUE(Button().GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(Button().sticker->ActiveSelf());
    EXPECT_FALSE(Button().timerGO->ActiveSelf());

    ASSERT_TRUE(TapChecked(Button().GetGameObject()));
    ASSERT_TRUE(Info().IsActive());
    auto* panel = dynamic_cast<MEMessageProductionSpeedUpController*>(Info().GetCurrentContentController());
    ASSERT_NE(panel, nullptr);
    ProductionSpeedUpAdButton& advert = *panel->productionSpeedUpAdButton;
    Frames(10);
    ASSERT_TRUE(advert.adButton->IsInteractable());
    ASSERT_TRUE(TapChecked(advert.GetGameObject()));
    EXPECT_EQ(adverts.first.shown.size(), 1u);
    // The tick drains the stock as the frames after the tap run.
    EXPECT_NEAR(Manager::GetSpeedUpTime(), Manager::SPEED_UP_ADVERT_REWARD, 3.0);
    EXPECT_FALSE(advert.adButton->IsInteractable()) << "the cool-down runs";

    Wallet().SetMoneyRb(20.0);
    const std::int32_t price = Manager::PriceRbPercent();
    ASSERT_EQ(price, 9) << "an eighth of the stock is there";
    ASSERT_TRUE(TapChecked(panel->buyRbButton->GetGameObject()));
    InfoActionDialogController& dialog = *InfoActionDialogController::Instance();
    ASSERT_TRUE(dialog.IsActive());
    ASSERT_TRUE(TapChecked(dialog.leftButton->GetGameObject()));
    EXPECT_DOUBLE_EQ(Wallet().MoneyRb(), 20.0 - price);
    EXPECT_NEAR(Manager::GetSpeedUpTime(), Manager::MAX_TIME, 3.0);
    EXPECT_FALSE(panel->buyRbButton->IsInteractable()) << "nothing left to fill";
    ASSERT_TRUE(TapChecked(Part(Info(), "close")));
    EXPECT_FALSE(Info().IsActive());
    EXPECT_TRUE(Button().timerGO->ActiveSelf());
    AuditButtons();
    EXPECT_TRUE(UnboundButtons().empty()) << *UnboundButtons().begin();

    const float saved = Manager::GetSpeedUpTime();
    ASSERT_NO_FATAL_FAILURE(Restart());
    Wait(3600.0);
    EXPECT_NEAR(Manager::GetSpeedUpTime(), saved - 3600.0f, 5.0f);
    EXPECT_EQ(Button().timerText->GetText(),
              UIManager::Int2TimeStrWithNoDays(static_cast<std::int32_t>(std::lround(Manager::GetSpeedUpTime())),
                                               false));
}

}  // namespace
}  // namespace joinery::testing
