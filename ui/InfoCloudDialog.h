#pragma once
// The speech bubble that points at one button of a window and explains it once per saved game. A hint is never
// shown when asked for: it becomes the pending request, and the tutorial's message dispatcher shows it on a later
// frame when no window is moving. A later request replaces a pending one.
#include <functional>
#include <string>
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/math/Vector.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/UIButton.h"
#include "ui/WindowController.h"

class InfoCloudDialog : public WindowController {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view Name = "InfoCloudDialog";
    static constexpr int FONT_SIZE_30 = 30;
    static constexpr int CHANGE_EMPL_HINT_MIN_LVL = 5;
    static constexpr int STOP_PRODUCTION_HINT_MIN_LVL = 6;

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> infoText;
    engine::Handle<engine::UIButton> closeButton;
    engine::Handle<engine::RectTransform> cloudObjectRectTransform;
    engine::Handle<engine::RectTransform> reversePartRectTransform;
    engine::Vector2 machineStateRepairButton;
    engine::Vector2 machineStateFastRepairButton;
    engine::Vector2 productStoreCellSizeButtonPos;
    engine::Vector2 changeEmplForMachineButttonPos;
    engine::Vector2 machineToStoreButtonPos;
    bool repairMachineButtonInfoShown = false;
    bool onlyOneWindow = false;

    // The controls the hints point at, handed over by the windows that hold them. A hint whose control is missing
    // or switched off is neither asked for nor spent, so it comes once its control shows.
    struct HintControls {
        engine::Handle<engine::RectTransform> repair;
        engine::Handle<engine::RectTransform> fastRepair;
        engine::Handle<engine::RectTransform> overhaulRub;
        engine::Handle<engine::RectTransform> overhaul;
        engine::Handle<engine::RectTransform> productStoreCellSize;
        engine::Handle<engine::RectTransform> changeEmplForMachine;
        engine::Handle<engine::RectTransform> machineToStore;
        engine::Handle<engine::RectTransform> stopProduction;
    };
    HintControls hintControls;

    // The pending request.
    static inline std::string titleTextParm;
    static inline std::string textParm;
    static inline engine::Vector2 posParm;
    static inline int textSizeParm = 0;
    static inline Action closeActionParm;
    static inline float matchWidthOrHeightParm = 0.0f;
    static inline bool closeDialogParm = false;
    static inline float scaleXParm = 1.0f;
    static inline bool onlyOnewindowParm = false;
    static inline bool NeedToShow = false;
    // What the pending hint points at, and which of the five positions it stands at.
    static inline engine::Handle<engine::RectTransform> pointAtParm;
    static inline engine::Vector2 InfoCloudDialog::*standsAtParm = nullptr;

    static InfoCloudDialog* Instance();
    // Builds the registered bubble, closed, on the canvas and binds its parts; nothing (logged) when it fails.
    static InfoCloudDialog* Build(const engine::Theme& theme, engine::GameObject& canvas);

    // Texts are shown as given. With doShow false the request only becomes the pending one, pointing at no control.
    void ShowDialog(std::string title, std::string text, engine::Vector2 pos, int textSize, Action closeAction,
                    float matchWidthOrHeight, bool closeDialog, float scaleX, bool doShow, bool onlyOneWindowArg);
    void DoShowDialog();
    void CloseDialog() { CloseWindow(); }
    void SetCloudObjectPos(engine::Vector2 pos);
    // Moves the open bubble so that its pointer lies on the control, as both are laid out; returns where the body
    // now stands. The show animations' scales are left out, so a window that is still popping up is aimed at right.
    engine::Vector2 PlacePointerOn(engine::RectTransform& control);
    // The control when it is switched on in its window; the window itself may still be opening.
    static engine::RectTransform* ShownInWindow(const engine::Handle<engine::RectTransform>& control);
    void CloseIfOnlyOneWindow();

    // The hints; each asks for a pending bubble unless one of its conditions holds.
    static void ShowRepaiMachineButtonInfo();
    static void ShowFastRepairMachineButtonInfo();
    static void ShowOverhaulMachineRubButtonInfo();
    static void ShowOverhaulMachineButtonInfo();
    static void ShowProductStoreCellSizeButtonHint();
    static void ShowChangeEmplForMachineButtonHint();
    static void ShowMachineToStoreButtonHint();
    static void StopProductionButtonHint();
    static void ShowRecoveryMachineButtonInfo() {}
    static void ShowMachineWindowOrderHint() {}

    void CloseWindow() override;
    void Update() override { CloseIfOnlyOneWindow(); }
    // The close-top-window action leaves the bubble alone.
    bool AllowCloseTopWindow() override { return false; }

    // No request pending; ResetUiState calls it.
    static void ResetStatics();

private:
    // The pending bubble of a hint at one of the five positions, pointing at its control: translated texts, the
    // windows canvas's match factor, font size 30.
    void AskHint(std::string_view titleLabel, std::string_view textLabel, engine::Vector2 InfoCloudDialog::*standsAt,
                 engine::RectTransform& control, float scaleX, Action closeAction, bool closeDialog);
};
