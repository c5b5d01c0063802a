/*
 * Shows one employee and passes the taps on his buttons to his state or to the window concerned.
 * Init takes the ManState and its description from the base tile, draws once and binds the
 * buttons; Update then repeats UpdateControls while the tile is on screen. UpdateControls first
 * lets DrawLevel refresh the parts tied to the level, then applies the flags worked out by
 * ControlsFor, which touches no view. curLvl links the passes: it remembers which level is drawn,
 * and Reset clears it to force a full redraw.
 */
#include "windows/tiles/WindowTileIniterEmplList.h"

#include <fmt/format.h>

#include <exception>

#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/form/ThemedControls.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "ui/InfoActionDialogController.h"
#include "windows/SelectEmpl4MachineWindowController.h"
#include "windows/UIManager.h"
#include "windows/WindowEmplRenameController.h"
#include "windows/machine/WindowMachineStateController.h"
#include "windows/tiles/TileViews.h"

using TileViews::SetShown;
using TileViews::SetText;

// Works out the button flags from the employee and the mode without touching the tile. Outside
// select mode the mark and the select button keep their false defaults, and the leave button is
// shown.
WindowTileIniterEmplList::Controls WindowTileIniterEmplList::ControlsFor(ManState& man, bool selectMode,
                                                                         bool isCurrent, std::string_view workshopId) {
    Controls controls;
    // The comparison is exact: experience of 0.99 keeps the button disabled, and so does full
    // experience at the highest level.
    controls.lvlUpInteractable = man.lvl < ManState::MAX_EMPL_LVLUP && man.CalcExpValuePartOfOne() == 1.0f;
    controls.payInteractable = man.salaryDebt > 0.0f;
    // A repairer can't be dismissed in the middle of a repair; other kinds of employee can be
    // dismissed while working.
    controls.leaveInteractable =
        !(man.manType == ManState::ManType::Repairer && man.GetWorkState4EmplListWindow() == ManState::WorkState::Work);
    // In select mode the leave and select buttons exclude each other: the machine's current
    // employee gets the mark and the leave button, another one gets the select button.
    controls.leaveShown = !selectMode || isCurrent;
    if (selectMode) {
        controls.currentMarkShown = isCurrent;
        controls.selectShown = !controls.leaveShown;
        // A candidate who is busy in an order or not available in the workshop still shows the
        // select button, but disabled.
        controls.selectInteractable = controls.selectShown && !man.IsBusyInOrder() && man.IsAvailableInWorkshop(workshopId);
    }
    return controls;
}

std::string WindowTileIniterEmplList::StateText(const ManState& man) {
    const ManState::WorkState state = man.GetWorkState4EmplListWindow();
    const std::string text = DurationExtensions::ToDescription(state);
    switch (state) {
        case ManState::WorkState::Work: return UIManager::BuildTextColor(text, WORK_COLOR, true);
        case ManState::WorkState::NeedPaySalary: return UIManager::BuildTextColor(text, NEED_PAY_SALARY_COLOR, true);
        // Idle keeps the plain text, in whatever colour the label has.
        case ManState::WorkState::Idle: break;
    }
    return text;
}

void WindowTileIniterEmplList::Init() {
    try {
        WindowTileIniter::Init();
        // A state of another type gives null here, and Init then returns before drawing or binding
        // anything.
        manState = std::dynamic_pointer_cast<::ManState>(sceneObjectState);
        manDescription = std::dynamic_pointer_cast<::ManDescription>(itemDescription);
        if (!manState) return;
        if (!manDescription) manDescription = manState->ManDescription();
        const bool gold = manDescription && manDescription->salaryCurrency == Currency::Gold;
        if (engine::UiImage* icon = paySalaryIcon.Get())
            icon->SetSprite(gold ? spritePaySalaryGoldEnable : spritePaySalaryRubEnable);
        UpdateControls();
        const engine::Handle<WindowTileIniterEmplList> self(this);
        // Binds a button to a member function. Old listeners go first so that a repeated Init
        // doesn't run an action twice per tap, and the handle is checked at the tap in case the
        // tile is gone by then.
        const auto bind = [&self](const engine::Handle<engine::UIButton>& button, void (WindowTileIniterEmplList::*act)()) {
            engine::UIButton* live = button.Get();
            if (!live) return;
            live->OnClick().RemoveAllListeners();
            live->OnClick().AddListener([self, act] {
                if (WindowTileIniterEmplList* tile = self.Get()) (tile->*act)();
            });
        };
        bind(paySalaryButton, &WindowTileIniterEmplList::PaySalary);
        bind(leaveButton, &WindowTileIniterEmplList::LeaveDialog);
        bind(renameButton, &WindowTileIniterEmplList::RenameEmpl);
        bind(selectButton, &WindowTileIniterEmplList::SelectEmpl4Machine);
        bind(lvlUpButton, &WindowTileIniterEmplList::LvlUpDialog);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterEmplList.Init() | {0}", error.what()));
    }
}

void WindowTileIniterEmplList::LvlUpDialog() {
    if (manState) manState->LvlUpDialog();
}

void WindowTileIniterEmplList::Update() {
    // Tiles scrolled out of view are skipped, which spares long lists the work per frame; they
    // catch up once they are visible again.
    if (manState && InScreenV()) UpdateControls();
}

void WindowTileIniterEmplList::DrawLevel() {
    ::ManState& man = *manState;
    // The level is the sole trigger for a redraw here. A tile given another employee of the same
    // level needs Reset first, or it keeps the former picture, name, salary and workshop.
    if (man.lvl == curLvl) return;
    // The description is fetched again because it can differ by level; if none comes back, the
    // previous one stays in use.
    if (auto entry = man.ManDescription()) manDescription = std::move(entry);
    if (manDescription) {
        if (engine::UiImage* icon = emplIcon.Get()) SetSpriteImage(*icon, manDescription->IconSprite(), 1.0f);
        SetText(salaryText, manDescription->SalaryText());
    }
    RefreshEmplName();
    SetText(workshopNumText, man.WorkshopId());
    // Stored last, so an exception during the redraw leaves the old value and the next update
    // tries again.
    curLvl = man.lvl;
}

void WindowTileIniterEmplList::UpdateControls() {
    // This runs from Update, so an exception is logged here and the next frame gets a new attempt.
    try {
        if (!manState) return;
        DrawLevel();
        ::ManState& man = *manState;
        SetText(statusText, StateText(man));
        if (engine::GameObject* bar = progressbarImage.Get())
            engine::form::ThemedControls::SetProgress(*bar, man.CalcExpValuePartOfOne());
        bool isCurrent = false;
        std::string workshopId;
        if (isSelectMode) {
            // The test for an empty id matters because two empty ids compare equal, which would
            // mark an employee without an id as current on a machine without one.
            if (const SelectEmpl4MachineWindowController* window = SelectEmpl4MachineWindowController::Instance())
                isCurrent = !man.SceneObjectId().empty() && window->MachineStateCurrentEmplId() == man.SceneObjectId();
            // Without the machine window the workshop id stays empty, and ControlsFor passes that
            // on to the availability check.
            if (const WindowMachineStateController* machine = WindowMachineStateController::Instance())
                workshopId = machine->CurrentWorkshopNum();
        }
        const Controls controls = ControlsFor(man, isSelectMode, isCurrent, workshopId);
        if (engine::UIButton* button = lvlUpButton.Get()) button->SetInteractable(controls.lvlUpInteractable);
        if (engine::UIButton* button = paySalaryButton.Get()) button->SetInteractable(controls.payInteractable);
        if (engine::UIButton* button = leaveButton.Get()) button->SetInteractable(controls.leaveInteractable);
        SetShown(leaveButton, controls.leaveShown);
        // Outside select mode these parts are left as they are. Within it, the mark and the
        // workshop number take turns: the current employee shows the mark instead of the number.
        if (isSelectMode) {
            SetShown(currentEmpl4SelectImage, controls.currentMarkShown);
            SetShown(workshopNumText, !controls.currentMarkShown);
            SetShown(selectButton, controls.selectShown);
            if (engine::UIButton* button = selectButton.Get()) button->SetInteractable(controls.selectInteractable);
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterEmplList.UpdateControls() | {0}", error.what()));
    }
}

std::string WindowTileIniterEmplList::EmplName() const {
    if (manState && !manState->name.empty()) return manState->name;
    return manDescription ? manDescription->DefaultName() : std::string();
}

void WindowTileIniterEmplList::RefreshEmplName() { SetText(emplNameText, EmplName()); }

void WindowTileIniterEmplList::RenameEmpl() {
    if (WindowEmplRenameController* window = WindowEmplRenameController::Instance()) window->RenameEmpl(this);
}

void WindowTileIniterEmplList::SelectEmpl4Machine() {
    try {
        SelectEmpl4MachineWindowController* window = SelectEmpl4MachineWindowController::Instance();
        // The window object can exist while it is closed, so a selection counts only when the
        // window is active.
        if (window && window->IsActive()) window->SelectEmpl4Machine(manState);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterEmplList.SelectEmpl4Machine() | {0}", error.what()));
    }
}

void WindowTileIniterEmplList::PaySalary() {
    try {
        if (manState) manState->PaySalary(true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterEmplList.PaySalary() | {0}", error.what()));
    }
}

void WindowTileIniterEmplList::LeaveDialog() {
    try {
        InfoActionDialogController* dialog = InfoActionDialogController::Instance();
        if (!manState || !dialog) return;
        // The dialog holds him weakly: if he is gone before the answer, Yes does nothing, and an
        // open question doesn't keep him alive. The warning text, by contrast, is chosen from his
        // order at the moment the dialog opens.
        const std::weak_ptr<::ManState> man = manState;
        dialog->ShowDialog(LangManager::Translate(manState->HasOrder() ? LEAVE_WITH_ORDER_LABEL : LEAVE_LABEL),
                           LangManager::Translate(YES_LABEL), LangManager::Translate(NO_LABEL), [man] {
                               if (const auto live = man.lock()) live->Leave();
                           });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterEmplList.LeaveDialog() | {0}", error.what()));
    }
}
