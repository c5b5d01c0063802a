/*
 * Walks from an object up through its parents and combines the enabled groups on the way: alphas
 * multiply, while one non-blocking group settles the raycast answer.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"

namespace engine {

// std::clamp would let NaN through, so it becomes 0 first.
void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* node = &object; node; node = node->Parent())
        for (const CanvasGroup* group : node->GetComponents<CanvasGroup>())
            if (group->Enabled()) alpha *= group->alpha_;
    return alpha;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    for (const GameObject* node = &object; node; node = node->Parent())
        for (const CanvasGroup* group : node->GetComponents<CanvasGroup>())
            if (group->Enabled() && !group->blocksRaycasts_) return false;
    return true;
}

}  // namespace engine
