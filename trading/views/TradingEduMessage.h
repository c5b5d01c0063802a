#pragma once
// The trading tutorial's message: a box of text standing beside its target with an arrow in the corner that faces
// it, a close button, and a hint to tap anywhere when a tap ends the step. It leaves the rest of the screen to the
// player (no overlay, and only its close button takes taps), as the steps wait for drags and taps on the screen.
#include <functional>
#include <string>
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "trading/views/TradingEduMessageTypes.h"
#include "ui/WindowController.h"

class TradingEduMessage : public WindowController {
public:
    static constexpr std::string_view Name = "TradingEduMessage";
    static constexpr std::string_view TAP_TO_CLOSE_LABEL = "LTRGEDU_TAPTOCLOSE";

    TradingEduMessage() { showOverlay = false; }

    static TradingEduMessage* Instance();
    // Builds the registered window, closed, on the canvas (its safe area); nothing (logged) when it fails.
    static TradingEduMessage* Build(const engine::Theme& theme, engine::GameObject& canvas);

    // closeAction runs once the window has closed, by its button or by the step.
    void ShowMessage(const std::string& text, engine::GameObject* target, std::function<void()> closeAction,
                     bool tapToClose, TradingEduArrowPositionType arrowPositionType,
                     TradingEduArrowOffsetType arrowOffsetType);
    void CloseMessage() { CloseWindow(); }
    void CloseWindow() override;
    bool IsShown() { return IsActive(); }
    void SetArrowPosition(engine::GameObject* target, TradingEduArrowPositionType positionType,
                          TradingEduArrowOffsetType offsetType);
    // The safe area's world corners; all zero without one.
    std::array<engine::Vector3, 4> DisplayWorldCorners() const;

    engine::Handle<engine::GameObject> closeButton;
    engine::Handle<engine::Text> textMessage;
    engine::Handle<engine::GameObject> arrowTopLeft;
    engine::Handle<engine::GameObject> arrowTopRight;
    engine::Handle<engine::GameObject> arrowBottomLeft;
    engine::Handle<engine::GameObject> arrowBottomRight;
    engine::Handle<engine::RectTransform> safeRT;
    engine::Handle<engine::RectTransform> rootRT;
    engine::Handle<engine::GameObject> tapToCloseGO;
    std::function<void()> closeWindowAction;
    // The arrow shown last, for those who check the placement.
    TradingEduArrowPositionType shownArrow = TradingEduArrowPositionType::None;
};
