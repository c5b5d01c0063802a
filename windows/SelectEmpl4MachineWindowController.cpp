/*
 * Lets the player pick a worker or an engineer for one machine. Show stores the machine and the
 * kind, and everything after reads those two: the level, the employee list, the tab name and the
 * current employee's id. ShowWindow makes the scroll panel if needed, opens the window, fills the
 * list and follows the scroll, whose handler moves the list once to the employee already assigned.
 * SelectEmpl4Machine passes the choice to HRManager, and CloseWindow refreshes the machine window
 * if that is open.
 */
#include "windows/SelectEmpl4MachineWindowController.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/UIButton.h"
#include "factory/MachineDescription.h"
#include "factory/MachineState.h"
#include "personnel/HRManager.h"
#include "personnel/ManState.h"
#include "ui/InfoCloudDialog.h"
#include "ui/UiWindows.h"
#include "ui/content/ListPanelHost.h"
#include "ui/lists/WindowTileListScrollWorkerList.h"
#include "windows/UIManager.h"
#include "windows/machine/WindowMachineStateController.h"

namespace {

namespace form = engine::form;

// As large as the list windows: the selection tiles are as wide as the staff list's.
form::WindowDescription Describe(const engine::Theme& theme) {
    return UiWindows::DescribeListWindow(theme, LangManager::Translate("EMPL_SELECT_WINDOW_TITLE"), "hire",
                                         LangManager::Translate("EMPL_HIRE_BUTTON"));
}

}  // namespace

SelectEmpl4MachineWindowController* SelectEmpl4MachineWindowController::Instance() {
    return SceneService<SelectEmpl4MachineWindowController>::Find();
}

// False both when the scene has no such window and when it is there but closed.
bool SelectEmpl4MachineWindowController::IsShown() {
    SelectEmpl4MachineWindowController* window = Instance();
    return window && window->IsActive();
}

// Ties Name to the description that Build later asks the form builder for, so it has to run before
// Build.
void SelectEmpl4MachineWindowController::Register() {
    form::WindowDescriptions::Register(std::string(Name), &Describe);
}

SelectEmpl4MachineWindowController* SelectEmpl4MachineWindowController::Build(const engine::Theme& theme,
                                                                              engine::GameObject& canvas) {
    form::Form* form = form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    auto& window = form->GetGameObject().AddComponent<SelectEmpl4MachineWindowController>();
    window.listPlace = engine::Handle(&form->GetObject("list"));
    form->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    form->Get<engine::UIButton>("hire").OnClick().AddListener([&window] { window.ShowEmplShopWindow(); });
    form->Hide(true);
    return &window;
}

// Both fields are set before ShowWindow, which builds the list from them. A null machine is
// ignored and leaves the earlier choice in place.
void SelectEmpl4MachineWindowController::Show(std::shared_ptr<MachineState> machine, ManType kind) {
    if (!machine) return;
    machineState = std::move(machine);
    emplType = kind;
    ShowWindow(0);
}

// Made on the first opening and reused while it lives. If making it fails the handle stays empty,
// and the next opening tries again.
void SelectEmpl4MachineWindowController::MakePanel() {
    if (scrollVController) return;
    if (WindowContentScrollVController* made = ListPanelHost::MakeVerticalPanel(listPlace.Get(), "SelectEmpl4MachineWindowController"))
        scrollVController = engine::Handle(made);
}

void SelectEmpl4MachineWindowController::ShowWindow(int activeTabNum) {
    try {
        // The panel comes first, because InitScrollList has nothing to fill without it.
        MakePanel();
        WindowController::ShowWindow(activeTabNum);
        InitScrollList(false);
        // The handler holds a handle, so scrolling that outlives the window calls nothing.
        ListPanelHost::FollowScroll(scrollVController.Get(), scrollRect, [handle = engine::Handle(this)] {
            if (SelectEmpl4MachineWindowController* live = handle.Get()) live->OnScrollingStatusScroll();
        });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SelectEmpl4MachineWindowController.ShowWindow() | {0}", error.what()));
    }
}

// Rebuilds the list from the current employees. With saveScrollPos the content's position is read
// before the rebuild and put back after the panel's Init, so a refresh does not make the list
// jump; opening the window passes false.
void SelectEmpl4MachineWindowController::InitScrollList(bool saveScrollPos) {
    try {
        WindowContentScrollVController* panel = scrollVController.Get();
        engine::RectTransform* content = panel ? panel->ScrollPlaceRectTransform() : nullptr;
        if (saveScrollPos && content) savedScrollPos = content->AnchoredPosition();
        std::unique_ptr<WindowTileListScroll> list;
        if (emplType == ManType::Worker) list = std::make_unique<WindowTileListScrollWorkerList>(WorkersLvl());
        if (emplType == ManType::Engineer) list = std::make_unique<WindowTileListScrollEngineerList>(WorkersLvl());
        if (list) list->InitFromList(EmplList());
        // A kind other than worker or engineer gets an empty list, so scrollItemList is not left
        // null.
        windowTabContentScrollV.scrollItemList = list ? std::move(list) : std::make_unique<WindowTileListScroll>();
        windowTabContentScrollV.itemPrefabType = ItemPrefabType::EmplSelect;
        windowTabContentScrollV.needReinit = true;
        windowTabContentScrollV.tabName = std::string(WindowTabName());
        // Without a panel the tab content is still up to date, but nothing is drawn from it.
        if (!panel) return;
        // The panel receives a pointer to this window's own tab content, so its fields are set
        // before this call.
        panel->Init(this, &windowTabContentScrollV);
        if (saveScrollPos && content) content->SetAnchoredPosition(savedScrollPos);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SelectEmpl4MachineWindowController.InitScrollList() | {0}", error.what()));
    }
}

// The level from the machine's description wins, and the state's own level serves when there is no
// description. -1 means that no machine is set.
std::int32_t SelectEmpl4MachineWindowController::WorkersLvl() const {
    if (!machineState) return -1;
    const auto model = machineState->MachineDescription();
    return model ? model->workersLvl : machineState->WorkersLvl();
}

// The level filter is the same one the list tiles are built with, so the two agree.
std::vector<std::shared_ptr<ManState>> SelectEmpl4MachineWindowController::EmplList() const {
    if (emplType != ManType::Worker && emplType != ManType::Engineer) return {};
    return HRManager::GetEmpsList(emplType, WorkersLvl());
}

// Empty when no machine is set, when nobody of this kind is assigned, or for a kind that machines
// do not hold here.
std::string SelectEmpl4MachineWindowController::MachineStateCurrentEmplId() const {
    if (!machineState) return {};
    if (emplType == ManType::Worker) return machineState->workerId;
    if (emplType == ManType::Engineer) return machineState->engineerId;
    return {};
}

std::string_view SelectEmpl4MachineWindowController::WindowTabName() const {
    if (emplType == ManType::Worker) return Singleton::TAB_NAME_WORKER_LIST;
    if (emplType == ManType::Engineer) return Singleton::TAB_NAME_ENGINEER_LIST;
    return {};
}

// Only passes the pair on; closing the window is left to the caller.
void SelectEmpl4MachineWindowController::SelectEmpl4Machine(const std::shared_ptr<ManState>& man) {
    try {
        if (!man || !machineState) return;
        HRManager::SelectEmpl4Machine(man, machineState);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SelectEmpl4MachineWindowController.SelectEmpl4Machine() | {0}", error.what()));
    }
}

// Opens the shop on the tab of the kind being chosen: 1 for engineers, 0 for workers and anything
// else.
void SelectEmpl4MachineWindowController::ShowEmplShopWindow() {
    if (UIManager* hub = UIManager::Instance())
        hub->ShowDefaultWindow(static_cast<int>(UIManager::DefaultWindowType::EmployeeShop),
                               emplType == ManType::Engineer ? 1 : 0);
}

void SelectEmpl4MachineWindowController::OnScrollingStatusScroll() {
    try {
        engine::ScrollRect* scroll = scrollRect.Get();
        WindowContentScrollVController* panel = scrollVController.Get();
        // Runs to the end once, while scrollIsInited is false. If the scroll or the panel is
        // missing the flag stays unset, so a later scroll event can still do the job.
        if (scrollIsInited || !scroll || !panel) return;
        // Movement is stopped first so that leftover speed does not carry the list away from the
        // position set below.
        scroll->StopMovement();
        // Set before the list is moved: should the move raise another scroll event, the handler
        // returns at once.
        scrollIsInited = true;
        int position = 0;
        const std::string current = MachineStateCurrentEmplId();
        if (!current.empty()) {
            const auto list = EmplList();
            const auto found = std::ranges::find_if(list, [&](const auto& man) { return man->SceneObjectId() == current; });
            // The position is an index from zero: the third employee gives 2, and an assigned one
            // who is not in the list gives -1. With nobody assigned it stays 0, the top.
            position = found == list.end() ? -1 : static_cast<int>(found - list.begin());
        }
        panel->SetScrollPosition(position);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SelectEmpl4MachineWindowController.OnScrollingStatusScroll() | {0}", error.what()));
    }
}

void SelectEmpl4MachineWindowController::CloseWindow() {
    // Closing stands outside the try block, so the window has closed before the machine window's
    // refresh can fail.
    WindowController::CloseWindow();
    try {
        WindowMachineStateController* machine = WindowMachineStateController::Instance();
        // The machine window's employee buttons need refreshing only if it is open, as the choice
        // made here may have changed them.
        if (!machine || !WindowMachineStateController::IsActiveWindow()) return;
        machine->InitViewEmplButtons();
        // Asked after the refresh, and the hint appears only when the button it speaks of is
        // shown.
        if (machine->ToStoreButtonShown()) InfoCloudDialog::ShowMachineToStoreButtonHint();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SelectEmpl4MachineWindowController.CloseWindow() | {0}", error.what()));
    }
}
