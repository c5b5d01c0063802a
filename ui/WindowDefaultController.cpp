#include "ui/WindowDefaultController.h"

#include <memory>
#include <utility>

#include "core/lang/LangManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/view/UIButton.h"
#include "ui/WindowTabScrolling.h"

namespace {

using Type = WindowDefaultController::DefaultWindowType;
using TabSpec = WindowDefaultController::TabSpec;

constexpr TabSpec Plain{};

// Workers, engineers and repairers, as the staff shop and the machine shop list them.
const std::vector<TabSpec> EmployeeShopTabs{Plain, {WindowTab::ENGINEERS_TABID, "", ""}, Plain};

}  // namespace

WindowDefaultController* WindowDefaultController::Build(const engine::Theme& theme, engine::GameObject& canvas,
                                                        std::string name) {
    engine::form::Form* form = engine::form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    form->GetGameObject().SetName(std::move(name));
    auto& window = form->GetGameObject().AddComponent<WindowDefaultController>();
    window.windowTitleTextComponent = form->Get<engine::Text>("title");
    window.tabRow_ = form->GetObject("tabs");
    form->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    form->Hide(true);
    return &window;
}

std::vector<TabSpec> WindowDefaultController::TabsOf(DefaultWindowType type) {
    switch (type) {
        case Type::Shop: {
            std::vector<TabSpec> tabs{Plain};
            tabs.insert(tabs.end(), EmployeeShopTabs.begin(), EmployeeShopTabs.end());
            return tabs;
        }
        case Type::EmployeeShop:
            return EmployeeShopTabs;
        case Type::Store:
            return {Plain, {WindowTab::MACHINE_STORE_LIST_TABID, "", ""}};
        case Type::OrderList:
            return {Plain, {WindowTab::PREMIUM_PRODUCT_LIST_TABID, "", ""}};
        case Type::EmplList:
            return {Plain, Plain, Plain};
        case Type::WorkshopGoToList:
        case Type::MachineList:
        case Type::NorifCenter:
            return {Plain};
        case Type::PlayersTarget:
            return {{"", "LBLX0044", ""}};
        case Type::Ratings:
            return {Plain, Plain, Plain, Plain, Plain};
        case Type::BuyWorkshop:
            return {{WindowTab::WORKSHOP_LIST_TABID, "", ""}};
        case Type::PlayerTask:
            return {{"", "", "LBLW0374"}, {"", "", "LBLW0375"}, {"", "", "LBLW0392"}, {"", "", "LBLW0400"}};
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
        tabList.push_back(
            std::make_shared<WindowTabScrolling>(*this, std::string(spec.tabId), caption, std::string(spec.textLabel)));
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
    // UNWIRED: WindowContentController.DownloadedContentInited (Ratings: the lists load again on the next show)
    // UNWIRED: SelectEmpl4MachineWindowController.InitScrollList (EmployeeShop: the staff just hired appear)
    // UNWIRED: MachineManager.machineStateRepair (cleared on every close)
}

void WindowDefaultController::SetHeaderText(const std::string& headerStr) {
    if (engine::Text* title = windowTitleTextComponent.Get()) title->SetText(headerStr);
}
