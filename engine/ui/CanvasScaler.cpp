/*
 * Turns the current screen size into a scale factor for the root canvas on the same object; a
 * nested canvas is left alone.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiScreen.h"

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) { match_ = std::clamp(match, 0.0f, 1.0f); }

float CanvasScaler::FactorFor(Vector2 screenSize) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution_.x <= 0 || referenceResolution_.y <= 0)
        return 1.0f;
    const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    // For 3840x1080 against 1920x1080 the logs are 1 and 0; a match of 0.5 gives 2^0.5, about
    // 1.41, where averaging the ratios would give 1.5.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

void CanvasScaler::Apply() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas()) return;
    const PixelSize screen = UiScreen::Size();
    canvas->SetScaleFactor(FactorFor({static_cast<float>(screen.width), static_cast<float>(screen.height)}));
}

}  // namespace engine
