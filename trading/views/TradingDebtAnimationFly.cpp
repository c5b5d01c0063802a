/*
 * Every run begins at the position saved in Start, which must have run before the first
 * StartAnimation.
 */
#include "trading/views/TradingDebtAnimationFly.h"

#include <string>

#include "engine/tween/Tweens.h"

void TradingDebtAnimationFly::Start() {
    startPosition = GetTransform().Position();
    GetGameObject().SetActive(false);
}

void TradingDebtAnimationFly::StartAnimation(std::int32_t debt) {
    // A flight still under way is stopped first, or its completion would hide the text in the
    // middle of the new run.
    engine::Tweens::Kill(GetGameObject());
    GetTransform().SetPosition(startPosition);
    if (engine::Text* text = value.Get()) text->SetText("-" + std::to_string(debt));
    GetGameObject().SetActive(true);
    engine::GameObject* target = targetPosition.Get();
    if (!target) return;
    engine::Tweens::MoveTo(GetGameObject(), target->GetTransform().Position(), FLY_SECONDS).OnComplete([this] {
        GetGameObject().SetActive(false);
    });
}
