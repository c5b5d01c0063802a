#include "ui/WindowDefaultController.h"

#include <memory>
#include <utility>

#include "core/lang/LangManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/view/UIButton.h"
#include "factory/MachineManager.h"
#include "ui/WindowTabContent.h"
#include "ui/WindowTabScrolling.h"

namespace {

using Type = WindowDefaultController::DefaultWindowType;
using TabSpec = WindowDefaultController::TabSpec;
using Filter = OrderItemRepository::OrderFilter;

// Workers, engineers and repairers, as the staff shop and the machine shop list them.
const std::vector<TabSpec> EmployeeShopTabs{
    {&WindowTab::TabContentWorkerShop, "", "", ""},
    {&WindowTab::TabContentEngineerShop, WindowTab::ENGINEERS_TABID, "", ""},
    {&WindowTab::TabContentRepairerShop, "", "", ""},
};

template <ContentDownloaderType type>
std::shared_ptr<WindowTabContent> Rating() {
    return WindowTab::TabContentRating(type);
}

template <Filter filter>
std::shared_ptr<WindowTabContent> OrderListAll() {
    return WindowTab::TabContentOrderListAll(filter);
}

}  // namespace

WindowDefaultController* WindowDefaultController::Build(const engine::Theme& theme, engine::GameObject& canvas,
                                                        std::string name) {
    engine::form::Form* form = engine::form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    form->GetGameObject().SetName(std::move(name));
    auto& window = form->GetGameObject().AddComponent<WindowDefaultController>();
    window.windowTitleTextComponent = form->Get<engine::Text>("title");
    window.tabRow_ = form->GetObject("tabs");
    window.contentPlace_ = form->GetObject("content");
    form->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    form->Hide(true);
    return &window;
}

std::vector<TabSpec> WindowDefaultController::TabsOf(DefaultWindowType type) {
    switch (type) {
        case Type::Shop: {
            std::vector<TabSpec> tabs{{&WindowTab::TabContentMachineShop, "", "", ""}};
            tabs.insert(tabs.end(), EmployeeShopTabs.begin(), EmployeeShopTabs.end());
            return tabs;
        }
        case Type::EmployeeShop:
            return EmployeeShopTabs;
        case Type::Store:
            return {{&WindowTab::TabContentProductStore, "", "", ""},
                    {&WindowTab::TabContentMachineStore, WindowTab::MACHINE_STORE_LIST_TABID, "", ""}};
        case Type::OrderList:
            return {{&OrderListAll<Filter::Normal>, "", "", ""},
                    {&OrderListAll<Filter::SpecOffer>, WindowTab::PREMIUM_PRODUCT_LIST_TABID, "", ""}};
        case Type::EmplList:
            return {{&WindowTab::TabContentWorkerList, "", "", ""},
                    {&WindowTab::TabContentEngineerList, "", "", ""},
                    {&WindowTab::TabContentRepairerList, "", "", ""}};
        case Type::WorkshopGoToList:
            return {{&WindowTab::TabContentWorkshopGoToList, "", "", ""}};
        case Type::MachineList:
            return {{&WindowTab::TabContentMachineList, "", "", ""}};
        case Type::NorifCenter:
            return {{&WindowTab::TabContentNotifCenterList, "", "", ""}};
        case Type::PlayersTarget:
            return {{&WindowTab::TabContentStatGraph, "", "LBLX0044", ""}};
        case Type::Ratings:
            return {{&WindowTab::TabContentRatingStats, "", "", ""},
                    {&Rating<ContentDownloaderType::RatingProfitRub>, "", "", ""},
                    {&Rating<ContentDownloaderType::RatingProfitGold>, "", "", ""},
                    {&Rating<ContentDownloaderType::RatingEfficiency>, "", "", ""},
                    {&Rating<ContentDownloaderType::RatingTopOverall>, "", "", ""}};
        case Type::BuyWorkshop:
            return {{&WindowTab::TabContentWorkshopShop, WindowTab::WORKSHOP_LIST_TABID, "", ""}};
        case Type::PlayerTask:
            return {{&WindowTab::TabContentPlayerTaskList, "", "", "LBLW0374"},
                    {&WindowTab::TabContentPlayerTaskList, "", "", "LBLW0375"},
                    {&WindowTab::TabContentPlayerTaskList, "", "", "LBLW0392"},
                    {&WindowTab::TabContentPlayerTaskList, "", "", "LBLW0400"}};
        case Type::Research:
            break;
    }
    return {};
}

void WindowDefaultController::ShowDefaultWindow(DefaultWindowType type, int activeTabNum) {
    defaultWindowType = type;
    // UNWIRED: StoryStateHintManager.ShowHint (the hints and triggered lessons of the type, once the window shows)
    ShowWindow(activeTabNum);
    // UNWIRED: StoryStateEdu.SendAnalyticsTakeFirstOrderOnLvl2 (OrderList: the step "NLvlStep1_OrderListOpened")
    // UNWIRED: NotifCenterButtonTopUIController.StopTopUIButtonAnimation (NorifCenter)
    // UNWIRED: NotifCenterDataManager.isLastEduActionActive (NorifCenter clears it)
}

void WindowDefaultController::InitTabs() {
    back2CurrentWorkshop = defaultWindowType == Type::MachineList;
    for (const TabSpec& spec : TabsOf(defaultWindowType)) {
        const std::string caption =
            spec.captionLabel.empty() ? std::string() : LangManager::Translate(spec.captionLabel);
        auto tab = std::make_shared<WindowTabScrolling>(*this, spec.content());
        tab->tabId = std::string(spec.tabId);
        tab->tabCaption = caption;
        tab->tabTextLabel = std::string(spec.textLabel);
        tab->contentParent = contentPlace_;
        // UNWIRED: UIIconRepository.windowTabMachineIcon (the tab icons and their sizes)
        tabList.push_back(std::move(tab));
    }
    WindowController::InitTabs();
    engine::GameObject* row = tabRow_.Get();
    if (!row) return;
    // The row lays the buttons out; a window of one tab shows an empty row.
    for (const auto& tab : tabList) {
        if (engine::GameObject* button = tab->tabButton.Get()) button->SetParent(row, false);
    }
}

void WindowDefaultController::CloseWindow() {
    // UNWIRED: WindowTileIniterNotifCenterMessage.SetAllMessageInScreenIsRead (NorifCenter, before closing)
    WindowController::CloseWindow();
    if (defaultWindowType == Type::Ratings) {
        // The lists load again on the next show.
        for (const auto& tab : tabList) {
            const auto* scrolling = dynamic_cast<const WindowTabScrolling*>(tab.get());
            if (WindowContentController* panel = scrolling ? scrolling->contentTileController.Get() : nullptr)
                panel->SetDownloadedContentInited(false);
        }
    }
    // UNWIRED: SelectEmpl4MachineWindowController.InitScrollList (EmployeeShop: the staff just hired appear)
    MachineManager::machineStateRepair.reset();
}

void WindowDefaultController::SetHeaderText(const std::string& headerStr) {
    if (engine::Text* title = windowTitleTextComponent.Get()) title->SetText(headerStr);
}
