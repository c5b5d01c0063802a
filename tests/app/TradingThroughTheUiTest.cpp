// The trading screen played from the main screen on the real scenes, from the furnished workshop's save: Trading
// on the main screen stops the factory, an order comes and is filled by dragging pieces as a player does, and the
// way out goes through the exit window; the factory runs again and the wallet holds the visit's coins and one more
// experience point. A first visit plays its lesson through, which never returns after a restart.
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
#include "trading/rules/TradingItemStateProduct.h"
#include "trading/views/TradingEdu.h"
#include "trading/views/TradingEduMessage.h"
#include "trading/views/TradingEduSteps.h"
#include "trading/views/TradingExitWindowController.h"
#include "trading/views/TradingItemSlotView.h"
#include "trading/views/TradingRewardView.h"
#include "trading/views/TradingItemView.h"
#include "trading/views/TradingStartProductionButtonController.h"

namespace joinery::testing {
namespace {

// An order comes within the generator's longest wait for one.
constexpr int OrderWaitSeconds = 30;

// JOINERY_FIXTURE_DIR wins over the folder compiled in. A variable that is set but empty counts as
// unset, because the second test reads its first character.
std::filesystem::path FixtureFolder() {
    if (const char* dir = std::getenv("JOINERY_FIXTURE_DIR"); dir && *dir) return dir;
    return JOINERY_APP_FIXTURE_DIR;
}

// Helpers that use ASSERT return void, and a fatal failure leaves only the helper itself. Callers
// therefore wrap them in ASSERT_NO_FATAL_FAILURE, or the test would play on from a half-made
// state.
class TradingThroughTheUiTest : public PlayedFactoryFixture {
protected:
    // Must run before Start, so that the game finds the save in its data folder when it loads. The
    // copy does not overwrite: a file of the same name already in the target makes it throw.
    void FurnishWorkshop() {
        const std::filesystem::path save = FixtureFolder() / "save";
        ASSERT_TRUE(std::filesystem::is_directory(save)) << "no furnished workshop in " << FixtureFolder();
        std::filesystem::copy(save, engine::DataFolder::Path() / "save", std::filesystem::copy_options::recursive);
    }
    static TradingGameManager& Trading() { return *TradingGameManager::Instance(); }

    // Frames until the condition holds or the seconds of frame time run out.
    template <class Condition>
    bool WaitFor(Condition condition, int seconds) {
        // The time limit is counted in frames of the headless backend's fixed length, not on the
        // wall clock, so a slow machine gets as many frames as a fast one. A fraction of a frame
        // is cut off.
        const int frames = static_cast<int>(seconds / engine::HeadlessBackend::DefaultFrameDelta);
        // The condition is tested before each frame, so one that already holds costs no frame. It
        // is asked once more after the loop, which lets the last frame count, so it has to be free
        // of side effects.
        for (int i = 0; i < frames && !condition(); ++i) Frames(1);
        return condition();
    }
    // Null while no order stands on the screen, which is what lets it serve as a wait condition.
    // Ask again after an order is filled, since the front one may then be another.
    static TradingItemStateOrder* FirstOrder() {
        auto orders = Trading().FindTradingItemStates<TradingItemStateOrder>();
        return orders.empty() ? nullptr : orders.front();
    }
    // The furnished workshop has unlocked no product yet; the first one, which the trading data trades, is.
    void StartTradingFirstProduct() {
        ASSERT_NO_FATAL_FAILURE(FurnishWorkshop());
        ASSERT_NO_FATAL_FAILURE(Start(false));
        const auto products = OrderItemRepository::Instance()->GetProductList(OrderItemRepository::OrderFilter::Normal);
        ASSERT_FALSE(products.empty());
        // The unlock comes after Start, on the loaded game, and before the tap into trading, so
        // the visit begins with a product to trade.
        ResearchDataManager::UnlockProduct(products.front()->itemId);
        Settle();
    }
    void EnterWithAnOrder() {
        ASSERT_NO_FATAL_FAILURE(StartTradingFirstProduct());
        // This visit is past the first one's lesson.
        GameDataManager::Instance()->isTradingEduDone = true;
        AuditButtons();
        // The flag above has to be set before this tap; with it unset, entering starts the lesson,
        // as the first-visit test shows.
        ASSERT_TRUE(TapChecked(Hub().tradingGameButton->GetGameObject()));
        ASSERT_TRUE(Trading().tradingUI->ActiveInHierarchy());
        ASSERT_TRUE(WaitFor([] { return FirstOrder() != nullptr; }, OrderWaitSeconds)) << "no order came";
        Settle();
    }

    // An object without a screen rectangle is not reported here: the centre of a default Rect
    // comes back, and the check after the drag has to notice. A rectangle at x 100 with width 40
    // gives x 120.
    static engine::Vector2 Centre(const engine::GameObject& object) {
        const engine::Rect rect = engine::UiProbe::ScreenRect(object).value_or(engine::Rect{});
        return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
    }
    // A held piece shows lifted above the finger, so a player aims the piece: the finger ends that far below.
    void DragOnto(const engine::GameObject& piece, const engine::GameObject& target) {
        // The offset is in canvas units and the probe works in screen pixels, hence the canvas
        // scale. Screen y grows downwards, so adding the lift puts the finger lower: with an
        // offset of 80 and a scale of 1.5, say, a target at y 300 needs the finger at 420.
        const float lift = QuorGames::DragAndDrop::DragDropObject::DRAG_OFFSET_Y * Trading().mainCanvas->ScaleFactor();
        const engine::Vector2 to = Centre(target);
        probe->Drag(Centre(piece), {to.x, to.y + lift}, 8);
        // The drop is given two frames to take effect before the caller looks at the result.
        Frames(2);
    }
    template <class Step>
    static bool Current() {
        return TradingEdu::IsCurrentStep<Step>(true);
    }
    // A tap where no control is: the screen's bottom-right corner.
    void TapNowhere() {
        // Start and end are the same point, so this drag moves nothing and acts as a tap. The 4
        // pixels keep it inside the screen: on 1920 by 1080 it lands at 1916, 1076.
        probe->Drag({static_cast<float>(ScreenSize.width) - 4.0f, static_cast<float>(ScreenSize.height) - 4.0f},
                    {static_cast<float>(ScreenSize.width) - 4.0f, static_cast<float>(ScreenSize.height) - 4.0f}, 1);
        Frames(2);
    }
    // The slot interface is not itself a component, so the cast goes across to the object's other
    // base. The slot must be non-null and implemented by a component, as the result is used at
    // once.
    static engine::GameObject& ObjectOf(ITradingItemSlot* slot) {
        return dynamic_cast<engine::Component*>(slot)->GetGameObject();
    }
    // Passes null through, for a missing state as well as for a state with no view or another kind
    // of view. Lookup results can thus go straight in, and one check on the view covers them all.
    static TradingItemView* ViewOf(const TradingItemState* state) {
        return state ? dynamic_cast<TradingItemView*>(state->TradingItemView()) : nullptr;
    }
    // A ready piece of the product, on a machine or a subproduct place, that no order took yet.
    static TradingItemStateProduct* ReadyPiece(const TradingItemProduct* product) {
        // Products are matched by address, so the pointer has to come from the game's own data,
        // not from a copy. A state without a view is passed over, because there would be nothing
        // to drag.
        for (TradingItemStateProduct* state : Trading().FindTradingItemStates<TradingItemStateProduct>())
            if (state->GetTradingItemProduct() == product && ViewOf(state) &&
                state->ProductState() == TradingItemStateProduct::TradingProductState::Ready)
                return state;
        return nullptr;
    }
    // A free open store place on the screen.
    static engine::GameObject* FreeStore() {
        // The array holds slots of several kinds, and an entry that is no slot view casts to null
        // and is skipped. Busy, blocked and hidden places are left out, as a piece could not be
        // dropped there by a player.
        for (const auto& kept : Trading().slotArray) {
            auto* slot = dynamic_cast<TradingItemSlotView*>(kept.Get());
            if (slot && slot->Kind() == TradingSlotKind::Store && !slot->IsBusy() && !slot->IsBlocked() &&
                slot->GetGameObject().ActiveInHierarchy())
                return &slot->GetGameObject();
        }
        return nullptr;
    }
    // One line of the order delivered as a player does it: start the product, carry it to the store, put each tool
    // and the pack on it there, then carry it onto the order card.
    void DeliverLine(TradingItemStateOrder& order, const TradingOrderLine& line) {
        const TradingItemProduct* product = line->tradingItemProduct.get();
        // A ready piece already lying there is used up first; production starts only when there is
        // none.
        if (!ReadyPiece(product)) {
            TradingStartProductionButtonController* start = nullptr;
            for (const auto& button : Trading().startProductionButtonActiveList)
                if (button.Get() && button.Get()->BoundProduct() == product)
                    start = dynamic_cast<TradingStartProductionButtonController*>(button.Get());
            ASSERT_TRUE(start) << "no start button for the order's product";
            ASSERT_TRUE(TapChecked(start->GetGameObject()));
            ASSERT_TRUE(WaitFor([product] { return ReadyPiece(product) != nullptr; }, 60)) << "the product never got ready";
        }
        // Looked up afresh, because the piece may have come into being only during the wait above.
        TradingItemStateProduct* piece = ReadyPiece(product);
        // A subproduct skips the store and gets its tools where it lies; any other piece has to be
        // moved off its machine first.
        if (!piece->IsSubproduct()) {
            engine::GameObject* store = FreeStore();
            ASSERT_TRUE(store) << "no free store place";
            DragOnto(ViewOf(piece)->GetGameObject(), *store);
            // Checks the very slot aimed at, so a missed drop fails here and not later as a tool
            // that seems to do nothing.
            ASSERT_EQ(ViewOf(piece)->Slot(), store->GetComponent<TradingItemSlotView>()) << "the store did not take it";
        }
        // A copy, so that adding the pack leaves the order line as it was. The pack goes last, and
        // only on a piece not yet ready: a line with two tools then takes three drags.
        std::vector<TradingToolType> tools = line->toolTypes;
        if (!piece->IsReadyForOrder()) tools.push_back(TradingToolType::Pack);
        for (TradingToolType type : tools) {
            TradingItemView* tool = ViewOf(Trading().FindTradingItemStateTool(type));
            ASSERT_TRUE(tool) << "no tool of kind " << static_cast<int>(type);
            DragOnto(tool->GetGameObject(), ViewOf(piece)->GetGameObject());
        }
        ASSERT_TRUE(WaitFor([piece] { return piece->IsReadyForOrder(); }, 10)) << "the piece is not ready for the order";
        // Counted right before the drop, since a delivered line leaves the list: with 3 lines
        // before, 2 must remain, and 2 + 1 equals 3. The last line passes as 0 + 1 equals 1.
        const std::size_t linesBefore = order.ProductList().size();
        DragOnto(ViewOf(piece)->GetGameObject(), ViewOf(&order)->GetGameObject());
        EXPECT_EQ(order.ProductList().size() + 1, linesBefore) << "the order took nothing";
    }
};

TEST_F(TradingThroughTheUiTest, AVisitFromTheMainScreenIsBookedOnTheWayOut) {
    ASSERT_NO_FATAL_FAILURE(EnterWithAnOrder());
    // Both values are read before any delivery, so the checks at the end measure this visit alone.
    const double coinsBefore = Wallet().MoneyRUB();
    const int experienceBefore = Wallet().Experience();
    EXPECT_TRUE(Timer::Instance()->isStoped) << "the factory's tick stops";
    AuditButtons();

    TradingItemStateOrder* order = FirstOrder();
    // Has to be a copy: each delivery shortens the order's own list, which would break a loop
    // running over it.
    const std::vector<TradingOrderLine> lines = order->ProductList();
    for (const TradingOrderLine& line : lines) ASSERT_NO_FATAL_FAILURE(DeliverLine(*order, line));
    // A filled order leaves its coin; a tap collects it.
    ASSERT_TRUE(WaitFor([] { return !Trading().tradingRewardViewList.empty(); }, 5)) << "the filled order left no coin";
    ASSERT_TRUE(TapChecked(Trading().tradingRewardViewList.front()->GetGameObject()));
    // The payment may arrive some frames after the tap, so the amount is read only once it is
    // above zero.
    ASSERT_TRUE(WaitFor([] { return Trading().RewardAmount() > 0; }, 5)) << "the coin paid nothing";
    const int coins = Trading().RewardAmount();

    // The exit button only opens the window and pauses trading; the visit ends with the second
    // tap, on the window's own button.
    ASSERT_TRUE(TapChecked(Part(*Trading().tradingUI->GetComponent<engine::form::Form>(), "exit")));
    TradingExitWindowController* window = TradingExitWindowController::Instance();
    ASSERT_TRUE(window && TradingGameManager::Pause);
    ASSERT_TRUE(TapChecked(*window->exitButton));
    Settle();
    Frames(120);
    EXPECT_FALSE(Trading().tradingUI->ActiveInHierarchy());
    EXPECT_FALSE(Timer::Instance()->isStoped) << "the factory runs again";
    // The coins reach the wallet with the way out: 100 before and a reward of 12 must give 112.
    EXPECT_DOUBLE_EQ(Wallet().MoneyRUB(), coinsBefore + coins);
    EXPECT_EQ(Wallet().Experience(), experienceBefore + 1);
    // The names are joined into one string so that a failure lists every such button at once.
    std::string unbound;
    for (const std::string& button : UnboundButtons()) unbound += " " + button;
    EXPECT_TRUE(unbound.empty()) << "showing and doing nothing:" << unbound;
}

// The lesson moves on only by the action its current step waits for, so each input is followed by
// a check of the step reached. A check that fails stops the test at the step that went wrong.
TEST_F(TradingThroughTheUiTest, AFirstVisitPlaysItsLessonThroughAndAfterARestartTheLessonDoesNotReturn) {
    ASSERT_NO_FATAL_FAILURE(StartTradingFirstProduct());
    ASSERT_FALSE(GameDataManager::Instance()->isTradingEduDone) << "the workshop's save has had no visit yet";
    ASSERT_TRUE(TapChecked(Hub().tradingGameButton->GetGameObject()));
    ASSERT_TRUE(WaitFor([] { return Current<TradingEduStep_FirstOrder>(); }, 2)) << "no lesson";
    TradingEduMessage& message = *TradingEduMessage::Instance();
    ASSERT_TRUE(message.IsShown());
    // The orders stand in the top row: the box hangs below its order, the arrow in a top corner.
    EXPECT_TRUE(message.shownArrow == TradingEduArrowPositionType::TopLeft ||
                message.shownArrow == TradingEduArrowPositionType::TopRight)
        << static_cast<int>(message.shownArrow);
    ASSERT_TRUE(TapChecked(*message.closeButton));
    ASSERT_TRUE(Current<TradingEduStep_Greeting>());
    TapNowhere();
    ASSERT_TRUE(Current<TradingEduStep_StartProduction>());

    // Order and product are remembered now, because the later steps find the piece by this product
    // and carry it to this order.
    TradingItemStateOrder* order = FirstOrder();
    ASSERT_TRUE(order);
    const TradingItemProduct* product = order->ProductList().front()->tradingItemProduct.get();
    ASSERT_FALSE(Trading().startProductionButtonActiveList.empty());
    // The front button is enough here, as the test unlocked a single product. Were it bound to
    // another one, the ReadyPiece lookup below would find nothing.
    auto* start = dynamic_cast<TradingStartProductionButtonController*>(Trading().startProductionButtonActiveList.front().Get());
    ASSERT_TRUE(start && TapChecked(start->GetGameObject()));
    ASSERT_TRUE(WaitFor([] { return Current<TradingEduStep_DragProductToStore>(); }, 4)) << "3 s of production";
    TradingItemStateProduct* piece = ReadyPiece(product);
    ASSERT_TRUE(piece);
    // The lesson's drag goes to this particular store place, not to whichever FreeStore would
    // find.
    ASSERT_NO_FATAL_FAILURE(DragOnto(ViewOf(piece)->GetGameObject(), ObjectOf(Trading().tradingItemSlotViewStore0.Get())));
    ASSERT_TRUE(Current<TradingEduStep_PackProduct>());
    ASSERT_NO_FATAL_FAILURE(DragOnto(ViewOf(Trading().FindTradingItemStateTool(TradingToolType::Pack))->GetGameObject(),
                                     ViewOf(piece)->GetGameObject()));
    ASSERT_TRUE(Current<TradingEduStep_MoveProductToOrder>());
    ASSERT_NO_FATAL_FAILURE(DragOnto(ViewOf(piece)->GetGameObject(), ViewOf(order)->GetGameObject()));
    // Both conditions are awaited together, because the next line takes the front of the reward
    // list and that must not be empty.
    ASSERT_TRUE(WaitFor([] { return Current<TradingEduStep_GetReward>() && !Trading().tradingRewardViewList.empty(); }, 2));
    ASSERT_TRUE(TapChecked(Trading().tradingRewardViewList.front()->GetGameObject()));
    ASSERT_TRUE(Current<TradingEduStep_SubproductOrder>()) << "the coin's tap ends only its own step";
    TapNowhere();
    ASSERT_TRUE(WaitFor([] { return Current<TradingEduStep_MoveSubproductToOrder>(); }, 4)) << "3 s for the subproduct";
    TradingItemStateProduct* subproduct = ReadyPiece(Trading().tradingItemProductSubproduct.get());
    // The order is asked for again: the one remembered above has been filled, and the subproduct
    // belongs to the order that came after it.
    ASSERT_TRUE(subproduct && FirstOrder());
    ASSERT_NO_FATAL_FAILURE(DragOnto(ViewOf(subproduct)->GetGameObject(), ViewOf(FirstOrder())->GetGameObject()));
    ASSERT_TRUE(WaitFor([] { return Current<TradingEduStep_YouAreReady>(); }, 2));
    TapNowhere();
    // The flag is already set by the last tap, before the player leaves the trading screen.
    EXPECT_TRUE(GameDataManager::Instance()->isTradingEduDone);
    EXPECT_FALSE(message.IsShown());

    ASSERT_TRUE(TapChecked(Part(*Trading().tradingUI->GetComponent<engine::form::Form>(), "exit")));
    ASSERT_TRUE(TapChecked(*TradingExitWindowController::Instance()->exitButton));
    Settle();
    EXPECT_FALSE(Timer::Instance()->isStoped) << "the factory runs again";
    std::string unbound;
    for (const std::string& button : UnboundButtons()) unbound += " " + button;
    EXPECT_TRUE(unbound.empty()) << "showing and doing nothing:" << unbound;

    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_TRUE(GameDataManager::Instance()->isTradingEduDone) << "kept in the save";
    // Everything is fetched through Instance again from here on; references taken before the
    // restart, such as the message, must not be used any more.
    ASSERT_TRUE(TapChecked(Hub().tradingGameButton->GetGameObject()));
    Settle();
    ASSERT_TRUE(Trading().tradingUI->ActiveInHierarchy());
    // No current step means that no lesson is running, though the screen was entered by the same
    // tap that started it the first time.
    EXPECT_EQ(TradingEdu::Instance()->CurrentEduStep(), nullptr);
    EXPECT_FALSE(TradingEduMessage::Instance()->IsShown());
}

}  // namespace
}  // namespace joinery::testing
