/*
 * Wires the bottom strip's text and two buttons to the base window's open and close steps.
 * ShowDialog stores its flags, opens the strip and replaces the button listeners; both buttons end
 * in CloseWindow unless the OK action called KeepOpen(). Opening switches the arrows off, closing
 * switches them on again.
 */
#include "ui/WindowBottomDialogController.h"

#include <utility>

#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "windows/UIManager.h"
#include "story/UIArrowController.h"

WindowBottomDialogController* WindowBottomDialogController::Instance() {
    return SceneService<WindowBottomDialogController>::Find();
}

WindowBottomDialogController* WindowBottomDialogController::Build(const engine::Theme& theme,
                                                                  engine::GameObject& canvas) {
    engine::form::Form* form = engine::form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    auto& dialog = form->GetGameObject().AddComponent<WindowBottomDialogController>();
    dialog.okButton = form->Get<engine::UIButton>("ok");
    dialog.cancelButton = form->Get<engine::UIButton>("cancel");
    dialog.dialogText = form->Get<engine::Text>("text");
    // The strip dims nothing: the player works in the scene above it.
    dialog.showOverlay = false;
    form->Hide(true);
    return &dialog;
}

void WindowBottomDialogController::ShowDialog(Action okAction, Action cancelAction, std::string txt,
                                              bool disableCollidersArg, bool camIsMovebleArg) {
    // Both flags must be set before ShowWindow, which reads them: camIsMoveble is copied to the
    // Singleton and disableColliders decides whether the scene's taps are blocked.
    camIsMoveble = camIsMovebleArg;
    disableColliders = disableCollidersArg;
    ShowWindow(0);
    okButton->OnClick().RemoveAllListeners();
    okButton->GetGameObject().SetActive(static_cast<bool>(okAction));
    if (okAction) {
        okButton->OnClick().AddListener([this, okAction = std::move(okAction)] {
            // Cleared on every press, so a KeepOpen() from an earlier try can't hold the strip
            // open once a later try succeeds.
            keepOpen_ = false;
            okAction();
            if (!keepOpen_) CloseWindow();
        });
    }
    // The row centres the cancel button when it stands alone.
    cancelButton->OnClick().RemoveAllListeners();
    cancelButton->OnClick().AddListener([this, cancelAction = std::move(cancelAction)] {
        if (cancelAction) cancelAction();
        CloseWindow();
    });
    dialogText->SetText(std::move(txt));
}

void WindowBottomDialogController::DoCancel() {
    // Goes through the button's own listener, so the cancel action and the close run as they do
    // for a tap.
    if (IsActive()) cancelButton->OnClick().Invoke();
}

// The base ShowWindow calls this. Passing true keeps the machines moving, and sets them moving
// again if another window had stopped them.
void WindowBottomDialogController::DisableSceneAnimations() { SetAnimationEnabled(true, false); }

void WindowBottomDialogController::CloseWindow() {
    WindowController::CloseWindow();
    // The scene's taps come back when this strip had blocked them.
    if (disableColliders) UIManager::SetActiveAllColliders(true);
    UIArrowController::ActivateAll(true);
}

void WindowBottomDialogController::ShowWindow(int activeTabNum) {
    UIArrowController::ActivateAll(false);
    WindowController::ShowWindow(activeTabNum);
    if (disableColliders) UIManager::SetActiveAllColliders(false);
}
