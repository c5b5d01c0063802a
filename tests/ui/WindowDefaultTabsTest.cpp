// The tabs of each default window type: what each tab shows and how, and a shown tab's panel with its list.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/utils/AssetFolder.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/GameTest.h"
#include "ui/TabButtonIniter.h"
#include "ui/UIIconRepository.h"
#include "ui/UiWindows.h"
#include "ui/WindowDefaultController.h"
#include "ui/WindowTabContent.h"
#include "ui/WindowTabScrolling.h"
#include "ui/content/WindowContentScrollVController.h"
#include "ui/lists/WindowTileListScrollMachineList.h"
#include "ui/lists/WindowTileListScrollProductNormal.h"
#include "ui/lists/WindowTileListScrollWorkerList.h"
#include "ui/lists/WindowTileListScrollWorkshopList.h"

namespace ui::testing {
namespace {

using Type = WindowDefaultController::DefaultWindowType;

// Checks which tabs each default window type has, first as descriptions and then in built windows.
// TabsOf(type) gives one spec per tab, and its content() yields the object that says how the tab
// is shown and which list it holds; the early tests inspect these objects without a window. The
// later fixtures register the windows, create a GameManager and build a window, where
// ShowDefaultWindow fills tabList, ActiveTab switches between tabs and CloseWindow ends the
// showing. Anything the tab buttons draw from, such as the button template and the icons, has to
// be set up before ShowDefaultWindow.
enum class Shape { Plain, H, V, VNoTab, EmplList };

// Sorts a content object by its class. dynamic_cast also succeeds for classes derived from the one
// named, so a derived class has to be tested before its base; moving the V test up could swallow
// the cases above it. Whatever matches none of the four counts as Plain.
Shape ShapeOf(const WindowTabContent& content) {
    if (dynamic_cast<const WindowContentScrollVEmplListController*>(&content)) return Shape::EmplList;
    if (dynamic_cast<const WindowTabContentScrollVNoTab*>(&content)) return Shape::VNoTab;
    if (dynamic_cast<const WindowTabContentScrollV*>(&content)) return Shape::V;
    if (dynamic_cast<const WindowTabContentScrollH*>(&content)) return Shape::H;
    return Shape::Plain;
}

// The expected shapes stand in tab order, and an empty list means the type has no tabs at all, as
// for Research.
struct TypeTabs {
    Type type;
    std::vector<Shape> shapes;
};

using WindowDefaultTabsTest = joinery::testing::GameTest;

TEST_F(WindowDefaultTabsTest, EachTypeShowsItsContentsInOrder) {
    const TypeTabs cases[] = {
        {Type::Shop, {Shape::H, Shape::H, Shape::H, Shape::H}},
        {Type::EmployeeShop, {Shape::H, Shape::H, Shape::H}},
        {Type::Store, {Shape::Plain, Shape::V}},
        {Type::OrderList, {Shape::V, Shape::V}},
        {Type::Research, {}},
        {Type::EmplList, {Shape::EmplList, Shape::EmplList, Shape::EmplList}},
        {Type::WorkshopGoToList, {Shape::H}},
        {Type::PlayersTarget, {Shape::Plain}},
        {Type::MachineList, {Shape::VNoTab}},
        {Type::Ratings, {Shape::Plain, Shape::V, Shape::V, Shape::V, Shape::V}},
        {Type::BuyWorkshop, {Shape::H}},
        {Type::NorifCenter, {Shape::V}},
        {Type::PlayerTask, {Shape::V, Shape::V, Shape::V, Shape::V}},
    };
    for (const TypeTabs& c : cases) {
        std::vector<Shape> shapes;
        // ShapeOf returns a plain value, so nothing refers to the content after this statement,
        // when the pointer returned by content() is gone.
        for (const auto& spec : WindowDefaultController::TabsOf(c.type)) shapes.push_back(ShapeOf(*spec.content()));
        // Comparing whole vectors catches a missing, an extra and a swapped tab alike. The type is
        // printed as its number to tell which row failed.
        EXPECT_EQ(shapes, c.shapes) << static_cast<int>(c.type);
    }
}

// Fetches the content of one tab as the class the caller expects. A tab index out of range throws
// from at(); a content of another class fails the expectation and comes back as null. ASSERT_TRUE
// cannot be used in here, because it returns without a value, so a caller that wants to stop on
// null has to assert for itself.
template <class Content>
std::shared_ptr<Content> TabContent(Type type, std::size_t tab) {
    auto content = std::dynamic_pointer_cast<Content>(WindowDefaultController::TabsOf(type).at(tab).content());
    EXPECT_TRUE(content) << static_cast<int>(type) << " tab " << tab;
    return content;
}

TEST_F(WindowDefaultTabsTest, TheStaffListsAreWindowedAndRebuiltWithTheirSalaryPanel) {
    // The position in this array is the tab number: 0 workers, 1 engineers, 2 repairers.
    const std::string names[] = {std::string(Singleton::TAB_NAME_WORKER_LIST),
                                 std::string(Singleton::TAB_NAME_ENGINEER_LIST),
                                 std::string(Singleton::TAB_NAME_REPAIRER_LIST)};
    for (std::size_t tab = 0; tab < 3; ++tab) {
        const auto content = TabContent<WindowContentScrollVEmplListController>(Type::EmplList, tab);
        // Stops the test on a null content, which the lines below would dereference.
        ASSERT_TRUE(content);
        EXPECT_EQ(content->tabName, names[tab]);
        EXPECT_TRUE(content->needReinit && content->useShortList && content->showSalaryInfoPanel);
        // Nobody hired, nobody owed: paying all salaries is off.
        EXPECT_FALSE(content->BotButtonEnable());
    }
    EXPECT_TRUE(dynamic_cast<WindowTileListScrollWorkerList*>(
        TabContent<WindowTabContentScroll>(Type::EmplList, 0)->scrollItemList.get()));
    EXPECT_TRUE(dynamic_cast<WindowTileListScrollRepairerList*>(
        TabContent<WindowTabContentScroll>(Type::EmplList, 2)->scrollItemList.get()));
}

TEST_F(WindowDefaultTabsTest, TheListsOfOneTabCarryTheirKindAndSettings) {
    const auto machines = TabContent<WindowTabContentScrollVNoTab>(Type::MachineList, 0);
    EXPECT_EQ(machines->tabName, "MACHINE_LIST_TABID");
    EXPECT_TRUE(machines->needReinit && machines->useShortList);
    EXPECT_TRUE(dynamic_cast<WindowTileListScrollMachineList*>(machines->scrollItemList.get()));

    const auto workshops = TabContent<WindowTabContentScrollH>(Type::WorkshopGoToList, 0);
    EXPECT_TRUE(workshops->needReinit);
    EXPECT_FLOAT_EQ(workshops->ScaleTileBigScreen(), 1.023f);
    EXPECT_FLOAT_EQ(workshops->ScaleTileSmallScreen(), 2.0f);
    EXPECT_TRUE(dynamic_cast<WindowTileListScrollWorkshopList*>(workshops->scrollItemList.get()));

    // The shop uses the same content class as the workshop list, so the differences lie in the
    // settings of each tab: 0.7 against 1.023 on a big screen, 1.32 against 2.0 on a small one.
    const auto shop = TabContent<WindowTabContentScrollH>(Type::Shop, 0);
    // False only when both flags are off, the opposite of the machine list above.
    EXPECT_FALSE(shop->needReinit || shop->useShortList);
    EXPECT_FLOAT_EQ(shop->ScaleTileBigScreen(), 0.7f);
    EXPECT_FLOAT_EQ(shop->ScaleTileSmallScreen(), 1.32f);
}

TEST_F(WindowDefaultTabsTest, TheProductListsBelongToTheOrderListAndSplitNormalFromSpecialOffers) {
    const auto normal = TabContent<WindowTabContentScrollV>(Type::OrderList, 0);
    const auto offers = TabContent<WindowTabContentScrollV>(Type::OrderList, 1);
    for (const auto& content : {normal, offers}) {
        EXPECT_EQ(content->defaultWindowType, Type::OrderList);
        EXPECT_TRUE(content->headerTextWithZero);
    }
    // typeid compares the exact class of the list object. A dynamic_cast would also accept a
    // derived list, so two related classes could be swapped without the test noticing.
    EXPECT_EQ(typeid(*normal->scrollItemList), typeid(WindowTileListScrollProductNormal));
    EXPECT_EQ(typeid(*offers->scrollItemList), typeid(WindowTileListScrollProductSpecOffer));
}

TEST_F(WindowDefaultTabsTest, EachRatingTabDownloadsItsOwnListWithItsOwnHelp) {
    struct Rating {
        ContentDownloaderType type;
        const char* header;
        const char* text;
    };
    // Listed in tab order, starting with the second tab, because the first one is not a downloaded
    // rating.
    const Rating ratings[] = {
        {ContentDownloaderType::RatingProfitRub, "LBLX0170", "LBLX0171"},
        {ContentDownloaderType::RatingProfitGold, "LBLX0172", "LBLX0173"},
        {ContentDownloaderType::RatingEfficiency, "LBLX0168", "LBLX0169"},
        {ContentDownloaderType::RatingTopOverall, "LBLX0205", "LBLX0206"},
    };
    EXPECT_FALSE(WindowDefaultController::TabsOf(Type::Ratings).front().content()->IsServerData());
    for (std::size_t i = 0; i < std::size(ratings); ++i) {
        // Entry 0 belongs to tab 1 and entry 3 to tab 4, hence the shift by one.
        const auto content = TabContent<WindowTabContentScrollV>(Type::Ratings, i + 1);
        EXPECT_EQ(content->contentDownloaderType, ratings[i].type);
        EXPECT_TRUE(content->IsServerData() && content->needReinit);
        EXPECT_EQ(content->helpHeader, ratings[i].header);
        EXPECT_EQ(content->helpText, ratings[i].text);
    }
}

class WindowDefaultShowTest : public WindowDefaultTabsTest {
protected:
    WindowDefaultShowTest() {
        UiWindows::Register(theme);
        // The manager has to be in the scene before a window is shown, so it is created here and
        // not in the tests.
        engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    }
    // Each call builds another canvas and another window. A test calls it once and keeps the
    // reference.
    WindowDefaultController& Window() {
        return *WindowDefaultController::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"), "Window");
    }
    // Gives the panel of a tab, or null while that tab has not been shown. The cast is unchecked,
    // so it may be used only for tabs that are WindowTabScrolling; an index past the end throws.
    static WindowContentController* PanelOf(const WindowDefaultController& window, std::size_t tab) {
        return static_cast<const WindowTabScrolling&>(*window.tabList.at(tab)).contentTileController.Get();
    }
    engine::Theme theme;
};

TEST_F(WindowDefaultShowTest, AShownTabMakesItsPanelOnceAndHandsItTheContent) {
    WindowDefaultController& window = Window();
    // Opens straight at the second tab, which leaves the first one unshown for the check below.
    window.ShowDefaultWindow(Type::EmplList, 1);
    WindowContentController* engineers = PanelOf(window, 1);
    ASSERT_TRUE(engineers);
    EXPECT_TRUE(dynamic_cast<WindowContentScrollVController*>(engineers));
    EXPECT_EQ(engineers->WindowController(), &window);
    // Compares addresses: the panel works on the tab's own content object, not on a copy of it.
    EXPECT_EQ(engineers->WindowTabContent(),
              static_cast<const WindowTabScrolling&>(*window.tabList[1]).windowTabContent.get());
    EXPECT_FALSE(PanelOf(window, 0)) << "a tab never shown has no panel";

    window.ActiveTab(0);
    window.ActiveTab(1);
    // Going to another tab and back finds the same panel again. The panel of the tab that was left
    // stays alive and is merely switched off.
    EXPECT_EQ(PanelOf(window, 1), engineers);
    EXPECT_FALSE(PanelOf(window, 0)->GetGameObject().ActiveSelf());
}

TEST_F(WindowDefaultShowTest, TheTabButtonsKeepTheirSizeAndThePanelStaysOffThem) {
    WindowDefaultController& window = Window();
    // Set before the window is shown, because the buttons measured below are made from this
    // template.
    window.tabButtonPrefab = engine::Prefabs::Template(UiWindows::TabButtonTemplate);
    window.ShowDefaultWindow(Type::EmplList, 0);
    // Begins a frame for a 1920 x 1080 screen, so that the rectangles below are measured against a
    // known size.
    engine::UiSystem::BeginFrame({1920, 1080});
    const std::optional<engine::Rect> panel = engine::UiProbe::ScreenRect(PanelOf(window, 0)->GetGameObject());
    // The panel's parent is the place the window reserves for it; both rectangles have to be equal
    // in position and size.
    const std::optional<engine::Rect> place =
        engine::UiProbe::ScreenRect(*PanelOf(window, 0)->GetGameObject().Parent());
    ASSERT_TRUE(panel && place);
    EXPECT_EQ(*panel, *place) << "the panel covers its place exactly";
    for (const auto& tab : window.tabList) {
        const std::optional<engine::Rect> button = engine::UiProbe::ScreenRect(*tab->tabButton.Get());
        ASSERT_TRUE(button);
        EXPECT_GT(button->width, 0.0f) << "the tab row keeps the button's width";
        // Screen y grows downwards, so a button's lower edge is y + height. A button at y 100 with
        // a height of 60 ends at 160, and the panel may begin at 160 but not higher.
        EXPECT_LE(button->y + button->height, panel->y) << "a tab button lies above the panel";
    }
}

// The game's own look, where tabs have a height and a chosen face.
class TabButtonTest : public WindowDefaultTabsTest {
protected:
    TabButtonTest() {
        UiWindows::Register(theme);
        engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    }
    WindowDefaultController& Window() {
        return *WindowDefaultController::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"), "Window");
    }
    // A member initialiser runs before the constructor body, so the theme is already loaded when
    // the windows are registered in it.
    engine::Theme theme = engine::Theme::Load(AssetFolder::Path() / "theme.json");
};

TEST_F(TabButtonTest, EachTabButtonShowsItsTabsIconAndTheChosenOneStandsOut) {
    // The repository has to exist before the window is shown, since the buttons take their sprites
    // from it.
    const UIIconRepository& icons = engine::GameObject::Create("UI").AddComponent<UIIconRepository>();
    WindowDefaultController& window = Window();
    window.tabButtonPrefab = engine::Prefabs::Template(UiWindows::TabButtonTemplate);
    window.ShowDefaultWindow(Type::Store, 1);
    ASSERT_EQ(window.tabList.size(), 2u);
    TabButtonIniter* products = window.tabList[0]->ButtonIniter();
    TabButtonIniter* machines = window.tabList[1]->ButtonIniter();
    ASSERT_TRUE(products && machines);
    EXPECT_EQ(products->iconImage->Sprite(), icons.windowTabProductIcon);
    EXPECT_EQ(machines->iconImage->Sprite(), icons.windowTabMachineIcon);
    EXPECT_EQ(machines->tabId, WindowTab::MACHINE_STORE_LIST_TABID);
    EXPECT_TRUE(machines->iconImage->GetGameObject().ActiveSelf());
    // 73 x 73 asked for, kept in proportion within the lower tab row.
    const engine::Vector2 size = machines->iconImage->GetComponent<engine::RectTransform>()->SizeDelta();
    EXPECT_FLOAT_EQ(size.x, size.y);
    // Both sides shrink by the same factor until the height meets the limit. With a limit of 50,
    // for instance, 73 x 73 would become 50 x 50.
    EXPECT_FLOAT_EQ(size.y, machines->maxIconHeight);
    EXPECT_EQ(machines->bgImage->Sprite(), machines->activeSprite);
    EXPECT_EQ(products->bgImage->Sprite(), products->inactiveSprite);
    // If both sprites were the same, the checks of the chosen and the unchosen face would pass
    // without proving anything.
    EXPECT_NE(machines->activeSprite, machines->inactiveSprite);

    // Choosing the other tab has to change both buttons: the new one gets the active face and the
    // old one loses it.
    window.ActiveTab(0);
    EXPECT_EQ(products->bgImage->Sprite(), products->activeSprite);
    EXPECT_EQ(machines->bgImage->Sprite(), machines->inactiveSprite);
}

TEST_F(TabButtonTest, ATabButtonKeepsItsOwnIconSizeForNoneAndBlinksOnlyWithAnAnimator) {
    engine::GameObject& button = *engine::Prefabs::Instantiate(UiWindows::TabButtonTemplate);
    auto& drawer = *button.GetComponent<TabButtonIniter>();
    auto& rect = *drawer.iconImage->GetComponent<engine::RectTransform>();
    // Remembered before Init, because a requested size of zero by zero means that the icon keeps
    // the size it has in the template.
    const engine::Vector2 own = rect.SizeDelta();
    drawer.Init("", {0.0f, 0.0f}, "ENGINEERS_TABID");
    EXPECT_EQ(rect.SizeDelta(), own);
    EXPECT_FALSE(drawer.iconImage->GetGameObject().ActiveSelf()) << "no icon, nothing shown";
    // The kind of tab is told from the id given to Init, the third argument, and not from the icon
    // or the window.
    EXPECT_TRUE(drawer.IsEngineerShopTab());
    EXPECT_FALSE(drawer.IsWorkshopTab());
    // Init may be called again on the same button: the new id replaces the old one, and 20 x 10
    // stays unscaled, as its height of 10 is within the limit.
    drawer.Init("emblem:star:#FFCC00FF", {20.0f, 10.0f}, "WORKSHOP_LIST_TABID");
    EXPECT_EQ(rect.SizeDelta(), (engine::Vector2{20.0f, 10.0f})) << "a small size is taken as it is";
    EXPECT_TRUE(drawer.IsWorkshopTab());
    drawer.RunBlinkAnimation();  // no animator: nothing happens
    auto& animator = button.AddComponent<engine::Animator>();
    // The blink goes through this handle, so the new component is assigned to it before the second
    // call.
    drawer.animator = engine::Handle(&animator);
    drawer.RunBlinkAnimation();
    // Only the trigger is checked; no frame is stepped, so the animation itself does not play
    // here.
    EXPECT_TRUE(animator.IsTriggerSet(TabButtonIniter::RUN_BLINK_TRIGGER));
}

TEST_F(WindowDefaultShowTest, ClosingTheRatingsMakesEveryRatingListLoadAgain) {
    WindowDefaultController& window = Window();
    window.ShowDefaultWindow(Type::Ratings, 1);
    WindowContentController* panel = PanelOf(window, 1);
    ASSERT_TRUE(panel);
    // Stands in for a finished download, so the test needs no server.
    panel->SetDownloadedContentInited(true);
    window.CloseWindow();
    // The panel outlives the closing of its window and only its loaded mark is cleared, so the
    // pointer taken before may still be read.
    EXPECT_FALSE(panel->DownloadedContentInited());
}

}  // namespace
}  // namespace ui::testing
