// What a drop of each piece onto each kind of place does, with the screen's own views and slots: placed, handled or
// rejected, and what follows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "engine/widgets/UiImage.h"
#include "tests/trading/TradingTest.h"
#include "trading/views/TradingItemSlotViews.h"
#include "trading/views/TradingItemView.h"
#include "trading/views/TradingItemViewHelper.h"
#include "trading/views/TradingItemViewOrder.h"
#include "trading/views/TradingSlotTrashBasketLidController.h"
#include "trading/views/TradingSoundManager.h"

namespace trading::testing {
namespace {

using Result = QuorGames::DragAndDrop::DragDropItemSlot::DropObjectResult;
using ProductState = TradingItemStateProduct::TradingProductState;

// The three answers a slot can give, folded from the two flags of the drop result.
enum class Outcome { Placed, Handled, Rejected };

// The placing flag is looked at first, so a result with both flags set counts as placed. Handled
// means that the slot reacted but did not take the piece in.
Outcome Of(Result result) {
    if (result.DoDropObject) return Outcome::Placed;
    return result.OnDropObject ? Outcome::Handled : Outcome::Rejected;
}

// Open to the table's cases.
class TradingDropTableTest : public TradingTest {
public:
    using TradingTest::Frames;
    using TradingTest::gameData;
    using TradingTest::generator;
    using TradingTest::manager;
    using joinery::testing::GameTest::Step;

    // Builds one slot of each kind with the screen's real classes and puts the pack tool in its
    // place. The order of the steps matters: the canvas comes before the slots, and the prefabs
    // before the tools that are made from them.
    TradingDropTableTest() {
        engine::UiScreen::SetSize({1920, 1080});
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        // Add hangs each slot under this root, so it has to be set before the first of them is
        // made.
        manager.mainCanvasRoot = &canvas;
        // Products and tools share this one prefab; orders have their own. Registration must come
        // before the Template calls below, which look the prefabs up by name.
        engine::Prefabs::Register("TradingSimpleView", [](engine::GameObject& root) {
            engine::RectTransform::Require(root);
            root.AddComponent<engine::UiImage>();
            root.AddComponent<TradingItemViewProductHelper>();
            root.AddComponent<TradingItemViewSimple>();
        });
        engine::Prefabs::Register("TradingOrderView", [](engine::GameObject& root) {
            engine::RectTransform::Require(root);
            root.AddComponent<TradingItemViewOrder>();
        });
        repository.tradingItemProductPrefab = engine::Prefabs::Template("TradingSimpleView");
        repository.tradingItemOrderPrefab = engine::Prefabs::Template("TradingOrderView");
        // Each tool needs a view prefab before the pack tool is created further down.
        for (const auto& tool : manager.toolItemList) tool->prefabView = engine::Prefabs::Template("TradingSimpleView");
        // A short time to spoil, so that the cases asking for a defected product get one after a
        // few steps.
        parm.baseProductDefectTime = 1;
        machine = &Add<TradingItemSlotViewMachine>("Machine");
        manager.machineSlotArray.emplace_back(machine);
        store = &Add<TradingItemSlotViewStore>("Store");
        order = &Add<TradingItemSlotViewOrder>("Order");
        manager.ordersArray.emplace_back(order);
        toolSlot = &Add<TradingItemSlotViewTool>("Tool");
        toolSlot->GetGameObject().SetActive(false);
        manager.toolSlotsArray.emplace_back(toolSlot);
        trash = &Add<TradingItemSlotViewTrashBasket>("Trash");
        manager.tradingItemSlotViewTrashBasket = trash;
        subStore = &Add<TradingItemSlotViewSubproductStore>("SubStore");
        Buttons(2);
        // Comes after the tool slot has been listed with the manager, because that is where the
        // pack tool lies when a case starts.
        manager.CreateTradingItemToolPack();
        Step();
    }

    // The slots all lie on top of each other in the middle of the canvas. That does no harm here,
    // since the cases call DropObject on a slot directly and no pointer has to find it.
    template <class Slot>
    Slot& Add(const std::string& name) {
        engine::RectTransform& rect = engine::RectTransform::Create(name, manager.mainCanvasRoot.Get());
        rect.SetSizeDelta({100, 100});
        return rect.GetGameObject().AddComponent<Slot>();
    }
    // The state must have a live view of the screen's own class. The cast result is dereferenced
    // unchecked, so a state whose view has already gone can't be passed.
    static TradingItemView& ViewOf(const TradingItemState& state) {
        return *dynamic_cast<TradingItemView*>(state.TradingItemView());
    }
    // A product made on the machine and taken to the state asked for; the machine is free again after.
    std::shared_ptr<TradingItemStateProduct> Made(ProductState wanted, std::shared_ptr<TradingItemProduct> item) {
        auto state = std::dynamic_pointer_cast<TradingItemStateProduct>(manager.CreateTradingItem(item, machine));
        while (state->ProductState() != wanted) Step(0.25f);
        return state;
    }
    // Uses an unforced drop, so the product enters the store by the same rules as a player's drop.
    // The store must be free at this point.
    std::shared_ptr<TradingItemStateProduct> Stored(std::shared_ptr<TradingItemProduct> item) {
        auto state = Made(ProductState::Ready, std::move(item));
        store->DropObject(&ViewOf(*state), false);
        return state;
    }
    // Looks the view up through the manager at each call, so a case need not keep a pointer to it.
    TradingItemView& PackView() { return ViewOf(*manager.FindTradingItemStateTool(TradingToolType::Pack)); }
    // An order with a single line that asks for no finishing tool. Packing is still required, as
    // the case of the unpacked product shows.
    std::shared_ptr<TradingItemStateOrder> OrderFor(std::shared_ptr<TradingItemProduct> item) {
        return generator.ActivateOrder(Order({{std::move(item), {}}}));
    }

    TradingItemSlotViewMachine* machine = nullptr;
    TradingItemSlotViewStore* store = nullptr;
    TradingItemSlotViewOrder* order = nullptr;
    TradingItemSlotViewTool* toolSlot = nullptr;
    TradingItemSlotViewTrashBasket* trash = nullptr;
    TradingItemSlotViewSubproductStore* subStore = nullptr;
    // The same product object goes into the piece and into its order, so that the two match.
    std::shared_ptr<TradingItemProduct> item = Product(1, 1.0, 100);
    // The pieces a case made, for its check.
    std::shared_ptr<TradingItemStateProduct> kept;
    std::shared_ptr<TradingItemStateOrder> keptOrder;
};

// A row of the table in two halves. The drop half builds the scene and drops; the check half looks
// at what is left. They are separate functions, so they share pieces through the fixture.
struct DropCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Makes the pieces and drops; returns the outcome.
    std::function<Outcome(TradingDropTableTest&)> drop;
    Outcome expected;
    // What must hold after the drop.
    std::function<void(TradingDropTableTest&)> check;
};

// The table's cases need the fixture's members; the test below runs each in a fixture of its own.
class TradingDropCaseTest : public TradingDropTableTest, public ::testing::WithParamInterface<DropCase> {};

// The drop runs first and the check after it, in the same fixture. A row without a check passes
// nullptr, and then the outcome alone is tested.
TEST_P(TradingDropCaseTest, ADropEndsAsTheTableSays) {
    const DropCase& c = GetParam();
    EXPECT_EQ(c.drop(*this), c.expected);
    if (c.check) c.check(*this);
}

// The rows go by piece and place. Handled and Rejected both leave the piece with its old owner,
// but a handled drop may have changed something, such as an order line or a packing.
INSTANTIATE_TEST_SUITE_P(
    Drops, TradingDropCaseTest,
    ::testing::Values(
        DropCase{"ReadyProductIntoAFreeStore",
                 [](TradingDropTableTest& t) {
                     t.kept = t.Made(ProductState::Ready, t.item);
                     return Of(t.store->DropObject(&t.ViewOf(*t.kept), false));
                 },
                 Outcome::Placed,
                 [](TradingDropTableTest& t) {
                     // All three must hold together: the store shows the view, the product knows
                     // it is in stock, and the machine is free for the next one.
                     EXPECT_EQ(t.store->CurrentTradingItemView(), t.kept->TradingItemView());
                     EXPECT_TRUE(t.kept->OnStock());
                     EXPECT_FALSE(t.machine->IsBusy());
                 }},
        DropCase{"PackedProductOntoItsOrder",
                 [](TradingDropTableTest& t) {
                     // The sequence is make, store, pack, order, deliver. The pack tool works on a
                     // product lying in the store, so the packing has to come between storing and
                     // delivering.
                     t.kept = t.Stored(t.item);
                     t.store->DropObject(&t.PackView(), false);
                     t.keptOrder = t.OrderFor(t.item);
                     return Of(t.order->DropObject(&t.ViewOf(*t.kept), false));
                 },
                 Outcome::Handled,
                 [](TradingDropTableTest& t) {
                     // The order's single line is removed by the delivery, which leaves nothing to
                     // fill and completes the order. The product is used up, not placed in the
                     // order slot.
                     EXPECT_TRUE(t.keptOrder->ProductList().empty());
                     EXPECT_EQ(t.generator.DoneOrderCounter(), 1);
                 }},
        DropCase{"UnpackedProductOntoItsOrder",
                 [](TradingDropTableTest& t) {
                     // Differs from the case above by the missing pack step alone.
                     t.kept = t.Stored(t.item);
                     t.keptOrder = t.OrderFor(t.item);
                     return Of(t.order->DropObject(&t.ViewOf(*t.kept), false));
                 },
                 Outcome::Handled,
                 [](TradingDropTableTest& t) {
                     // The order still answers Handled, but the line stays open and the product
                     // keeps its place in the store. The outcome by itself doesn't tell a delivery
                     // from a refusal of this kind.
                     EXPECT_EQ(t.keptOrder->ProductList().size(), 1u);
                     EXPECT_EQ(t.store->CurrentTradingItemView(), t.kept->TradingItemView());
                 }},
        DropCase{"SubproductIntoAFreeStore",
                 [](TradingDropTableTest& t) {
                     // Twenty frames of a quarter second are 5 seconds, enough for the subproduct
                     // to be made.
                     t.Frames(20, 0.25f);
                     auto* sub = t.subStore->CurrentTradingItemViewComponent();
                     return Of(t.store->DropObject(sub, false));
                 },
                 Outcome::Handled, [](TradingDropTableTest& t) { EXPECT_FALSE(t.store->IsBusy()); }},
        DropCase{"DefectedProductIntoAStore",
                 [](TradingDropTableTest& t) {
                     t.kept = t.Made(ProductState::Defected, t.item);
                     return Of(t.store->DropObject(&t.ViewOf(*t.kept), false));
                 },
                 Outcome::Rejected, nullptr},
        DropCase{"DefectedProductOntoAnOrder",
                 [](TradingDropTableTest& t) {
                     // The order asks for this very product. A sound but unpacked one gets Handled
                     // here, so the rejection comes from the defect.
                     t.kept = t.Made(ProductState::Defected, t.item);
                     t.keptOrder = t.OrderFor(t.item);
                     return Of(t.order->DropObject(&t.ViewOf(*t.kept), false));
                 },
                 Outcome::Rejected, nullptr},
        DropCase{"ProductIntoTheTrash",
                 [](TradingDropTableTest& t) {
                     t.kept = t.Made(ProductState::Defected, t.item);
                     // The amount is set just before the drop, so the difference below is the cost
                     // of throwing the piece away and nothing earlier.
                     t.manager.SetRewardAmount(80);
                     return Of(t.trash->DropObject(&t.ViewOf(*t.kept), false));
                 },
                 Outcome::Placed,
                 [](TradingDropTableTest& t) {
                     // Throwing the product away costs 50 here: 80 - 50 = 30. The basket takes the
                     // drop as placed and still holds nothing, so it is ready for the next piece.
                     EXPECT_EQ(t.manager.RewardAmount(), 30);
                     EXPECT_FALSE(t.trash->IsBusy());
                 }},
        DropCase{"ProductIntoTheTrashDuringTheTutorial",
                 [](TradingDropTableTest& t) {
                     t.kept = t.Made(ProductState::Ready, t.item);
                     // The tutorial flag is cleared after the product has been made, so it affects
                     // the drop and not the making.
                     t.gameData->isTradingEduDone = false;
                     t.manager.SetRewardAmount(80);
                     return Of(t.trash->DropObject(&t.ViewOf(*t.kept), false));
                 },
                 // Refused, so no lesson step counts the drop.
                 Outcome::Rejected,
                 [](TradingDropTableTest& t) {
                     EXPECT_EQ(t.manager.RewardAmount(), 80);
                     // A thrown view goes at the end of the frame. Without this step the view
                     // would still be there even if the basket had taken it, and the next check
                     // would prove nothing.
                     t.Step();
                     EXPECT_NE(t.kept->TradingItemView(), nullptr);
                 }},
        DropCase{"ToolOntoAStoredProduct",
                 [](TradingDropTableTest& t) {
                     t.kept = t.Stored(t.item);
                     return Of(t.store->DropObject(&t.PackView(), false));
                 },
                 Outcome::Handled,
                 [](TradingDropTableTest& t) {
                     // The tool does its work on the product and stays in its own slot, ready to
                     // be used again.
                     EXPECT_TRUE(t.kept->IsPacked());
                     EXPECT_EQ(t.toolSlot->CurrentTradingItemView(), &t.PackView());
                 }},
        DropCase{"ToolIntoAnEmptyStore",
                 [](TradingDropTableTest& t) { return Of(t.store->DropObject(&t.PackView(), false)); },
                 Outcome::Handled, [](TradingDropTableTest& t) { EXPECT_FALSE(t.store->IsBusy()); }},
        DropCase{"ToolIntoTheTrash",
                 [](TradingDropTableTest& t) { return Of(t.trash->DropObject(&t.PackView(), false)); },
                 Outcome::Handled,
                 [](TradingDropTableTest& t) { EXPECT_EQ(t.toolSlot->CurrentTradingItemView(), &t.PackView()); }},
        DropCase{"ToolOntoItsOwnSlot",
                 [](TradingDropTableTest& t) { return Of(t.toolSlot->DropObject(&t.PackView(), false)); },
                 Outcome::Handled, nullptr},
        DropCase{"ProductOntoAMachine",
                 [](TradingDropTableTest& t) {
                     // Storing the product has freed the machine, so the drop is refused although
                     // there is room.
                     t.kept = t.Stored(t.item);
                     return Of(t.machine->DropObject(&t.ViewOf(*t.kept), false));
                 },
                 Outcome::Rejected, nullptr},
        DropCase{"ProductOntoAToolSlot",
                 [](TradingDropTableTest& t) {
                     t.kept = t.Stored(t.item);
                     return Of(t.toolSlot->DropObject(&t.ViewOf(*t.kept), false));
                 },
                 Outcome::Rejected, nullptr},
        DropCase{"ProductIntoTheSubproductStore",
                 [](TradingDropTableTest& t) {
                     t.kept = t.Made(ProductState::Ready, t.item);
                     return Of(t.subStore->DropObject(&t.ViewOf(*t.kept), false));
                 },
                 Outcome::Rejected, nullptr},
        DropCase{"ProductOntoAnEmptyOrderSlot",
                 [](TradingDropTableTest& t) {
                     // No order has been activated, so there is no card in the slot to answer the
                     // drop. With a card, the same product would be handled.
                     t.kept = t.Made(ProductState::Ready, t.item);
                     return Of(t.order->DropObject(&t.ViewOf(*t.kept), false));
                 },
                 Outcome::Rejected, nullptr}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(TradingDropTableTest, TheCountdownFillsOverTheSecondHalfOfTheTimeBeforeSpoiling) {
    EXPECT_FLOAT_EQ(TradingItemViewProductHelper::SecondHalfProgress(5.0, 10.0), 0.0f);
    EXPECT_FLOAT_EQ(TradingItemViewProductHelper::SecondHalfProgress(7.5, 10.0), 0.5f);
    EXPECT_FLOAT_EQ(TradingItemViewProductHelper::SecondHalfProgress(10.0, 10.0), 1.0f);
    EXPECT_FLOAT_EQ(TradingItemViewProductHelper::SecondHalfProgress(3.0, -1.0), 0.0f);
}

TEST_F(TradingDropTableTest, TheLidStaysOpenWhileAnyOfTwoViewsHoversAndIgnoresTheTutorial) {
    engine::GameObject& lidObject = engine::GameObject::Create("Lid");
    auto& lid = holder.AddComponent<TradingSlotTrashBasketLidController>();
    lid.lidSprite = &lidObject;
    auto first = Made(ProductState::Ready, item);
    // Moves the first product off the machine, which has to be free before the second can be made.
    store->DropObject(&ViewOf(*first), false);
    auto second = Made(ProductState::Ready, Product(2, 1.0));
    lid.AddAboveObject(ViewOf(*first));
    lid.AddAboveObject(ViewOf(*second));
    // The second view is added twice and later removed once, and the lid still closes. The lid
    // remembers which views hover, not how often they were reported.
    lid.AddAboveObject(ViewOf(*second));
    EXPECT_FALSE(lid.IsLidShown());
    lid.RemoveAboveObject(ViewOf(*first));
    EXPECT_FALSE(lid.IsLidShown());
    lid.RemoveAboveObject(ViewOf(*second));
    // A shown lid means a closed basket. It closes when the last hovering view leaves.
    EXPECT_TRUE(lid.IsLidShown());

    // During the tutorial a hovering view doesn't open the lid, in line with the basket refusing
    // products then.
    gameData->isTradingEduDone = false;
    lid.AddAboveObject(ViewOf(*first));
    EXPECT_TRUE(lid.IsLidShown());
}

TEST_F(TradingDropTableTest, AnEmptySubproductStoreIsRefilledTheNextFrameAndTheOrderAlarmSoundsOnce) {
    // The device is declared before its binding, so the binding is undone first when the test
    // ends.
    engine::SilentAudio device;
    engine::Audio::Binding audio = engine::Audio::Use(device);
    holder.AddComponent<TradingSoundManager>();
    Frames(20, 0.25f);  // the subproduct is made
    TradingItemView* first = subStore->CurrentTradingItemViewComponent();
    ASSERT_NE(first, nullptr);
    // Holding the old state keeps its memory in use. If it were freed, the new state could get the
    // same address and the comparison below would fail by chance.
    const std::shared_ptr<TradingItemState> thrown = first->state;
    trash->DropObject(first, false);
    Step();  // the thrown view goes at the end of this frame
    EXPECT_FALSE(subStore->IsBusy());
    // The refill takes a frame of its own: the store is seen empty after the first step and full
    // after this one.
    Step();
    TradingItemView* next = subStore->CurrentTradingItemViewComponent();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->state, thrown);

    auto card = OrderFor(item);
    ASSERT_TRUE(card);
    // After 52 half seconds 14 of the 40 seconds remain, and a third is about 13.3, so the alarm
    // must still be silent.
    Frames(52, 0.5f);  // 26 s of 40: still above a third
    EXPECT_EQ(device.StartCount("OrderTimerAlarm"), 0);
    // One second more leaves 13, which is below a third, and the alarm sounds.
    Frames(2, 0.5f);
    EXPECT_EQ(device.StartCount("OrderTimerAlarm"), 1);
    // Five more seconds bring the order to 32 of 40. It is still running below the limit, so a
    // count of 1 shows that the alarm isn't repeated each frame.
    Frames(10, 0.5f);
    EXPECT_EQ(device.StartCount("OrderTimerAlarm"), 1);
}

}  // namespace
}  // namespace trading::testing
