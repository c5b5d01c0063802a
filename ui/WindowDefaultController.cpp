/*
 * Turns a window type into a working window: TabsOf maps the type to specs, and InitTabs makes one
 * scrolling tab from each. ShowDefaultWindow stores the type before it calls ShowWindow, because
 * tab building, the hints and closing all branch on that stored value. The specs hold plain
 * function pointers, so no tab content exists until InitTabs calls them. The tabs stay in tabList
 * after a close; CloseWindow resets only what the type must not carry into its next show.
 */
#include "ui/WindowDefaultController.h"

#include <memory>
#include <utility>

#include "core/lang/LangManager.h"
#include "core/save/PlayerState.h"
#include "engine/form/FormBuilder.h"
#include "engine/view/UIButton.h"
#include "factory/MachineManager.h"
#include "factory/WorkshopDescription.h"
#include "story/NotifCenterDataManager.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEduTrigger_NewWorkshop.h"
#include "story/StoryStateEduTrigger_Statistic.h"
#include "story/StoryStateHintManager.h"
#include "ui/InfoCloudDialog.h"
#include "ui/UIIconRepository.h"
#include "ui/WindowTabContent.h"
#include "ui/WindowTabScrolling.h"
#include "windows/SelectEmpl4MachineWindowController.h"
#include "windows/UIManager.h"
#include "windows/tiles/WindowTileIniterNotifCenterMessage.h"

namespace {

using Type = WindowDefaultController::DefaultWindowType;
using TabSpec = WindowDefaultController::TabSpec;
using Filter = OrderItemRepository::OrderFilter;

// The tabs' icons, as the repository holds them.
std::string WorkerIcon(const UIIconRepository& icons) { return icons.emplWorkerIconLvl[2]; }
std::string EngineerIcon(const UIIconRepository& icons) { return icons.emplEngineerIconLvl[2]; }
// This one reads index 3, while the worker and engineer icons read index 2, so emplRepairerIconLvl
// needs at least four entries.
std::string RepairerIcon(const UIIconRepository& icons) { return icons.emplRepairerIconLvl[3]; }
std::string MachineIcon(const UIIconRepository& icons) { return icons.windowTabMachineIcon; }
std::string ProductIcon(const UIIconRepository& icons) { return icons.windowTabProductIcon; }
std::string ProductPremiumIcon(const UIIconRepository& icons) { return icons.windowTabProductPremiumIcon; }
// The member pointer is a template argument, so Field<&UIIconRepository::ratingStatsIcon> is a
// plain function that fits TabSpec::icon. A capturing lambda would not convert to that pointer.
template <std::string UIIconRepository::*field>
std::string Field(const UIIconRepository& icons) {
    return icons.*field;
}

constexpr engine::Vector2 ProductIconSize{77.5f, 63.29f};
constexpr engine::Vector2 MachineStoreIconSize{73.0f, 73.0f};
constexpr engine::Vector2 ProductPremiumIconSize{91.0f, 65.3f};

// Workers, engineers and repairers, as the staff shop and the machine shop list them.
const std::vector<TabSpec> EmployeeShopTabs{
    {&WindowTab::TabContentWorkerShop, "", "", "", &WorkerIcon},
    {&WindowTab::TabContentEngineerShop, WindowTab::ENGINEERS_TABID, "", "", &EngineerIcon},
    {&WindowTab::TabContentRepairerShop, "", "", "", &RepairerIcon},
};

// TabSpec::content takes no arguments, so the rating type is fixed at compile time; OrderListAll
// below fixes its filter the same way.
template <ContentDownloaderType type>
std::shared_ptr<WindowTabContent> Rating() {
    return WindowTab::TabContentRating(type);
}

template <Filter filter>
std::shared_ptr<WindowTabContent> OrderListAll() {
    return WindowTab::TabContentOrderListAll(filter);
}

// A player who cannot pay for a workshop has seen what the new-workshop lesson shows.
void FinishNewWorkshopWhenShortOfRub() {
    const auto type = StoryStateType::Of<StoryStateEduTrigger_NewWorkshop>();
    const GameDataManager* gameData = GameDataManager::Instance();
    // The null checks come first because the price test below reads playerState.
    if (!gameData || !gameData->playerState || !StoryStateEduTrigger::IsStoryActiveEduTrigger(type)) return;
    const auto workshop = WorkshopDescription::Find(WorkshopDescription::Type::DefaultWorkshop);
    // The test is strict: at a price of 500, a balance of 499 finishes the lesson, while exactly
    // 500 can pay and leaves it running. A missing description finishes nothing.
    if (workshop && gameData->playerState->GetMoneyValue(Currency::RUB) < workshop->PriceValue(Currency::RUB))
        StoryStateEduTrigger::DoFinish(type, true, false);
}

}  // namespace

// Name picks the registered form, while the parameter name becomes the object's own name. The
// handles taken here must be set before the first show, since InitTabs uses the tab row and the
// content place.
WindowDefaultController* WindowDefaultController::Build(const engine::Theme& theme, engine::GameObject& canvas,
                                                        std::string name) {
    engine::form::Form* form = engine::form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    form->GetGameObject().SetName(std::move(name));
    auto& window = form->GetGameObject().AddComponent<WindowDefaultController>();
    window.windowTitleTextComponent = form->Get<engine::Text>("title");
    window.tabRow_ = form->GetObject("tabs");
    window.contentPlace_ = form->GetObject("content");
    // The capture refers to the component itself, not to the local reference, so it stays usable
    // after Build returns. CloseWindow is virtual and includes the type's own closing steps.
    form->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    form->Hide(true);
    return &window;
}

std::vector<TabSpec> WindowDefaultController::TabsOf(DefaultWindowType type) {
    switch (type) {
        case Type::Shop: {
            // Machines come first, then the shared staff tabs: workers at 1, engineers at 2,
            // repairers at 3. In EmployeeShop the workers are at 0, so positions differ between
            // the two types.
            std::vector<TabSpec> tabs{{&WindowTab::TabContentMachineShop, "", "", "", &MachineIcon}};
            tabs.insert(tabs.end(), EmployeeShopTabs.begin(), EmployeeShopTabs.end());
            return tabs;
        }
        case Type::EmployeeShop:
            return EmployeeShopTabs;
        case Type::Store:
            return {{&WindowTab::TabContentProductStore, "", "", "", &ProductIcon, ProductIconSize},
                    {&WindowTab::TabContentMachineStore, WindowTab::MACHINE_STORE_LIST_TABID, "", "", &MachineIcon,
                     MachineStoreIconSize}};
        case Type::OrderList:
            return {{&OrderListAll<Filter::Normal>, "", "", "", &ProductIcon, ProductIconSize},
                    {&OrderListAll<Filter::SpecOffer>, WindowTab::PREMIUM_PRODUCT_LIST_TABID, "", "",
                     &ProductPremiumIcon, ProductPremiumIconSize}};
        case Type::EmplList:
            return {{&WindowTab::TabContentWorkerList, "", "", "", &WorkerIcon},
                    {&WindowTab::TabContentEngineerList, "", "", "", &EngineerIcon},
                    {&WindowTab::TabContentRepairerList, "", "", "", &RepairerIcon}};
        case Type::WorkshopGoToList:
            return {{&WindowTab::TabContentWorkshopGoToList, "", "", ""}};
        case Type::MachineList:
            return {{&WindowTab::TabContentMachineList, "", "", ""}};
        case Type::NorifCenter:
            return {{&WindowTab::TabContentNotifCenterList, "", "", ""}};
        case Type::PlayersTarget:
            // This is the one type with a caption label; the other specs leave it empty and get an
            // empty caption.
            return {{&WindowTab::TabContentStatGraph, "", "LBLX0044", ""}};
        case Type::Ratings:
            return {{&WindowTab::TabContentRatingStats, "", "", "", &Field<&UIIconRepository::ratingStatsIcon>},
                    {&Rating<ContentDownloaderType::RatingProfitRub>, "", "", "",
                     &Field<&UIIconRepository::ratingProfitAgIcon>},
                    {&Rating<ContentDownloaderType::RatingProfitGold>, "", "", "",
                     &Field<&UIIconRepository::ratingProfitAuIcon>},
                    {&Rating<ContentDownloaderType::RatingEfficiency>, "", "", "",
                     &Field<&UIIconRepository::ratingTechnologyIcon>},
                    {&Rating<ContentDownloaderType::RatingTopOverall>, "", "", "",
                     &Field<&UIIconRepository::ratingTopOverallIcon>}};
        case Type::BuyWorkshop:
            return {{&WindowTab::TabContentWorkshopShop, WindowTab::WORKSHOP_LIST_TABID, "", ""}};
        case Type::PlayerTask:
            return {{&WindowTab::TabContentPlayerTasks<PlayerTaskState::TaskType::Day>, WindowTab::PLAYER_TASK_DAY_TABID, "", "LBLW0374",
                     &Field<&UIIconRepository::playerTaskDayIcon>},
                    {&WindowTab::TabContentPlayerTasks<PlayerTaskState::TaskType::Week>, WindowTab::PLAYER_TASK_WEEK_TABID, "", "LBLW0375",
                     &Field<&UIIconRepository::playerTaskWeekIcon>},
                    {&WindowTab::TabContentPlayerTasks<PlayerTaskState::TaskType::Month>, WindowTab::PLAYER_TASK_MONTH_TABID, "", "LBLW0392",
                     &Field<&UIIconRepository::playerTaskMonthIcon>},
                    {&WindowTab::TabContentPlayerTasks<PlayerTaskState::TaskType::GameTime>, WindowTab::PLAYER_TASK_GAME_TIME_TABID, "", "LBLW0400",
                     &Field<&UIIconRepository::playerTaskGameTime>}};
        // Falls out to the empty list below, which also catches values outside the enum. As there
        // is no default case, compilers can warn about an enumerator that is not handled.
        case Type::Research:
            break;
    }
    return {};
}

void WindowDefaultController::ShowDefaultWindow(DefaultWindowType type, int activeTabNum) {
    // Must precede ShowWindow, because the first show builds the tabs from it. Closing and hints
    // follow the latest type, even when the tabs were built for an earlier one.
    defaultWindowType = type;
    ShowWindow(activeTabNum);
    if (type == Type::OrderList) StoryStateEdu::SendAnalyticsTakeFirstOrderOnLvl2("NLvlStep1_OrderListOpened", "");
    if (type == Type::NorifCenter) {
        // The hub may be missing, but the flag below is cleared either way. CloseWindow clears it
        // again, so a value set while the window is open does not outlast it.
        if (UIManager* hub = UIManager::Instance()) hub->StopNotifCenterButtonAnimation();
        NotifCenterDataManager::isLastEduActionActive = false;
    }
}

// Appends to tabList without clearing it, so it must run once per window; a second run would add
// the tabs again.
void WindowDefaultController::InitTabs() {
    back2CurrentWorkshop = defaultWindowType == Type::MachineList;
    for (const TabSpec& spec : TabsOf(defaultWindowType)) {
        // The caption is translated once, here, while textLabel is passed on as a label.
        const std::string caption =
            spec.captionLabel.empty() ? std::string() : LangManager::Translate(spec.captionLabel);
        // The content is created at this point for all tabs at once, so a shop whose catalogue is
        // not built yet starts with an empty list.
        auto tab = std::make_shared<WindowTabScrolling>(*this, spec.content());
        tab->tabId = std::string(spec.tabId);
        tab->tabCaption = caption;
        tab->tabTextLabel = std::string(spec.textLabel);
        tab->contentParent = contentPlace_;
        // A spec without an icon, or a missing repository, leaves IconSprite as the tab had it.
        if (const UIIconRepository* icons = UIIconRepository::Instance(); icons && spec.icon)
            tab->IconSprite = spec.icon(*icons);
        tab->IconSize = spec.iconSize;
        tabList.push_back(std::move(tab));
    }
    // The base runs once tabList is full, and the buttons are read from the tabs only after it
    // returns. Without a row they stay where they are.
    WindowController::InitTabs();
    engine::GameObject* row = tabRow_.Get();
    if (!row) return;
    // The row lays the buttons out; a window of one tab shows an empty row.
    for (const auto& tab : tabList) {
        if (engine::GameObject* button = tab->tabButton.Get()) button->SetParent(row, false);
    }
}

void WindowDefaultController::CloseWindow() {
    // The messages are marked as read before the base closes the window; the other types' steps
    // follow that call.
    if (defaultWindowType == Type::NorifCenter) {
        WindowTileIniterNotifCenterMessage::SetAllMessageInScreenIsRead();
        NotifCenterDataManager::isLastEduActionActive = false;
    }
    WindowController::CloseWindow();
    if (defaultWindowType == Type::Ratings) {
        // The lists load again on the next show.
        for (const auto& tab : tabList) {
            // A tab of another class and an empty controller handle both end as a null panel and
            // are skipped.
            const auto* scrolling = dynamic_cast<const WindowTabScrolling*>(tab.get());
            if (WindowContentController* panel = scrolling ? scrolling->contentTileController.Get() : nullptr)
                panel->SetDownloadedContentInited(false);
        }
    }
    // The staff just hired appear in the open selection, where it stood.
    if (defaultWindowType == Type::EmployeeShop && SelectEmpl4MachineWindowController::IsShown())
        SelectEmpl4MachineWindowController::Instance()->InitScrollList(true);
    // Stands outside the type checks, so machineStateRepair is empty after the close of any type.
    MachineManager::machineStateRepair.reset();
}

void WindowDefaultController::InitEduView() {
    using Hint = StoryStateHintManager::HintType;
    // Skips the trigger finishes below as well as the hints.
    if (StoryStateEdu::IsEduActive()) return;
    switch (defaultWindowType) {
        case Type::Store: InfoCloudDialog::ShowProductStoreCellSizeButtonHint(); break;
        case Type::OrderList: StoryStateHintManager::ShowHint(Hint::ProductImprovement, true, false); break;
        case Type::EmplList:
            StoryStateHintManager::ShowHint(Hint::EmplListWindowInfo, false, false);
            StoryStateHintManager::ShowHint(Hint::SimpleEmplImprove, false, false);
            break;
        case Type::BuyWorkshop:
            StoryStateHintManager::ShowHint(Hint::WorkshopDiff, false, false);
            FinishNewWorkshopWhenShortOfRub();
            break;
        case Type::PlayersTarget:
            // Showing this window is enough to finish the trigger; unlike the workshop lesson, no
            // balance is compared.
            StoryStateEduTrigger::DoFinish(StoryStateType::Of<StoryStateEduTrigger_Statistic>(), false, false);
            break;
        default: break;
    }
}

void WindowDefaultController::SetHeaderText(const std::string& headerStr) {
    // When the title handle is empty, the text is dropped silently.
    if (engine::Text* title = windowTitleTextComponent.Get()) title->SetText(headerStr);
}
