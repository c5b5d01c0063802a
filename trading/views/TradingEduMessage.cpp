/*
 * Builds and drives the tutorial's message box. Build creates the form once, wires its parts and
 * leaves it hidden. ShowMessage then stores the closing action, fills in the text, places the box
 * with its arrow and opens the window. CloseWindow hands control back by running that action once,
 * which is how a step learns that its message is gone. One box serves all the steps, so each
 * ShowMessage overwrites what the last one left.
 */
#include "trading/views/TradingEduMessage.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/view/UIButton.h"
#include "trading/views/TradingEdu.h"

TradingEduMessage* TradingEduMessage::Instance() { return SceneService<TradingEduMessage>::Find(); }

TradingEduMessage* TradingEduMessage::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    engine::form::Form* form = engine::form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    auto& window = form->GetGameObject().AddComponent<TradingEduMessage>();
    window.textMessage = form->Get<engine::Text>("text");
    window.closeButton = &form->GetObject("close");
    window.arrowTopLeft = &form->GetObject("arrowTopLeft");
    window.arrowTopRight = &form->GetObject("arrowTopRight");
    window.arrowBottomLeft = &form->GetObject("arrowBottomLeft");
    window.arrowBottomRight = &form->GetObject("arrowBottomRight");
    window.tapToCloseGO = &form->GetObject("tapToClose");
    form->Get<engine::Text>("tapToClose").SetText(LangManager::Translate(TAP_TO_CLOSE_LABEL));
    // The box may stand over a piece the step asks to carry: only its close button takes taps.
    engine::GameObject& close = form->GetObject("close");
    // The search includes inactive objects, so arrows and hints that are hidden now will not catch
    // taps when shown later. The close button and its children are skipped to stay tappable.
    for (engine::Graphic* graphic : form->GetGameObject().GetComponentsInChildren<engine::Graphic>(true))
        if (&graphic->GetGameObject() != &close && !graphic->GetGameObject().IsChildOf(close))
            graphic->SetRaycastTarget(false);
    window.rootRT = engine::RectTransform::Of(form->GetGameObject());
    window.safeRT = engine::RectTransform::Of(canvas);
    // The listener holds the window by reference, which works because the component lives on the
    // form that owns the button.
    form->Get<engine::UIButton>("close").OnClick().AddListener([&window] {
        // The tap on the button is a finished touch too: it must not end the step that follows.
        if (TradingEdu::IsActive())
            if (TradingEdu* edu = TradingEdu::Instance()) edu->SetLockTouchOneFrame(true);
        window.CloseMessage();
    });
    form->Hide(true);
    return &window;
}

void TradingEduMessage::ShowMessage(const std::string& text, engine::GameObject* target,
                                    std::function<void()> closeAction, bool tapToClose,
                                    TradingEduArrowPositionType arrowPositionType,
                                    TradingEduArrowOffsetType arrowOffsetType) {
    try {
        // An action left by a message that is still open is replaced without being run. The new
        // one is stored before the window opens, so it is ready for the first close.
        closeWindowAction = std::move(closeAction);
        if (engine::Text* shown = textMessage.Get()) shown->SetText(text);
        // Text and arrow are set before ShowWindow, so the box does not open with the previous
        // step's content.
        SetArrowPosition(target, arrowPositionType, arrowOffsetType);
        if (engine::GameObject* hint = tapToCloseGO.Get()) hint->SetActive(tapToClose);
        ShowWindow(0);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingEduMessage.ShowMessage() | {0}", error.what()));
    }
}

void TradingEduMessage::CloseWindow() {
    WindowController::CloseWindow();
    // Taken out first: the action may show the next step's message, with an action of its own.
    std::function<void()> action = std::move(closeWindowAction);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly. A second
    // CloseWindow then finds no action to repeat.
    closeWindowAction = nullptr;
    if (action) action();
}

std::array<engine::Vector3, 4> TradingEduMessage::DisplayWorldCorners() const {
    if (const engine::RectTransform* safe = safeRT.Get()) return safe->GetWorldCorners();
    return {};
}

void TradingEduMessage::SetArrowPosition(engine::GameObject* target, TradingEduArrowPositionType positionType,
                                         TradingEduArrowOffsetType offsetType) {
    // All four are hidden first, since the box is reused and the last step may have shown a
    // different arrow.
    for (const auto* arrow : {&arrowTopLeft, &arrowTopRight, &arrowBottomLeft, &arrowBottomRight})
        if (engine::GameObject* shown = arrow->Get()) shown->SetActive(false);
    // Unknown means the side is worked out from where the target stands within the safe area; a
    // missing target is treated as standing at the default position. Any other value is passed on
    // as it is.
    if (positionType == TradingEduArrowPositionType::Unknown) {
        const std::array<engine::Vector3, 4> safe = DisplayWorldCorners();
        positionType =
            GetArrowPositionType(target ? target->GetTransform().Position() : engine::Vector3{}, safe[0], safe[2]);
    }
    engine::RectTransform* root = rootRT.Get();
    const engine::RectTransform* targetRect = target ? engine::RectTransform::Of(*target) : nullptr;
    // The target's corners and size come from its RectTransform; a target without one is placed as
    // if it had default corners and no size.
    const TradingEduArrowPlacement placement =
        PlaceArrow(positionType, offsetType, targetRect ? targetRect->GetWorldCorners() : std::array<engine::Vector3, 4>{},
                   targetRect ? targetRect->Size() : engine::Vector2{});
    shownArrow = placement.shown;
    if (!root) return;
    // The pivot is set before the position, because the position says where the pivot point goes.
    // Changing it afterwards would shift the box away from its target.
    root->SetPivot(placement.pivot);
    // Without an arrow the box does not follow the target: it goes to the local origin of its
    // parent, and the arrows hidden above stay hidden.
    if (placement.shown == TradingEduArrowPositionType::None) {
        root->SetLocalPosition({0.0f, 0.0f, 0.0f});
        return;
    }
    engine::Handle<engine::GameObject>* arrow = nullptr;
    switch (placement.shown) {
        case TradingEduArrowPositionType::TopLeft: arrow = &arrowTopLeft; break;
        case TradingEduArrowPositionType::TopRight: arrow = &arrowTopRight; break;
        case TradingEduArrowPositionType::BottomRight: arrow = &arrowBottomRight; break;
        // BottomLeft shares the default branch, so arrow is never null when it is used below.
        default: arrow = &arrowBottomLeft; break;
    }
    if (engine::GameObject* shown = arrow->Get()) shown->SetActive(true);
    // This is a world position, unlike the local one used without an arrow, because it is derived
    // from the target's world corners.
    root->GetTransform().SetPosition(placement.position);
}
