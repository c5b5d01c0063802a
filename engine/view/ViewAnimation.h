#pragma once
// How a view comes in or goes out: over `duration` seconds along `ease`, fading between transparent and opaque
// and scaling between `scale` times its rest scale (the hidden end) and the rest scale itself.
#include "engine/tween/Ease.h"

namespace engine {

struct ViewAnimation {
    float duration = 0.2f;
    engine::Ease ease = engine::Ease::OutQuad;
    bool fade = true;
    float scale = 1.0f;

    static ViewAnimation DefaultShow() { return {0.25f, engine::Ease::OutBack, true, 0.85f}; }
    static ViewAnimation DefaultHide() { return {0.15f, engine::Ease::InQuad, true, 0.85f}; }
};

}  // namespace engine
