// The trading screen played from the main screen on the real scenes, from the furnished workshop's save: Trading
// on the main screen stops the factory, an order comes, and the way out goes through the exit window; the factory
// runs again and the wallet holds the visit's coins and one more experience point.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/tick/Timer.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "factory/ResearchDataManager.h"
#include "engine/form/Form.h"
#include "engine/prefs/DataFolder.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/UiProbe.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingItemStateOrder.h"
#include "trading/views/TradingExitWindowController.h"

namespace joinery::testing {
namespace {

// An order comes within the generator's longest wait for one.
constexpr int OrderWaitSeconds = 30;

std::filesystem::path FixtureFolder() {
    if (const char* dir = std::getenv("JOINERY_FIXTURE_DIR"); dir && *dir) return dir;
    return JOINERY_APP_FIXTURE_DIR;
}

class TradingThroughTheUiTest : public PlayedFactoryFixture {
protected:
    void FurnishWorkshop() {
        const std::filesystem::path save = FixtureFolder() / "save";
        ASSERT_TRUE(std::filesystem::is_directory(save)) << "no furnished workshop in " << FixtureFolder();
        std::filesystem::copy(save, engine::DataFolder::Path() / "save", std::filesystem::copy_options::recursive);
    }
    static TradingGameManager& Trading() { return *TradingGameManager::Instance(); }

    // Frames until the condition holds or the seconds of frame time run out.
    template <class Condition>
    bool WaitFor(Condition condition, int seconds) {
        const int frames = static_cast<int>(seconds / engine::HeadlessBackend::DefaultFrameDelta);
        for (int i = 0; i < frames && !condition(); ++i) Frames(1);
        return condition();
    }
    static TradingItemStateOrder* FirstOrder() {
        auto orders = Trading().FindTradingItemStates<TradingItemStateOrder>();
        return orders.empty() ? nullptr : orders.front();
    }
};

TEST_F(TradingThroughTheUiTest, AVisitFromTheMainScreenIsBookedOnTheWayOut) {
    ASSERT_NO_FATAL_FAILURE(FurnishWorkshop());
    ASSERT_NO_FATAL_FAILURE(Start(false));
    // The first visit's lesson is not built yet: the button shows once it counts as done. The furnished workshop
    // has unlocked no product yet; the first one, which the trading data trades, is.
    GameDataManager::Instance()->isTradingEduDone = true;
    const auto products = OrderItemRepository::Instance()->GetProductList(OrderItemRepository::OrderFilter::Normal);
    ASSERT_FALSE(products.empty());
    ResearchDataManager::UnlockProduct(products.front()->itemId);
    Settle();
    AuditButtons();
    const double coinsBefore = Wallet().MoneyRUB();
    const int experienceBefore = Wallet().Experience();

    ASSERT_TRUE(TapChecked(Hub().tradingGameButton->GetGameObject()));
    ASSERT_TRUE(Trading().tradingUI->ActiveInHierarchy());
    EXPECT_TRUE(Timer::Instance()->isStoped) << "the factory's tick stops";

    ASSERT_TRUE(WaitFor([] { return FirstOrder() != nullptr; }, OrderWaitSeconds)) << "no order came";
    AuditButtons();
    // Filling it by drags waits for the drop onto a place to land on the real screen.
    const int coins = Trading().RewardAmount();

    ASSERT_TRUE(TapChecked(Part(*Trading().tradingUI->GetComponent<engine::form::Form>(), "exit")));
    TradingExitWindowController* window = TradingExitWindowController::Instance();
    ASSERT_TRUE(window && TradingGameManager::Pause);
    ASSERT_TRUE(TapChecked(*window->exitButton));
    Settle();
    Frames(120);
    EXPECT_FALSE(Trading().tradingUI->ActiveInHierarchy());
    EXPECT_FALSE(Timer::Instance()->isStoped) << "the factory runs again";
    EXPECT_DOUBLE_EQ(Wallet().MoneyRUB(), coinsBefore + coins);
    EXPECT_EQ(Wallet().Experience(), experienceBefore + 1);
    std::string unbound;
    for (const std::string& button : UnboundButtons()) unbound += " " + button;
    EXPECT_TRUE(unbound.empty()) << "showing and doing nothing:" << unbound;
}

}  // namespace
}  // namespace joinery::testing
