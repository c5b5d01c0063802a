// The hub's windows: the default window of each type with its tabs, the main buttons, closing the top window or
// all of them, switching buttons and tap areas, and the purchase confirmation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "core/utils/TextFormat.h"
#include "engine/app/UiInput.h"
#include "engine/form/FormCheck.h"
#include "engine/scene/PolygonCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyCode.h"
#include "engine/widgets/Outline.h"
#include "factory/ItemDescription.h"
#include "tests/windows/MainScreenFixture.h"
#include "ui/WindowTab.h"

namespace windows::testing {
namespace {

using Type = UIManager::DefaultWindowType;
using WindowField = engine::Handle<WindowDefaultController> UIManager::*;

// The tests reach the hub either by calling UIManager directly or by invoking buttons and sending
// keys as a player would. The count of open windows is static in WindowController, so a test that
// expects an exact count relies on starting with nothing open.
class UIManagerWindowsTest : public MainScreenFixture {
protected:
    // Gives one entry per tab in tab order, so a single comparison checks both how many tabs there
    // are and where each one stands.
    static std::vector<std::string> TabIds(const WindowDefaultController& window) {
        std::vector<std::string> ids;
        for (const auto& tab : window.tabList) ids.push_back(tab->tabId);
        return ids;
    }
    // The key as the platform reports it, through the input layer the frame loop hands it to; held down, with
    // repeats.
    static void PressKey(std::int32_t key, bool held = false) {
        // The last argument marks a repeat. A held key sends a second KeyDown with true before the
        // KeyUp, so a handler that ignored the flag would act twice on one press.
        engine::SendToUi(engine::InputEvent::Key(engine::InputEvent::Type::KeyDown, key, false));
        if (held) engine::SendToUi(engine::InputEvent::Key(engine::InputEvent::Type::KeyDown, key, true));
        engine::SendToUi(engine::InputEvent::Key(engine::InputEvent::Type::KeyUp, key, false));
    }
    engine::PolygonCollider2D& MakeCollider(const std::string& name) {
        return engine::GameObject::Create(name).AddComponent<engine::PolygonCollider2D>();
    }
};

// One row of the table below. The window is a pointer to member because the rows are built before
// any test has a hub; the test applies it to its own hub.
struct Route {
    Type type;
    WindowField window;
    std::vector<std::string> tabIds;
};

// Each Route runs as a test of its own, so a type that fails doesn't stop the others from being
// checked.
class DefaultWindowRouteTest : public UIManagerWindowsTest, public ::testing::WithParamInterface<Route> {};

TEST_P(DefaultWindowRouteTest, EachTypeOpensItsOwnWindowWithItsTabsOnTheAskedTab) {
    const Route& route = GetParam();
    // PlayerTask opens only from level 3. Without this line its row would get a message in place
    // of the window.
    player().SetLvl(3);
    // Asking for the last tab catches a window that ignores the argument and stays on tab 0. Shop
    // has four ids, so it is asked for tab 3; a window with a single id is asked for 0.
    const int lastTab = static_cast<int>(route.tabIds.size()) - 1;
    hub->ShowDefaultWindow(static_cast<int>(route.type), lastTab);

    // The route's field is read from this test's hub and the handle is then dereferenced. Going
    // through the field proves that the type reached its own window and not just some window.
    WindowDefaultController& window = *(hub->*route.window);
    EXPECT_TRUE(window.IsActive());
    EXPECT_EQ(WindowController::WindowCounter(), 1);
    EXPECT_EQ(window.WindowType(), route.type);
    EXPECT_EQ(TabIds(window), route.tabIds);
    EXPECT_EQ(window.CurrentTabNum, lastTab);
    // Only a window of two tabs or more has a row of buttons.
    for (const auto& tab : window.tabList) EXPECT_EQ(static_cast<bool>(tab->tabButton), route.tabIds.size() > 1);
}

// Two rows use this id at different places: it is the third of Shop's four tabs and the second of
// EmployeeShop's three.
const std::string Engineers{WindowTab::ENGINEERS_TABID};
// The ids stand in the order the tabs must have, so adding, removing or moving a tab means
// changing its row here. A row with one id also expects a tab without a button.
INSTANTIATE_TEST_SUITE_P(
    Types, DefaultWindowRouteTest,
    ::testing::Values(
        Route{Type::Shop, &UIManager::windowControllerMachineShop, {"", "", Engineers, ""}},
        Route{Type::EmployeeShop, &UIManager::windowControllerEmplShop, {"", Engineers, ""}},
        Route{Type::Store, &UIManager::windowControllerStore, {"", std::string(WindowTab::MACHINE_STORE_LIST_TABID)}},
        Route{Type::OrderList,
              &UIManager::windowControllerProduct,
              {"", std::string(WindowTab::PREMIUM_PRODUCT_LIST_TABID)}},
        Route{Type::EmplList, &UIManager::windowControllerEmplList, {"", "", ""}},
        Route{Type::PlayersTarget, &UIManager::windowControllerStats, {""}},
        Route{Type::MachineList, &UIManager::windowControllerMachineList, {""}},
        Route{Type::Ratings, &UIManager::windowControllerRating, {"", "", "", "", ""}},
        Route{Type::BuyWorkshop,
              &UIManager::windowControllerBuyWorkshop,
              {std::string(WindowTab::WORKSHOP_LIST_TABID)}},
        Route{Type::NorifCenter, &UIManager::windowControllerNotifCenter, {""}},
        Route{Type::PlayerTask,
              &UIManager::windowControllerPlayerTask,
              {std::string(WindowTab::PLAYER_TASK_DAY_TABID), std::string(WindowTab::PLAYER_TASK_WEEK_TABID),
               std::string(WindowTab::PLAYER_TASK_MONTH_TABID), std::string(WindowTab::PLAYER_TASK_GAME_TIME_TABID)}}));

// The check gives a list of strings and not a yes or no, and the list is printed when it isn't
// empty, so a failure says what doesn't fit.
TEST_F(UIManagerWindowsTest, EveryRegisteredWindowFitsTheScreens) {
    const std::vector<std::string> faults = engine::form::FormCheck::Registered(theme);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(UIManagerWindowsTest, TypesWithoutAWindowOpenNothing) {
    // ShowDefaultWindow takes a plain int, so it has to cope with numbers that lead to no window,
    // a negative one included, with or without a tab.
    for (const int type : {4, 6, 13, -1}) hub->ShowDefaultWindow(type, 0);
    hub->ShowDefaultWindow(6);
    EXPECT_EQ(WindowController::WindowCounter(), 0);
    // Such a type is a quiet case: the call must not leave its own name in the log.
    EXPECT_FALSE(log.Contains("UIManager.ShowDefaultWindow()"));
}

TEST_F(UIManagerWindowsTest, PlayerTasksWaitForLevelThreeWithAMessage) {
    // One below the needed level is the nearest value that must still be refused; the route test
    // covers level 3 itself.
    player().SetLvl(2);
    hub->ShowDefaultWindow(static_cast<int>(Type::PlayerTask));
    EXPECT_FALSE(hub->windowControllerPlayerTask->IsActive());
    ASSERT_TRUE(dialog->IsActive());
    const std::string message = dialog->messageText->GetText();
    EXPECT_EQ(message, TextFormat::Format(LangManager::Translate(UIManager::PLAYER_TASK_LEVEL_LABEL), 3));
    // If the pattern had no place for the number, both sides of the comparison above would lack it
    // and still be equal. Looking for the digit rules that out.
    EXPECT_NE(message.find('3'), std::string::npos);
}

TEST_F(UIManagerWindowsTest, TheStatisticsTabNamesTheWindowAndTheMachineListReturnsToItsWorkshop) {
    hub->ShowDefaultWindow(static_cast<int>(Type::PlayersTarget));
    EXPECT_EQ(hub->windowControllerStats->windowTitleTextComponent->GetText(), LangManager::Translate("LBLX0044"));
    UIManager::ShowMachineListWindow();
    EXPECT_TRUE(hub->windowControllerMachineList->IsActive());
    EXPECT_TRUE(hub->windowControllerMachineList->back2CurrentWorkshop);
}

TEST_F(UIManagerWindowsTest, TheShopProductsAndStoreButtonsOpenTheirWindowsAndTheRestAreHidden) {
    // Invoke runs the button's listeners directly, without a tap position, so this checks what the
    // hub has tied to the button and not whether a finger can reach it.
    hub->shopButton->OnClick().Invoke();
    EXPECT_TRUE(hub->windowControllerMachineShop->IsActive());
    EXPECT_EQ(hub->windowControllerMachineShop->tabList.size(), 4u);
    EXPECT_FALSE(hub->productListButton->Interactable());  // an open window keeps the main buttons off

    // Each window is closed before the next button is used, since a player couldn't press that
    // button while a window is open.
    hub->windowControllerMachineShop->CloseWindow();
    hub->productListButton->OnClick().Invoke();
    EXPECT_TRUE(hub->windowControllerProduct->IsActive());
    EXPECT_EQ(hub->windowControllerProduct->WindowType(), Type::OrderList);
    hub->windowControllerProduct->CloseWindow();
    hub->productStoryButton->OnClick().Invoke();
    EXPECT_TRUE(hub->windowControllerStore->IsActive());

    // ActiveSelf reads the object's own switch, so these buttons must be hidden themselves and not
    // merely lie under a hidden parent.
    EXPECT_FALSE(hub->ratingButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hub->tradingGameButton->GetGameObject().ActiveSelf());
}

TEST_F(UIManagerWindowsTest, CloseTopWindowAndTheBackKeyCloseOnlyTheTopWindow) {
    // Shop is opened first and OrderList on top of it. The first close must take OrderList and
    // leave Shop, and the second takes Shop.
    hub->ShowDefaultWindow(static_cast<int>(Type::Shop));
    hub->ShowDefaultWindow(static_cast<int>(Type::OrderList));
    hub->CloseTopWindow();
    EXPECT_FALSE(hub->windowControllerProduct->IsActive());
    EXPECT_TRUE(hub->windowControllerMachineShop->IsActive());
    hub->CloseTopWindow();
    EXPECT_FALSE(hub->windowControllerMachineShop->IsActive());

    hub->ShowDefaultWindow(static_cast<int>(Type::Shop));
    hub->ShowDefaultWindow(static_cast<int>(Type::OrderList));
    PressKey(engine::KeyCode::Escape, true);  // held down: its repeats close nothing more
    EXPECT_FALSE(hub->windowControllerProduct->IsActive());
    EXPECT_TRUE(hub->windowControllerMachineShop->IsActive());
    // Escape and Back are separate key codes for the same action, so each closes one window of the
    // pair.
    PressKey(engine::KeyCode::Back);
    EXPECT_FALSE(hub->windowControllerMachineShop->IsActive());
    hub->CloseTopWindow();  // an empty stack: nothing
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(WindowController::WindowCounter(), 0);
}

TEST_F(UIManagerWindowsTest, TheHintBubbleOnTopKeepsCloseTopWindowAndTheBackKeyFromClosingAnything) {
    hub->ShowDefaultWindow(static_cast<int>(Type::Shop));
    bubble->ShowDialog("Repair", "Tap here.", {}, InfoCloudDialog::FONT_SIZE_30, {}, 0.5f, true, 1.0f, true, false);
    // The rest means something only if the bubble is the top entry: with Shop on top, a close
    // would be expected.
    ASSERT_EQ(WindowController::TopWindow(), bubble);
    hub->CloseTopWindow();
    PressKey(engine::KeyCode::Escape);
    // A close doesn't fall through to the next window down. The top entry alone decides, so Shop
    // stays open although it could be closed by itself.
    EXPECT_TRUE(bubble->IsActive());
    EXPECT_TRUE(hub->windowControllerMachineShop->IsActive());
}

TEST_F(UIManagerWindowsTest, AHubSwitchedOffLeavesTheBackKeyAlone) {
    hub->ShowDefaultWindow(static_cast<int>(Type::Shop));
    // Only the hub is switched off. Shop stays open and the key still goes through the input
    // layer, so what is tested is that the hub is the one turning the key into a close.
    hub->SetEnabled(false);
    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(hub->windowControllerMachineShop->IsActive());
    hub->SetEnabled(true);
    // The same key closes Shop once the hub is on again, which shows that the switch was the
    // reason it did nothing before.
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(hub->windowControllerMachineShop->IsActive());
}

TEST_F(UIManagerWindowsTest, CloseAllKeepingATypeLeavesThatWindowAndTheButtonsAndTapAreasAsTheyWere) {
    engine::PolygonCollider2D& tapArea = MakeCollider("Machine");
    // Switched off by hand, so that the first CloseAllWindows has a state it could wrongly undo
    // and the second has something to turn back on.
    tapArea.SetEnabled(false);
    hub->ShowDefaultWindow(static_cast<int>(Type::NorifCenter));
    hub->ShowDefaultWindow(static_cast<int>(Type::Shop));
    // NorifCenter lies below Shop and still has to survive, so the windows to close are picked by
    // type and not by their place in the stack.
    UIManager::CloseAllWindows(true, Type::NorifCenter, false);
    EXPECT_TRUE(hub->windowControllerNotifCenter->IsActive());
    EXPECT_FALSE(hub->windowControllerMachineShop->IsActive());
    EXPECT_FALSE(tapArea.Enabled());
    EXPECT_FALSE(hub->shopButton->Interactable());  // the notification centre is still open

    // With no type to keep, NorifCenter goes too. Only now that the count is 0 do the tap areas
    // and the main buttons come back, the area switched off by the test included.
    UIManager::CloseAllWindows(false, Type::Shop, false);
    EXPECT_EQ(WindowController::WindowCounter(), 0);
    EXPECT_TRUE(tapArea.Enabled());
    EXPECT_TRUE(hub->shopButton->Interactable());
}

TEST_F(UIManagerWindowsTest, CloseAllWithCancelActionsCancelsTheBottomStripAndClosesTheDialog) {
    int cancelled = 0;
    // The second callback is the strip's cancel action. Counting its calls, where a flag would do
    // for one, also shows a call made twice.
    bottom->ShowDialog({}, [&cancelled] { ++cancelled; }, "Place the machine", false, true);
    dialog->ShowMessage("A message");
    // The last argument asks for cancel actions to be run, so the strip isn't just closed: its
    // callback runs once, and the message dialog closes in the same call.
    UIManager::CloseAllWindows(false, Type::Shop, true);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_FALSE(bottom->IsActive());
    Settle();
    UIManager::CloseAllWindows(false, Type::Shop, true);  // nothing open: nothing cancelled again
    EXPECT_EQ(cancelled, 1);
}

TEST_F(UIManagerWindowsTest, AllButtonsFollowButTaggedOnesAndTheirFirstOutlineFollowsToo) {
    engine::GameObject& panel = engine::GameObject::Create("Panel", canvas);
    engine::GameObject& hidden = engine::GameObject::Create("Hidden", &panel);
    auto& hiddenButton = hidden.AddComponent<engine::Button>();
    auto& outline = engine::GameObject::Create("Caption", &hidden).AddComponent<engine::Outline>();
    // A search that took only active objects would miss this button and the outline on its child,
    // and they would be left in the wrong state when the object is shown again.
    hidden.SetActive(false);
    engine::GameObject& pinned = engine::GameObject::Create("Settings", &panel);
    // The tag sits on the button's own object and exempts it from the switching of all buttons.
    pinned.SetTag(std::string(WindowController::IGNORE_DISABLING_BUTTONS_TAG));
    auto& pinnedButton = pinned.AddComponent<engine::Button>();

    UIManager::SetActiveAllButtons(false);
    EXPECT_FALSE(hiddenButton.Interactable());
    EXPECT_FALSE(outline.Enabled());
    EXPECT_FALSE(hub->shopButton->Interactable());
    EXPECT_TRUE(pinnedButton.Interactable());
    UIManager::SetActiveAllButtons(true);
    EXPECT_TRUE(hiddenButton.Interactable());
    EXPECT_TRUE(outline.Enabled());
}

TEST_F(UIManagerWindowsTest, AllTapAreasFollowInactiveOnesIncluded) {
    engine::PolygonCollider2D& shown = MakeCollider("Machine");
    engine::PolygonCollider2D& stored = MakeCollider("Stored");
    // The object's switch and the collider's own switch are separate. The calls below must change
    // the collider even here, or an object brought back later would have the wrong tap state.
    stored.GetGameObject().SetActive(false);
    UIManager::SetActiveAllColliders(false);
    EXPECT_FALSE(shown.Enabled());
    EXPECT_FALSE(stored.Enabled());
    UIManager::SetActiveAllColliders(true);
    EXPECT_TRUE(stored.Enabled());
}

TEST_F(UIManagerWindowsTest, TheBottomStripThatBlocksTapsGivesThemBackOnClose) {
    engine::PolygonCollider2D& tapArea = MakeCollider("Machine");
    // The fourth argument makes the strip block taps. No cancel action is given, so the cancel
    // button must also work without one.
    bottom->ShowDialog([] {}, {}, "Move the machine", true, false);
    EXPECT_FALSE(tapArea.Enabled());
    bottom->cancelButton->OnClick().Invoke();
    EXPECT_TRUE(tapArea.Enabled());

    // The area is now off for a reason other than the strip, which is shown with blocking set to
    // false. If every close turned the tap areas on, it would undo a block made elsewhere.
    tapArea.SetEnabled(false);
    Settle();
    bottom->ShowDialog([] {}, {}, "Choose a machine", false, false);
    bottom->cancelButton->OnClick().Invoke();
    EXPECT_FALSE(tapArea.Enabled());  // a strip that blocked nothing gives nothing back
}

TEST_F(UIManagerWindowsTest, SetButtonInteractableChangesOutlinesOnlyOnAChangeAndWhenAsked) {
    engine::GameObject& object = engine::GameObject::Create("Buy", canvas);
    auto& button = object.AddComponent<engine::Button>();
    auto& outline = engine::GameObject::Create("Caption", &object).AddComponent<engine::Outline>();
    // The last argument says whether outlines follow the button. With false the button goes off
    // and its outline stays on.
    UIManager::SetButtonInteractable(button, false, false);
    EXPECT_FALSE(button.Interactable());
    EXPECT_TRUE(outline.Enabled());
    UIManager::SetButtonInteractable(button, true, true);
    EXPECT_TRUE(outline.Enabled());
    // The outline is put out of step with its button by hand, so that a repeated call which
    // applied the outlines anyway would turn it on and be noticed.
    outline.SetEnabled(false);
    UIManager::SetButtonInteractable(button, true, true);  // no change: the outline is left alone
    EXPECT_FALSE(outline.Enabled());
    UIManager::SetButtonInteractable(button, false, true);
    EXPECT_FALSE(outline.Enabled());
}

TEST_F(UIManagerWindowsTest, AChangeOfLanguageDestroysTheKeptWindows) {
    engine::GameObject& kept = engine::GameObject::Create("KeptWindow", canvas);
    hub->defaultWindowDictionary[Type::Shop] = kept;
    LangManager::Instance().ChangeLanguage(SystemLanguage::Russian);
    EXPECT_TRUE(hub->defaultWindowDictionary.empty());
    // The map is empty as soon as ChangeLanguage returns, but the destroyed object is looked for
    // only after a step, because destruction is deferred.
    Step();
    EXPECT_FALSE(hub->defaultWindowDictionary.contains(Type::Shop));
    EXPECT_EQ(engine::GameObject::Find("KeptWindow"), nullptr);
}

// A minimal item with a fixed name, so that the message can be compared word for word. BuyMethod
// charges nothing: the test counts the callback it hands to DoBuyRequest.
class Machine final : public ItemDescription {
public:
    Machine() : ItemDescription("LP1") { tileTxt = "Circular saw"; }
    std::string ResourcesPath() const override { return "Machines/"; }
    bool BuyMethod(Currency) override { return true; }
    void AddShopTileButtonListeners(engine::UIButton&, WindowTileIniter*, Currency) override {}
};

TEST_F(UIManagerWindowsTest, TheBuyRequestShowsTheGroupedPriceAndBuysOnlyOnYes) {
    // The language is set before the request is made, so that the shown message and the expected
    // one are translated alike.
    LangManager::Instance().ChangeLanguage(SystemLanguage::Russian);
    auto machine = std::make_shared<Machine>();
    machine->SetPriceRUB(1200000.0f);
    int bought = 0;
    UIManager::DoBuyRequest([&bought] { ++bought; }, *machine, Currency::RUB);
    ASSERT_TRUE(dialog->IsActive());
    // The bytes C2 A0 are a no-break space in UTF-8, so 1200000 must read as 1 200 000 and stay on
    // one line. The literal is cut into pieces because a hex escape takes in every hex digit that
    // follows, and the 200 would become part of it.
    const std::string expected = TextFormat::Format(LangManager::Translate(UIManager::BUY_REQUEST_MESSAGE_LABEL),
                                                    LangManager::Translate(UIManager::BUY_REQUEST_ACTION_LABEL),
                                                    "Circular saw", "1\xC2\xA0" "200\xC2\xA0" "000",
                                                    LangManager::Translate("LBLW0011"));
    EXPECT_EQ(dialog->messageText->GetText(), expected);
    EXPECT_EQ(dialog->titleText->GetText(), LangManager::Translate(UIManager::BUY_REQUEST_TITLE_LABEL));

    // The right button is No and the left one Yes. No is tried first, while the count can still
    // show that nothing was bought.
    dialog->rightButton->OnClick().Invoke();
    EXPECT_EQ(bought, 0);
    Settle();
    // An answer ends the request, so it has to be made again before Yes can be pressed.
    UIManager::DoBuyRequest([&bought] { ++bought; }, *machine, Currency::RUB);
    dialog->leftButton->OnClick().Invoke();
    EXPECT_EQ(bought, 1);
}

}  // namespace
}  // namespace windows::testing
