// The orders info window: which buttons a product's quota, the window's opening and buy-all's facts show, the
// product's figures and needs, and taking an order as a player would, which starts the machine selection.
#include <gtest/gtest.h>

#include "core/lang/LangManager.h"
#include "economy/OrderManager.h"
#include "economy/OrderSelectMode.h"
#include "engine/form/FormCheck.h"
#include "story/StoryStateEdu_Profit.h"
#include "story/StoryStateEdu_RunProduct.h"
#include "story/StoryStateTypes.h"
#include "story/StoryStateViewLock.h"
#include "story/StoryStateViewMarks.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/InfoActionDialogController.h"
#include "tests/windows/GameWindowsFixture.h"
#include "windows/UIManager.h"
#include "windows/WindowOrdersInfoController.h"
#include "windows/tiles/WindowTileIniterOrderInfoItem.h"

namespace windows::testing {
namespace {

using Facts = WindowOrdersInfoController::ButtonFacts;
using View = WindowOrdersInfoController::ButtonsView;
using BuyAll = WindowOrdersInfoController::BuyAllFacts;

class WindowOrdersInfoTest : public GameWindowsFixture {};

TEST_F(WindowOrdersInfoTest, ButtonsFollowTheQuotaTheAcceptFlagAndBuyAll) {
    constexpr auto noCfo = WindowOrdersInfoController::QUOTA_NO_CFO_LABEL;
    constexpr auto cfo = WindowOrdersInfoController::QUOTA_CFO_LABEL;
    // In the fourth row accept buttons are wanted but the order can't be taken: both buttons go
    // and the alarm shows, with its label chosen by whether a CFO is hired. In the third the order
    // could be taken, but the window was opened without accept buttons, so buy-all is hidden along
    // with accept.
    const struct {
        Facts facts;
        View view;
    } cases[] = {
        // accept visible, may take, buy-all active, CFO hired -> buy-all, accept, alarm, its label
        {{true, true, true, false}, {true, true, false, {}}},
        {{true, true, false, false}, {false, true, false, {}}},
        {{false, true, true, false}, {false, false, false, {}}},
        {{true, false, true, false}, {false, false, true, noCfo}},
        {{true, false, true, true}, {false, false, true, cfo}},
        // Opened without accept buttons, the alarm still follows the quota.
        {{false, false, false, true}, {false, false, true, cfo}},
    };
    for (const auto& [facts, view] : cases)
        EXPECT_EQ(WindowOrdersInfoController::CalcButtons(facts), view)
            << facts.acceptButtonsIsVisible << facts.takeOrder << facts.buyAllIsActive << facts.cfoHired;
}

TEST_F(WindowOrdersInfoTest, BuyAllNeedsAStartedOrderNoRunningOneAndForOffersTheirMachines) {
    // The facts begin with a running order, the count of orders started and whether this is a
    // special offer. Either of the last two is enough to let an offer through. So with a count of
    // 1 a plain product passes and a bare offer doesn't, while a count of 0 refuses even the plain
    // product.
    const struct {
        BuyAll facts;
        bool active;
    } cases[] = {
        {{false, 1, false, false, false}, true},  {{true, 1, false, false, false}, false},
        {{false, 0, false, false, false}, false}, {{false, 1, true, false, false}, false},
        {{false, 1, true, true, false}, true},    {{false, 1, true, false, true}, true},
    };
    for (const auto& [facts, active] : cases)
        EXPECT_EQ(WindowOrdersInfoController::BuyAllButtonIsActive(facts), active)
            << facts.isActiveOrder << facts.startedOrderCounter << facts.isSpecOffer;
}

TEST_F(WindowOrdersInfoTest, ALockedProductIsNeverShown) {
    ASSERT_NE(orders, nullptr);
    // This product doesn't get the Unlock call that the other tests make. Neither it nor a null
    // one may open the window or be remembered by it.
    orders->ShowOrderInfoWindowAll(NewProduct(1, false), true);
    orders->ShowOrderInfoWindowAll(nullptr, true);
    EXPECT_FALSE(orders->IsActive());
    EXPECT_FALSE(orders->GetOrderDescription());
}

TEST_F(WindowOrdersInfoTest, AProductShowsItsFiguresQuotaAndNeedsInOrder) {
    ASSERT_NE(orders, nullptr);
    const auto product = NewProduct(2, true);
    Unlock(*product);
    orders->ShowOrderInfoWindowAll(product, true);
    Frames();
    ASSERT_TRUE(orders->IsActive());
    EXPECT_EQ(orders->windowTitleText->GetText(), product->description);
    EXPECT_EQ(orders->profitAgText->GetText(), Singleton::Int2Str(product->Profit(Currency::RUB, nullptr, true), true));
    EXPECT_EQ(orders->orderQtyText->GetText(), "0/1") << "one run without a CFO";
    EXPECT_TRUE(orders->acceptButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(orders->buyAllButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(orders->cancelButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(orders->goToWorkshopButton->GetGameObject().ActiveSelf()) << "no running order, no workshop";
    EXPECT_FALSE(orders->availableOrderQtyAlarmText->GetGameObject().ActiveSelf());
    // The six slots have a fixed order: the machine, then the worker, then the engineer. The
    // unused ones must hold nothing, so a need too many is caught as well as a missing one.
    const std::shared_ptr<ItemDescription> needs[] = {model,
                                                      ManDescription::Find(ManType::Worker, 0, true),
                                                      ManDescription::Find(ManType::Engineer, 0, true),
                                                      nullptr,
                                                      nullptr,
                                                      nullptr};
    // Shared pointers compare by address, so each slot must hold the very same description object
    // and not an equal copy.
    for (std::size_t n = 0; n < std::size(needs); ++n)
        EXPECT_EQ(orders->orderInfoItem[n]->itemDescription, needs[n]) << n;

    orders->CloseWindow();
    EXPECT_FALSE(orders->GetOrderDescription());
}

TEST_F(WindowOrdersInfoTest, AProductAtItsQuotaHidesTakeAndExplainsWhy) {
    ASSERT_NE(orders, nullptr);
    const auto product = NewProduct(1, false);
    Unlock(*product);
    // The running order is put straight into the game data, which skips the choosing of machines.
    // Without a CFO the quota is one run, so this single order fills it and the count reads 1/1.
    gameData->orderActiveList.push_back(SceneObjectState::Create<OrderActiveState>(
        product->ItemId(), shown->WorkshopId(), std::vector<std::shared_ptr<MachineState>>{Machine()}));
    orders->ShowOrderInfoWindowAll(product, true);
    Frames();
    EXPECT_EQ(orders->orderQtyText->GetText(), "1/1");
    EXPECT_FALSE(orders->acceptButton->GetGameObject().ActiveSelf());
    ASSERT_TRUE(orders->availableOrderQtyAlarmText->GetGameObject().ActiveSelf());
    EXPECT_EQ(orders->availableOrderQtyAlarmText->GetText(),
              LangManager::Translate(WindowOrdersInfoController::QUOTA_NO_CFO_LABEL));
}

TEST_F(WindowOrdersInfoTest, TakingAnOrderClosesTheWindowAndStartsChoosingMachines) {
    ASSERT_NE(orders, nullptr);
    const auto product = NewProduct(1, false);
    Unlock(*product);
    // This machine is what lets the tap on accept start the selection. In the test that leaves it
    // out, the same tap brings up a message and the window stays.
    Machine();
    orders->ShowOrderInfoWindowAll(product, true);
    Frames();
    ASSERT_TRUE(Tap(FormOf(*orders), "accept"));
    EXPECT_FALSE(orders->IsActive());
    EXPECT_TRUE(OrderSelectMode::Instance().IsRunned());
}

// The second product's lesson is played by its buy-all: the orders window points at it, the paid-service panel at
// its big gold button, and closing the closing message ends the lesson.
TEST_F(WindowOrdersInfoTest, TheSecondProductsLessonIsPlayedByItsBuyAll) {
    ASSERT_NE(orders, nullptr);
    // The binding is kept in a variable to the end of the test; a temporary would be destroyed on
    // this very line.
    const StoryStateTypes::Binding game = StoryStateTypes::Use(StoryStateTypes::Game());
    const StoryStateType lesson = StoryStateType::Of<StoryStateEdu_RunProduct2>();
    gameData->isEducationActive = true;
    // Buy-all stays off while no order has been started, so the count is set as it would be after
    // a first one.
    gameData->startedOrderCounter = 1;
    // The panel has to exist before buy-all is tapped, because that tap opens it and the test then
    // finds it through Instance.
    ASSERT_NE(EntityInfoWindowController::Build(theme, *canvas), nullptr);
    StoryState::FindOrCreate(lesson)->status = StoryState::WFStatus::Active;
    player().SetMoneyRUB(100000.0);
    player().SetMoneyGold(100.0);
    auto second = ItemDescription::Create<OrderDescription>(OrderItemRepository::Id2OrderId("2"), "2");
    second->SetProductionTime(60);
    second->SetProfitRUB(100.0f);
    second->InitQualityValues();
    // The product needs one machine and the workshop has none yet, so buy-all has something to
    // buy.
    second->machineList.Add(model, 1);
    Unlock(*second);
    // A mark whose destruction is pending can still be found among the components, so it is passed
    // over and only a live one counts as pointing at the control.
    const auto pulsing = [](const engine::GameObject& control) {
        for (auto* view : control.GetComponents<StoryStateViewClickBite>())
            if (!view->IsDestroyPending()) return true;
        return false;
    };
    orders->ShowOrderInfoWindowAll(second, true);
    Frames();
    engine::GameObject& buyAll = FormOf(*orders).GetObject("buyAll");
    ASSERT_TRUE(buyAll.ActiveInHierarchy());
    EXPECT_TRUE(pulsing(buyAll));
    // While the lesson points at buy-all, accept carries a lock, which keeps the player from
    // taking the order the other way.
    EXPECT_TRUE(FormOf(*orders).GetObject("accept").GetComponentInChildren<StoryStateViewLock>(true));

    ASSERT_TRUE(Tap(FormOf(*orders), "buyAll"));
    EntityInfoWindowController* info = EntityInfoWindowController::Instance();
    ASSERT_TRUE(info && info->IsActive());
    const engine::form::Form& infoForm = FormOf(*info);
    ASSERT_TRUE(infoForm.GetObject("serviceBuyGoldBig").ActiveInHierarchy());
    EXPECT_TRUE(pulsing(infoForm.GetObject("serviceBuyGoldBig")));
    ASSERT_TRUE(Tap(infoForm, "serviceBuyGoldBig"));

    ASSERT_EQ(shown->machinesInsideList.size(), 1u) << "the missing machine bought and placed";
    ASSERT_EQ(gameData->orderActiveList.size(), 1u);
    // This local hides the fixture's member of the same name for the rest of the test.
    InfoActionDialogController* dialog = InfoActionDialogController::Instance();
    ASSERT_TRUE(dialog && dialog->IsActive());
    EXPECT_EQ(dialog->messageText->GetText(), LangManager::Translate("LBLW0146"));
    EXPECT_FALSE(StoryState::IsStoryDone(lesson)) << "the lesson waits for the message to be read";
    // Closing the message ends this lesson and starts the next one within the same call: no frame
    // is run before the checks.
    dialog->CloseWindow();
    EXPECT_TRUE(StoryState::IsStoryDone(lesson));
    EXPECT_TRUE(StoryState::IsStoryActive(StoryStateType::Of<StoryStateEdu_Profit>()));
}

TEST_F(WindowOrdersInfoTest, TakingAnOrderWithoutItsMachinesSaysSoAndKeepsTheWindow) {
    ASSERT_NE(orders, nullptr);
    const auto product = NewProduct(1, false);
    Unlock(*product);
    orders->ShowOrderInfoWindowAll(product, true);
    Frames();
    ASSERT_TRUE(Tap(FormOf(*orders), "accept"));
    EXPECT_TRUE(orders->IsActive());
    EXPECT_FALSE(OrderSelectMode::Instance().IsRunned());
    EXPECT_EQ(dialog->messageText->GetText(), LangManager::Translate(OrderDescription::NO_MACHINES_LABEL));
}

TEST_F(WindowOrdersInfoTest, ARunningOrderInAnotherWorkshopTakesThePlayerThere) {
    ASSERT_NE(orders, nullptr);
    // A second, finished workshop is added beside the shown one, so that the running order can
    // belong to a place where the player isn't.
    const auto other = WorkshopState::Construct(2, WorkshopDescription::Type::DefaultWorkshop);
    other->isConstructed = true;
    gameData->workshopList.push_back(other);
    const auto product = NewProduct(1, false);
    Unlock(*product);
    auto machine = MachineState::ConstructFromMachineDescription(*model, false);
    other->machinesInsideList.push_back(machine);
    // The order gets the same machine object that stands in the workshop's list, so both refer to
    // one state.
    const auto order = SceneObjectState::Create<OrderActiveState>(product->ItemId(), other->WorkshopId(),
                                                                  std::vector<std::shared_ptr<MachineState>>{machine});
    gameData->orderActiveList.push_back(order);
    // The window is opened from the running order and not from the product. Such an order names
    // its workshop, which gives the go-to button a place to lead to.
    orders->ShowOrderInfoWindowActive(order, false);
    Frames();
    ASSERT_TRUE(orders->goToWorkshopButton->GetGameObject().ActiveSelf());

    ASSERT_TRUE(Tap(FormOf(*orders), "goToWorkshop"));
    // The move is recorded twice, as the Singleton's current workshop and as an id in the game
    // data, and the two must agree.
    ASSERT_TRUE(Singleton::Instance().workshopState);
    EXPECT_EQ(Singleton::Instance().workshopState->WorkshopId(), other->WorkshopId());
    EXPECT_EQ(gameData->curWorkshopId, other->WorkshopId());
    EXPECT_FALSE(orders->IsActive()) << "every window closes on the way";
}

TEST_F(WindowOrdersInfoTest, AMachinePurchaseStartedHereReopensTheProductListTabAndTheProductOnce) {
    ASSERT_NE(orders, nullptr);
    const auto product = NewProduct(1, false);
    Unlock(*product);
    constexpr auto orderList = WindowDefaultController::DefaultWindowType::OrderList;
    // Tab 1 is asked for because a window reopened on tab 0 would then show that the tab wasn't
    // saved.
    hub->ShowDefaultWindow(static_cast<int>(orderList), 1);
    Frames();
    orders->ShowOrderInfoWindowAll(product, true);
    Frames();
    // The state is saved while both windows are still open. The order matters, since the orders
    // window forgets its product when it closes.
    OrderManager::OrderInfoOpendStateSave();
    UIManager::CloseAllWindows(false, WindowDefaultController::DefaultWindowType::NorifCenter, false);
    Frames();
    ASSERT_FALSE(orders->IsActive());

    OrderManager::OrderInfoOpendStateShow();
    Frames();
    EXPECT_TRUE(orders->IsActive());
    EXPECT_EQ(orders->GetOrderDescription(), product);
    ASSERT_TRUE(hub->windowControllerProduct);
    EXPECT_TRUE(hub->windowControllerProduct->IsActive());
    EXPECT_EQ(hub->windowControllerProduct->CurrentTabNum, 1);

    // Everything is closed again, so that an orders window open after the next call could only
    // have come from that call.
    UIManager::CloseAllWindows(false, WindowDefaultController::DefaultWindowType::NorifCenter, false);
    Frames();
    OrderManager::OrderInfoOpendStateShow();
    Frames();
    EXPECT_FALSE(orders->IsActive()) << "what was saved is shown once";
}

// The check takes only the theme and this test opens no window itself, so a window is covered by
// being registered and needs no test that shows it.
TEST_F(WindowOrdersInfoTest, EveryGameWindowFitsEveryScreen) {
    const std::vector<std::string> faults = engine::form::FormCheck::Registered(theme);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace windows::testing
