/*
 * Makes the contents of window tabs: a factory method creates a content object, sets its flags,
 * texts and column headers, gives it a tile list where it needs one, and returns it for a tab to
 * show. Catalogue shops fill the list that the content already has, while most other lists are
 * created here and replace it. Rating tabs get no list, only a download type and their texts. A
 * new object is made on each call, so tabs built by separate calls do not share content.
 */
#include "ui/WindowTab.h"

#include <memory>
#include <utility>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "economy/PayableServiceItemDescription.h"
#include "engine/object/Prefabs.h"
#include "factory/ItemRepository.h"
#include "factory/MachineItemRepository.h"
#include "factory/WorkshopItemRepository.h"
#include "personnel/EngineerItemRepository.h"
#include "personnel/RepairerItemRepository.h"
#include "personnel/WorkerItemRepository.h"
#include "ui/TabButtonIniter.h"
#include "ui/WindowTabContent.h"
#include "ui/lists/WindowTileListScrollMachineList.h"
#include "ui/lists/WindowTileListScrollMachineStoreLine.h"
#include "ui/lists/WindowTileListScrollNotifCenter.h"
#include "ui/lists/WindowTileListScrollPlayerTask.h"
#include "ui/lists/WindowTileListScrollProductNormal.h"
#include "ui/lists/WindowTileListScrollWorkerList.h"
#include "ui/lists/WindowTileListScrollWorkshopList.h"
#include "windows/StaffWindows.h"

namespace {

using Edge = UIElementIniter::Edge;

// A horizontal list of a catalogue's entries, empty while the catalogue is not built.
template <class Content = WindowTabContentScrollH>
std::shared_ptr<WindowTabContent> CatalogueShop(const ItemRepository* repository) {
    // Content can be swapped for another layout, but the result is returned as the base type, so
    // callers can set only base members. The list is filled from the catalogue as it stands at
    // this call.
    auto content = std::make_shared<Content>();
    if (repository) content->scrollItemList->InitFromList(repository->itemList);
    return content;
}

// A hire list, with the staff overview beside it once the game's windows registered it.
std::shared_ptr<WindowTabContent> StaffShop(const ItemRepository* repository) {
    auto content = CatalogueShop(repository);
    // The template is fetched only after Contains confirms it; until the panel is registered,
    // contentPanel keeps its default and the hire list is still returned.
    if (engine::Prefabs::Contains(StaffWindows::EmplInfoContentPanel))
        content->contentPanel = engine::Handle(engine::Prefabs::Template(StaffWindows::EmplInfoContentPanel));
    return content;
}

// Fills the kind once from its source and hands it to the content.
template <class Content>
void Give(Content& content, std::unique_ptr<WindowTileListScroll> list) {
    // Sorting has to come before the move, which leaves list null. The assignment destroys the
    // list the content held until then.
    list->SortList();
    content.scrollItemList = std::move(list);
}

// The worker, engineer and repairer lists differ in their list and their name.
std::shared_ptr<WindowTabContent> StaffList(std::unique_ptr<WindowTileListScroll> list, std::string_view tabName) {
    // Takes ownership of the list. The caller picks the list class and the name; the columns,
    // flags and pay button set here are common to all three staff lists.
    auto content = std::make_shared<WindowContentScrollVEmplListController>();
    Give(*content, std::move(list));
    content->tabName = std::string(tabName);
    content->needReinit = true;
    content->showSalaryInfoPanel = true;
    content->useShortList = true;
    // The employee, his level, his workshop, his state and the buttons.
    const engine::Vector2 left{0.0f, 0.5f};
    // The left-hand columns leave gaps: 100 + 350 = 450 is below 525, 525 + 80 = 605 is below 655,
    // and 655 + 300 = 955 is below 978. Widening one past its gap means moving the later ones too.
    content->AddTitleHeader("LBLW0012", UIElementIniter::Column(Edge::Left, left, {.x = 100, .width = 350}));
    content->AddTitleHeader("LBLY0618", UIElementIniter::Column(Edge::Left, left, {.x = 525, .width = 80}));
    content->AddTitleHeader("LBLY0619", UIElementIniter::Column(Edge::Left, left, {.x = 655, .width = 300}));
    content->AddTitleHeader("LBLY0620", UIElementIniter::Column(Edge::Left, left, {.x = 978, .width = 300}));
    content->AddTitleHeader("LBLY0610",
                            UIElementIniter::Column(Edge::Right, {0.5f, 0.5f}, {.x = -187, .width = 310}));
    // The function is handed over by address and is not called here.
    content->ActivateTopButton(&PayableServiceItemDescription::PayAllSalaryMEMessage);
    return content;
}

// The help, and the column headers: the first over the players or countries, the level where the list has one, and
// the value.
struct RatingTexts {
    std::string_view helpHeader;
    std::string_view helpText;
    std::string_view firstColumn;
    bool levelColumn = false;
    std::string_view lastColumn;
};

// The braces fill RatingTexts by position, so a field added in the middle would shift the texts
// after it. The views point to string literals, which live as long as the program, so returning
// them is fine.
RatingTexts RatingTextsOf(ContentDownloaderType type) {
    switch (type) {
        case ContentDownloaderType::RatingEfficiency: return {"LBLX0168", "LBLX0169", "LBLX0178", true, "LBLX0184"};
        case ContentDownloaderType::RatingProfitRub: return {"LBLX0170", "LBLX0171", "LBLX0179", true, "LBLX0185"};
        case ContentDownloaderType::RatingProfitGold: return {"LBLX0172", "LBLX0173", "LBLX0180", true, "LBLX0186"};
        // For this type and the country rating levelColumn is false, so TabContentRating adds two
        // headers instead of three.
        case ContentDownloaderType::RatingGetLvl: return {"LBLX0174", "LBLX0175", "LBLX0181", false, "LBLX0188"};
        case ContentDownloaderType::RatingCountry: return {"LBLX0176", "LBLX0177", "LBLX0182", false, "LBLX0187"};
        case ContentDownloaderType::RatingTopOverall: return {"LBLX0205", "LBLX0206", "LBLX0205", true, "LBLX0204"};
        case ContentDownloaderType::None: break;
    }
    // None and unknown values give empty views; TabContentRating recognises them by the empty
    // firstColumn.
    return {};
}

}  // namespace

// Keeps the component after the first successful search. A failed search is not remembered, so a
// call made before the button exists returns null and a later one looks again.
TabButtonIniter* WindowTab::ButtonIniter() {
    if (TabButtonIniter* kept = tabButtonIniter_.Get()) return kept;
    engine::GameObject* button = tabButton.Get();
    TabButtonIniter* found = button ? button->GetComponent<TabButtonIniter>() : nullptr;
    if (found) tabButtonIniter_ = engine::Handle(found);
    return found;
}

std::shared_ptr<WindowTabContent> WindowTab::TabContentMachineShop() {
    // The repository is only borrowed through get(), and it may still be null; CatalogueShop then
    // returns content with nothing added to its list.
    return CatalogueShop(Singleton::Instance().machineItemRepository.get());
}

std::shared_ptr<WindowTabContent> WindowTab::TabContentWorkerShop() {
    return StaffShop(Singleton::Instance().workerItemRepository.get());
}

std::shared_ptr<WindowTabContent> WindowTab::TabContentEngineerShop() {
    return StaffShop(Singleton::Instance().engineerItemRepository.get());
}

std::shared_ptr<WindowTabContent> WindowTab::TabContentRepairerShop() {
    return StaffShop(Singleton::Instance().repairerItemRepository.get());
}

std::shared_ptr<WindowTabContent> WindowTab::TabContentWorkshopShop() {
    // Uses the low variant of the horizontal content; the header and info texts are translated now
    // and stored as finished text.
    auto content = CatalogueShop<WindowTabContentScrollHLow>(Singleton::Instance().workshopItemRepository.get());
    content->headerTxt = LangManager::Translate("LBLY0603");
    content->infoTxt = LangManager::Translate("LBLY0604");
    return content;
}

std::shared_ptr<WindowTabContent> WindowTab::TabContentWorkshopGoToList() {
    auto content = std::make_shared<WindowTabContentScrollH>();
    Give(*content, std::make_unique<WindowTileListScrollWorkshopList>());
    // Marked needReinit, as the staff, machine, rating, message and task lists are; the catalogue
    // shops and order lists leave the flag alone.
    content->needReinit = true;
    content->scaleTileBigScreen = 1.023f;
    content->scaleTileSmallScreen = 2.0f;
    return content;
}

std::shared_ptr<WindowTabContent> WindowTab::TabContentMachineList() {
    auto content = std::make_shared<WindowTabContentScrollVNoTab>();
    Give(*content, std::make_unique<WindowTileListScrollMachineList>());
    content->needReinit = true;
    content->useShortList = true;
    content->tabName = std::string(MACHINE_LIST_TABID);
    // The machine, its improvement levels, its wear, its workshop and its state.
    content->AddTitleHeader("LBLY0622", UIElementIniter::Column(Edge::Left, {0.0f, 1.0f}, {.left = 6, .width = 155}));
    content->AddTitleHeader("LBLY0618", UIElementIniter::Column(Edge::Left, {0.0f, 0.5f}, {.x = 492, .width = 80}));
    content->AddTitleHeader("LBLY0619", UIElementIniter::Column(Edge::Left, {0.0f, 0.5f}, {.x = 900, .width = 300}));
    content->AddTitleHeader("LBLY0623",
                            UIElementIniter::Column(Edge::Right, {0.5f, 0.5f}, {.x = -295, .width = 300}));
    // Added last but placed between earlier columns: 492 + 80 = 572 is below 597, and 597 + 278 =
    // 875 is below 900. The order of the calls is therefore not the order on screen.
    content->AddTitleHeader("LBLY0624", UIElementIniter::Column(Edge::Left, {0.0f, 0.5f}, {.x = 597, .width = 278}));
    return content;
}

std::shared_ptr<WindowTabContent> WindowTab::TabContentMachineStore() {
    auto content = std::make_shared<WindowTabContentScrollV>();
    Give(*content, std::make_unique<WindowTileListScrollMachineStoreLine>());
    content->needReinit = true;
    content->AddTitleHeader("LBLW0141", UIElementIniter::Column(Edge::Full, {0.0f, 1.0f}, {.right = -1}));
    return content;
}

std::shared_ptr<WindowTabContent> WindowTab::TabContentProductStore() {
    return std::make_shared<WindowTabContentProductStore>();
}

// Only SpecOffer is told apart; any other filter value gets the normal product list.
std::shared_ptr<WindowTabContent> WindowTab::TabContentOrderListAll(OrderItemRepository::OrderFilter filter) {
    auto content = std::make_shared<WindowTabContentScrollV>();
    if (filter == OrderItemRepository::OrderFilter::SpecOffer)
        Give(*content, std::make_unique<WindowTileListScrollProductSpecOffer>());
    else
        Give(*content, std::make_unique<WindowTileListScrollProductNormal>());
    // This enum belongs to WindowTabContent and is a different type from the one of the same name
    // in WindowDefaultController.
    content->defaultWindowType = WindowTabContent::DefaultWindowType::OrderList;
    content->headerTextWithZero = true;
    return content;
}

std::shared_ptr<WindowTabContent> WindowTab::TabContentWorkerList() {
    return StaffList(std::make_unique<WindowTileListScrollWorkerList>(-1), Singleton::TAB_NAME_WORKER_LIST);
}

std::shared_ptr<WindowTabContent> WindowTab::TabContentEngineerList() {
    return StaffList(std::make_unique<WindowTileListScrollEngineerList>(-1), Singleton::TAB_NAME_ENGINEER_LIST);
}

std::shared_ptr<WindowTabContent> WindowTab::TabContentRepairerList() {
    // The repairer list takes no constructor argument, unlike the worker and engineer lists, but
    // goes through the same StaffList setup.
    return StaffList(std::make_unique<WindowTileListScrollRepairerList>(), Singleton::TAB_NAME_REPAIRER_LIST);
}

std::shared_ptr<WindowTabContent> WindowTab::TabContentStatGraph() {
    return std::make_shared<WindowTabContentStatGraph>();
}

std::shared_ptr<WindowTabContent> WindowTab::TabContentRatingStats() {
    return std::make_shared<WindowTabContentRatingStats>();
}

// Sets no tile list: the content carries the download type instead. When a Ratings window closes,
// WindowDefaultController::CloseWindow clears the downloaded flag on its tabs' panels.
std::shared_ptr<WindowTabContent> WindowTab::TabContentRating(ContentDownloaderType type) {
    auto content = std::make_shared<WindowTabContentScrollV>();
    content->needReinit = true;
    content->contentDownloaderType = type;
    const RatingTexts texts = RatingTextsOf(type);
    content->helpHeader = std::string(texts.helpHeader);
    content->helpText = std::string(texts.helpText);
    // Without column texts the content is returned with its type and needReinit set, but with
    // empty help and no headers.
    if (texts.firstColumn.empty()) return content;
    content->AddTitleHeader(std::string(texts.firstColumn),
                            UIElementIniter::Column(Edge::Left, {0.0f, 1.0f}, {.left = 20, .width = 350}));
    // The level header goes in before the value header. It sits at -400 and the value column at 0
    // with a width of 295, so the two stay apart.
    if (texts.levelColumn)
        content->AddTitleHeader("LBLX0183",
                                UIElementIniter::Column(Edge::Right, {1.0f, 0.5f}, {.x = -400, .width = 200}));
    content->AddTitleHeader(std::string(texts.lastColumn),
                            UIElementIniter::Column(Edge::Right, {1.0f, 0.5f}, {.x = 0, .width = 295}));
    return content;
}

std::shared_ptr<WindowTabContent> WindowTab::TabContentNotifCenterList() {
    auto content = std::make_shared<WindowTabContentScrollVNotifCenter>();
    auto list = std::make_unique<WindowTileListScrollNotifCenter>();
    // Filled from an explicit list instead of through Give, so no SortList call is made here.
    list->InitFromList(WindowTileListScrollNotifCenter::GetList(false));
    content->scrollItemList = std::move(list);
    content->needReinit = true;
    content->useShortList = true;
    // The message, and its delete button.
    content->AddTitleHeader("LBLX0115", UIElementIniter::Column(Edge::Left, {0.0f, 1.0f}, {.left = 15, .width = 255},
                                                                engine::TextAnchor::MiddleLeft));
    content->AddTitleHeader("LBLY0610", UIElementIniter::Column(Edge::Right, {1.0f, 1.0f}, {.x = -17, .width = 195}));
    return content;
}

// Takes the task type as an argument, so it cannot be a TabSpec::content pointer itself; that
// needs a function with the type already fixed.
std::shared_ptr<WindowTabContent> WindowTab::TabContentPlayerTaskList(PlayerTaskState::TaskType type) {
    auto content = std::make_shared<WindowTabContentScrollV>();
    auto list = std::make_unique<WindowTileListScrollPlayerTask>(type);
    // Sorted while list still owns the object, since the move below empties it.
    list->SortList();
    content->scrollItemList = std::move(list);
    content->needReinit = true;
    return content;
}
