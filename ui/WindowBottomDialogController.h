#pragma once
// The strip at the bottom of the screen that goes with scene work (placing, moving, choosing machines): a text,
// an optional confirm button and a cancel button. The machines keep animating under it, and it can keep taps off
// the scene objects while it is open.
#include <functional>
#include <string>
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "ui/WindowController.h"

class WindowBottomDialogController : public WindowController {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view Name = "WindowBottomDialog";

    engine::Handle<engine::UIButton> okButton;
    engine::Handle<engine::UIButton> cancelButton;
    engine::Handle<engine::Text> dialogText;
    bool disableColliders = false;

    static WindowBottomDialogController* Instance();
    // Builds the registered strip, closed, on the canvas and binds its parts; nothing (logged) when it fails.
    static WindowBottomDialogController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    // Without okAction only the cancel button shows, in the middle.
    void ShowDialog(Action okAction, Action cancelAction, std::string txt, bool disableColliders, bool camIsMoveble);
    // Presses cancel while the strip is open.
    void DoCancel();
    // Called from an OK action that could not be carried out: the strip stays up for another try.
    void KeepOpen() { keepOpen_ = true; }

    void DisableSceneAnimations() override;
    void CloseWindow() override;
    void ShowWindow(int activeTabNum) override;

private:
    bool keepOpen_ = false;
};
