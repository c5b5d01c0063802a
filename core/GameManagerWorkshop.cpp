// GameManager and the shown workshop: loading its scene and switching to another one.
#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/assets/BundleAssetManager.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "factory/WorkshopAnimator.h"
#include "factory/WorkshopState.h"
#include "ui/InfoActionDialogController.h"
#include "ui/WindowDefaultController.h"
#include "windows/UIManager.h"
#include "windows/hud/InfoPanelController.h"

namespace {

void CloseAllWindowsButNotifications() {
    UIManager::CloseAllWindows(true, WindowDefaultController::DefaultWindowType::NorifCenter, false);
}

void ShowWorkshopMessage(std::string text, std::string button = {}) {
    if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
        dialog->ShowDialog(std::move(text), std::move(button));
}

}  // namespace

// An unknown id throws before the two fields for the current workshop change. GoToWorkshop looks
// the id up first and shows a message instead, so the exception mainly serves InitGame.
void GameManager::LoadWorkshop(const std::string& workshopId) {
    ClearDynamicGOList();
    const std::shared_ptr<WorkshopState> workshop = WorkshopState::Find(workshopId);
    if (!workshop) {
        const std::string message = fmt::format("Не найден цех {0}", workshopId);
        DebugQuor::LogError(message);
        throw std::runtime_error(message);
    }
    // Both fields change together, before the scene, panel and animator are set up, so that these
    // meet the new workshop.
    Singleton::Instance().workshopState = workshop;
    // StartMainGame passes curWorkshopId itself by reference, so this may assign the string to
    // itself, which std::string allows.
    LiveState().curWorkshopId = workshopId;
    workshop->LoadWorkshop();
    if (InfoPanelController* panel = InfoPanelController::Instance()) panel->InitWorkshopPanel();
    if (WorkshopAnimator* animator = WorkshopAnimator::Instance()) animator->InitWorkshopView();
}

// Loads the target when it differs from the shown workshop or force is set, shows a message if
// that target is not constructed, and just closes windows when it is already on screen.
void GameManager::GoToWorkshop(const std::string& workshopId, bool closeAllWindows, bool force) {
    const std::shared_ptr<WorkshopState> target = WorkshopState::Find(workshopId);
    if (!target) {
        // With its OK button: a message without one could not be closed.
        if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
            dialog->ShowMessage(LangManager::Translate(WORKSHOP_NOT_FOUND_LABEL));
        return;
    }
    // A reference to the singleton's pointer, not a copy: after LoadWorkshop it names the new
    // workshop, so the workers of the outgoing one must be handled before that call.
    const std::shared_ptr<WorkshopState>& shown = Singleton::Instance().workshopState;
    if (!shown || shown->workshopId != workshopId || force) {
        if (target->IsConstructed()) {
            if (closeAllWindows) CloseAllWindowsButNotifications();
            if (shown) {
                for (const auto& man : shown->workersInsideList)
                    if (man && man->inTransit) man->inTransit = false;
            }
            LoadWorkshop(workshopId);
        } else {
            ShowWorkshopMessage(LangManager::Translate(WORKSHOP_UNDER_CONSTRUCTION_LABEL),
                                LangManager::Translate(WORKSHOP_UNDER_CONSTRUCTION_BUTTON_LABEL));
        }
        BundleAssetManager::UnloadUnusedPrefabs(false);
    } else {
        // Windows close here even when closeAllWindows is false.
        CloseAllWindowsButNotifications();
    }
    // UNWIRED: NotifCenterDataManager.SetIsReadByType (WorkshopBuilt, workshopId; when the centre exists)
}
