// The window stack: sort numbers, canvas orders, the shared overlay, the camera flag, the main buttons, the scene
// animations, tabs and the long-screen insets.
#include "ui/WindowController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/object/Prefabs.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/Button.h"
#include "factory/WorkshopDescription.h"
#include "factory/WorkshopState.h"
#include "tests/support/GameTest.h"
#include "ui/UiWindows.h"
#include "windows/UIManager.h"

namespace ui::testing {
namespace {

// Overrides nothing, so tests that use it see WindowController's own defaults, such as a camera
// that stays locked unless camIsMoveble is set.
class PlainWindow : public WindowController {};

class FittingWindow : public WindowController {
public:
    bool IsFitWindow() override { return true; }
};

// Counts its calls, so a test can tell a tab that stayed active from one that was switched off and
// on again: the second has higher counts.
class CountingTab : public WindowTab {
public:
    void Activate() override { ++activated; }
    void Deactivate() override { ++deactivated; }
    // No offset, so the spacing of the tab buttons comes from the template's width alone.
    engine::Vector3 TabButtonOffset() const override { return {}; }
    int activated = 0;
    int deactivated = 0;
};

// Its tabs are made where a window makes them: in InitTabs, before the base adds their buttons.
class TabbedWindow : public WindowController {
public:
    void InitTabs() override {
        // emplace_back returns the new element, so both lists share one tab: tabList serves the
        // window, tabs keeps the concrete type whose counters the tests read.
        for (int i = 0; i < 3; ++i) tabList.push_back(tabs.emplace_back(std::make_shared<CountingTab>()));
        WindowController::InitTabs();
    }
    std::vector<std::shared_ptr<CountingTab>> tabs;
};

class WindowStackTest : public joinery::testing::GameTest {
protected:
    WindowStackTest() {
        canvas = &engine::form::FormBuilder::MakeCanvas("Canvas");
        engine::GameObject& hubObject = engine::GameObject::Create("UI");
        hub = &hubObject.AddComponent<UIManager>();
        hub->uiViewOverlay = UiWindows::BuildOverlay(theme, *canvas);
        engine::GameObject& panel = engine::GameObject::Create("MainButtons", canvas);
        hub->mainButtonsPanel = panel;
        shop = &engine::GameObject::Create("Shop", &panel).AddComponent<engine::Button>();
        engine::GameObject& pinned = engine::GameObject::Create("Settings", &panel);
        // The tag exempts this button when an open window disables the main buttons; shop has no
        // tag and shows the opposite case.
        pinned.SetTag(std::string(WindowController::IGNORE_DISABLING_BUTTONS_TAG));
        settings = &pinned.AddComponent<engine::Button>();
        WindowController::OnWindowStackChanged().Subscribe(
            [this](WindowController*, const WindowStackChangedEventArgs& args) { events.push_back(args); });
    }

    // The view is given the window category and hidden before the controller is added, so a new
    // window starts closed.
    template <class T = PlainWindow>
    T& MakeWindow(const std::string& name) {
        engine::GameObject& object = engine::RectTransform::Create(name, canvas).GetGameObject();
        auto& view = object.AddComponent<engine::UIView>();
        view.SetCategory(std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME));
        view.Hide(true);
        return object.AddComponent<T>();
    }

    // Reads the canvas order, which is not the sort number: the second window in the stack has
    // sort number 2 and canvas order 6.
    static int Order(WindowController& window) { return window.UIViewWindow()->GetCanvas().SortingOrder(); }
    int OverlayOrder() const { return hub->uiViewOverlay->GetCanvas().SortingOrder(); }

    engine::Theme theme;
    engine::GameObject* canvas = nullptr;
    UIManager* hub = nullptr;
    engine::Button* shop = nullptr;
    engine::Button* settings = nullptr;
    std::vector<WindowStackChangedEventArgs> events;
};

// Canvas orders go up in threes, which leaves room for the overlay directly below the top window:
// with windows at 3 and 6 it stands at 5, above A but below B.
TEST_F(WindowStackTest, SortNumbersFollowTheMaximumAndTheOverlayStaysOneBelowTheTop) {
    PlainWindow& a = MakeWindow("A");
    PlainWindow& b = MakeWindow("B");
    PlainWindow& c = MakeWindow("C");
    a.ShowWindow(0);
    b.ShowWindow(0);
    EXPECT_EQ(Order(a), 3);
    EXPECT_EQ(Order(b), 6);
    EXPECT_EQ(OverlayOrder(), 5);
    EXPECT_EQ(WindowController::WindowCounter(), 2);

    b.CloseWindow();
    EXPECT_EQ(OverlayOrder(), 2);  // below A again
    c.ShowWindow(0);
    // With B gone the highest number left is A's 1, so C gets 2 again and not 3; its canvas order
    // is 2 * 3 = 6.
    EXPECT_EQ(WindowController::SortNumOf(c.GetGameObject()), 2);
    EXPECT_EQ(Order(c), 6);
    EXPECT_EQ(WindowController::TopWindow(), &c);

    // The events are show A, show B, close B, show C. The close event carries the order of the
    // window now on top, A's 3, not that of the closed B.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].SortNum, 6);
    EXPECT_EQ(events[2].SortNum, 3);
    EXPECT_EQ(events[2].EventType, StackChangeEventType::Close);
}

TEST_F(WindowStackTest, ClosingTheLastWindowRaisesCloseWithZeroAndTurnsTheAnimationsBackOn) {
    PlainWindow& a = MakeWindow("A");
    a.ShowWindow(0);
    EXPECT_FALSE(Singleton::Instance().animationEnabled);
    a.CloseWindow();
    // back() needs a non-empty vector, hence the assertion first. A SortNum of 0 tells listeners
    // that no window is left.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().SortNum, 0);
    EXPECT_EQ(events.back().EventType, StackChangeEventType::Close);
    EXPECT_TRUE(Singleton::Instance().animationEnabled);
    EXPECT_EQ(WindowController::WindowCounter(), 0);
}

// The window was not shown before, so there is nothing to remove, yet listeners are told once.
TEST_F(WindowStackTest, ClosingAWindowThatIsNotInTheStackStillRaisesClose) {
    PlainWindow& a = MakeWindow("A");
    a.CloseWindow();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].EventType, StackChangeEventType::Close);
    EXPECT_TRUE(shop->Interactable());
}

TEST_F(WindowStackTest, AFixedSortingOrderIsKeptAndTheCloseEventStillCarriesTheStack) {
    class Fixed : public WindowController {
    public:
        int OverrideSortingOrderValue() override { return 40; }
    };
    PlainWindow& a = MakeWindow("A");
    Fixed& fixed = MakeWindow<Fixed>("Fixed");
    a.ShowWindow(0);
    fixed.ShowWindow(0);
    // The fixed 40 replaces the 6 that a second window would otherwise get. On close the event
    // reports A's 3.
    EXPECT_EQ(Order(fixed), 40);
    fixed.CloseWindow();
    EXPECT_EQ(events.back().SortNum, 3);
}

TEST_F(WindowStackTest, TheCameraAndTheMainButtonsFollowTheStack) {
    PlainWindow& a = MakeWindow("A");
    PlainWindow& b = MakeWindow("B");
    // A keeps the default false and B allows camera movement, so each change of the top window
    // flips the shared flag.
    b.camIsMoveble = true;
    a.ShowWindow(0);
    EXPECT_FALSE(Singleton::Instance().camIsMoveble);
    EXPECT_FALSE(shop->Interactable());
    EXPECT_TRUE(settings->Interactable());
    b.ShowWindow(0);
    EXPECT_TRUE(Singleton::Instance().camIsMoveble);

    b.CloseWindow();
    EXPECT_FALSE(Singleton::Instance().camIsMoveble);  // A is still open
    EXPECT_FALSE(shop->Interactable());
    a.CloseWindow();
    EXPECT_TRUE(Singleton::Instance().camIsMoveble);
    EXPECT_TRUE(shop->Interactable());
}

TEST_F(WindowStackTest, ATabOutOfRangeLeavesTheCurrentTabActive) {
    PlainWindow& a = MakeWindow("A");
    a.StartBase();
    auto first = std::make_shared<CountingTab>();
    auto second = std::make_shared<CountingTab>();
    a.tabList = {first, second};
    a.ActiveTab(1);
    // With two tabs the valid numbers are 0 and 1; -1 lies below, 2 is the first past the end. The
    // counts stay at 1 and 0, so the current tab is not even restarted.
    for (int outside : {-1, 2, 7}) a.ActiveTab(outside);
    EXPECT_EQ(a.CurrentTabNum, 1);
    EXPECT_EQ(a.activeTab, second.get());
    EXPECT_EQ(second->activated, 1);
    EXPECT_EQ(second->deactivated, 0);
    a.ActiveTab(0);
    EXPECT_EQ(second->deactivated, 1);
    EXPECT_EQ(first->activated, 1);
}

// The hub's template as the game registers it: buttons side by side by the template's width, each choosing its tab.
TEST_F(WindowStackTest, TabButtonsFromTheTemplateStandInARowAndChooseTheirTab) {
    UiWindows::Register(theme);
    hub->prefabWindowTabButton = engine::Prefabs::Template(UiWindows::TabButtonTemplate);
    engine::GameObject::Create("Game").AddComponent<GameManager>();
    TabbedWindow& a = MakeWindow<TabbedWindow>("A");
    a.StartBase();
    const std::vector<std::shared_ptr<CountingTab>>& tabs = a.tabs;

    const float width = engine::RectTransform::Of(*tabs[0]->tabButton)->Rect().width;
    // With a width of zero the loop below would also pass for buttons stacked on one spot. The
    // expected distances from the first button are 0, width and 2 * width.
    EXPECT_GT(width, 0.0f);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& button = *tabs[i]->tabButton;
        EXPECT_EQ(button.Parent(), &a.GetGameObject());
        EXPECT_FLOAT_EQ(button.GetTransform().LocalPosition().x - tabs[0]->tabButton->GetTransform().LocalPosition().x,
                        static_cast<float>(i) * width);
    }
    tabs[2]->tabButton->GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(a.CurrentTabNum, 2);
    EXPECT_EQ(tabs[2]->activated, 1);
}

TEST_F(WindowStackTest, AWindowMarkedToReturnClosesBackOnTheWorkshopItWasShownOver) {
    const auto gameData = GameDataManager::Create();
    Singleton::Instance().gameDataManager = gameData;
    gameData->InitDefault();
    const auto first = gameData->workshopList.front();
    const auto second = WorkshopState::Construct(2, WorkshopDescription::Type::DefaultWorkshop);
    second->isConstructed = true;
    gameData->workshopList.push_back(second);
    engine::GameObject::Create("Game").AddComponent<GameManager>();
    for (const bool back : {false, true}) {
        // Reset on each pass, since the first pass ends on second. The window is shown over first
        // and closed over second: with back2CurrentWorkshop it puts first back, without it second
        // stays.
        Singleton::Instance().workshopState = first;
        PlainWindow& window = MakeWindow(back ? "Back" : "Stay");
        window.back2CurrentWorkshop = back;
        window.ShowWindow(0);
        Singleton::Instance().workshopState = second;
        window.CloseWindow();
        EXPECT_EQ(Singleton::Instance().workshopState, back ? first : second) << back;
    }
}

// A screen size and the side inset expected on it; an inset of 0 means the window's offsets stay
// as they were.
struct Inset {
    int width;
    int height;
    float inset;
};

class LongScreenTest : public WindowStackTest, public ::testing::WithParamInterface<Inset> {};

TEST_P(LongScreenTest, AFittingWindowIsInsetOnLongScreensOnly) {
    engine::Screen::SetSize({GetParam().width, GetParam().height});
    FittingWindow& window = MakeWindow<FittingWindow>("Fit");
    engine::RectTransform& rect = *window.goRectTransform();
    const engine::Vector2 min = rect.OffsetMin();
    const engine::Vector2 max = rect.OffsetMax();
    window.ShowWindow(0);
    window.CloseWindow();
    window.ShowWindow(0);  // once per window
    const float inset = GetParam().inset;
    // On 2200 x 1000 the left offset becomes 200 and the right one -200, which moves both edges
    // inwards. The second show must not push them to 400.
    EXPECT_FLOAT_EQ(rect.OffsetMin().x, inset > 0.0f ? inset : min.x);
    EXPECT_FLOAT_EQ(rect.OffsetMax().x, inset > 0.0f ? -inset : max.x);
    EXPECT_FLOAT_EQ(rect.OffsetMin().y, min.y);
}

// Width to height is 2.2, 2.0 and about 1.78: the first two count as long screens, the last does
// not.
INSTANTIATE_TEST_SUITE_P(Screens, LongScreenTest,
                         ::testing::Values(Inset{2200, 1000, 200.0f}, Inset{2000, 1000, 150.0f},
                                           Inset{1920, 1080, 0.0f}));

}  // namespace
}  // namespace ui::testing
