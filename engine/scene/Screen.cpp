/*
 * Validates and stores the screen settings and derives the safe area from size and insets.
 */
#include "engine/scene/Screen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/ScreenSleep.h"

namespace engine {
namespace {

bool IsInset(float value) { return std::isfinite(value) && value >= 0.0f; }

}  // namespace

void Screen::SetDpi(float dpi) {
    // NaN <= 0 is false, so the finiteness check is what rejects NaN.
    if (!std::isfinite(dpi) || dpi <= 0.0f) throw std::invalid_argument("Screen: the density must be positive");
    dpi_ = dpi;
}

void Screen::SetSafeAreaInsets(RectOffset insets) {
    // All four are checked before storing, so a bad one leaves the old insets whole.
    if (!IsInset(insets.left) || !IsInset(insets.right) || !IsInset(insets.top) || !IsInset(insets.bottom))
        throw std::invalid_argument("Screen: safe-area insets must be zero or more");
    insets_ = insets;
}

Rect Screen::SafeArea() {
    const float width = std::max(0.0f, static_cast<float>(size_.width) - insets_.left - insets_.right);
    const float height = std::max(0.0f, static_cast<float>(size_.height) - insets_.top - insets_.bottom);
    if (width == 0.0f || height == 0.0f) return {};
    // At 1280 x 720 with insets left 60, right 60 and bottom 30 this gives {60, 30, 1160, 690}.
    return {insets_.left, insets_.bottom, width, height};
}

void Screen::Reset() {
    size_ = {1280, 720};
    dpi_ = DefaultDpi;
    orientation_ = ScreenOrientation::LandscapeLeft;
    deviceOrientation_ = DeviceOrientation::LandscapeLeft;
    insets_ = {};
    ScreenSleep::Reset();
}

}  // namespace engine
