#pragma once
// Scales a root canvas so the layout, made for a reference resolution, fits any screen. With ScaleWithScreenSize
// the factor blends the width and height ratios logarithmically by matchWidthOrHeight (0 matches width, 1 height):
//     factor = 2 ^ lerp(log2(screenWidth / refWidth), log2(screenHeight / refHeight), match)
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace engine {

class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    static constexpr Vector2 DefaultReferenceResolution{1920.0f, 1080.0f};

    ScaleMode UiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    // 0 matches the width, 1 the height; clamped to that range.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // The factor of ConstantPixelSize.
    float ScaleFactor() const { return constantScale_; }
    void SetScaleFactor(float factor) { constantScale_ = factor; }

    // The factor for a screen of this size.
    float FactorFor(Vector2 screenSize) const;
    // Sets the canvas's scale factor for the current screen (UiScreen).
    void Apply();

private:
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_ = DefaultReferenceResolution;
    float match_ = 0.0f;
    float constantScale_ = 1.0f;
};

}  // namespace engine
