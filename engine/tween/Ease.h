#pragma once
// The shapes a tween can follow from its start value to its end value.
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

// The eased progress for a linear progress t, which is clamped to 0..1. Every ease gives 0 at 0 and 1 at 1; back
// and elastic leave the 0..1 range in between.
float Eased(Ease ease, float t);

}  // namespace engine
