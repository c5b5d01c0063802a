#pragma once
// The scene's UI hub: the objects every window shares (the dimming overlay, the main-screen buttons, the tab-button
// template, the canvas scalers) and the number texts every window uses.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/view/UIView.h"

class UIManager : public engine::Behaviour {
public:
    // A text needing this many separators or more is so long that it comes back as it is.
    static constexpr std::size_t MAX_DELIMITED_GROUPS = 101;

    // The view that dims everything below the topmost window.
    engine::Handle<engine::UIView> uiViewOverlay;
    // Holds the main screen's buttons, which take no taps while a window is open.
    engine::Handle<engine::GameObject> mainButtonsPanel;
    // The tab button of windows that bring none of their own.
    engine::Handle<engine::GameObject> prefabWindowTabButton;
    engine::Handle<engine::CanvasScaler> windowsCanvasScaler;
    engine::Handle<engine::CanvasScaler> infoCloudDialogCanvasScaler;

    static UIManager* Instance();

    // The digit-group separator of the current language: "." until the languages are loaded.
    static std::string_view GetDelimiter();
    // The separator between groups of three characters counted from the right; a leading minus stays in front
    // of the first group. Never throws: a failure is logged and the input comes back.
    static std::string AmountDelimiterStr(std::string_view amount);
    // Screen width / screen height; 1 when the width is 0.
    static float CalcHeightWidthFactor();
};
