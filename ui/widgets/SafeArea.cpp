/*
 * Turns the platform's safe area into anchors for a panel. Awake measures the two side insets from
 * the uncorrected area and then runs the first Refresh; later ones come from Update. Refresh asks
 * GetSafeArea for the corrected area and calls ApplySafeArea only if the area, screen size or
 * orientation differs from the last one recorded.
 */
#include "ui/widgets/SafeArea.h"

#include <exception>

#include <fmt/format.h>

#include "core/utils/DebugQuor.h"
#include "engine/object/Destruction.h"
#include "engine/object/GameObject.h"

namespace Kelvo {

using engine::DeviceOrientation;
using engine::Rect;
using engine::Screen;

void SafeArea::Awake() {
    try {
        Panel = GetComponent<engine::RectTransform>();
        if (!Panel) {
            DebugQuor::LogError("Cannot apply safe area - no RectTransform found on " + GetGameObject().Name());
            engine::Destroy(&GetGameObject());
            return;
        }
        // The insets must be known before Refresh, since the correction uses botOffset. On a
        // screen 2400 wide with an area at x 100 and width 2240, LandscapeLeft gives top 100 and
        // bottom 60.
        const Rect r = GetSafeArea(false);
        const float outside = static_cast<float>(Screen::Width()) - r.x - r.width;
        if (GetDeviceOrientation() == DeviceOrientation::LandscapeLeft) {
            topOffset = r.x;
            botOffset = outside;
        } else {
            botOffset = r.x;
            topOffset = outside;
        }
        Refresh();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SafeArea.Awake() | {0}", error.what()));
    }
}

DeviceOrientation SafeArea::GetDeviceOrientation() {
    const DeviceOrientation device = Screen::GetDeviceOrientation();
    if (device == DeviceOrientation::LandscapeLeft || device == DeviceOrientation::LandscapeRight)
        currentOrientation = device;
    else if (currentOrientation == DeviceOrientation::Unknown)
        currentOrientation = DeviceOrientation::LandscapeLeft;
    return currentOrientation;
}

Rect SafeArea::GetSafeArea(bool applyCorrection) {
    const Rect platform = Screen::SafeArea();
    Rect r = platform;
    if (applyCorrection) {
        const bool left = GetDeviceOrientation() == DeviceOrientation::LandscapeLeft;
        Rect& corrected = left ? correctedSafeAreaLeft : correctedSafeAreaRight;
        Rect& madeFrom = left ? lastCorrectedAreaCalculatedLeft : lastCorrectedAreaCalculatedRight;
        // The result is kept per landscape side and recomputed only when the platform's area
        // changes, so a later change of BotFactor alone has no effect.
        if (!(platform == madeFrom)) {
            corrected = platform;
            if (botOffset > ALLOWED_CALC_ERROR) {
                const float given = botOffset * BotFactor();
                corrected.width += given;
                // With the bottom inset on the left, the area grows leftwards and its right edge
                // stays put. For an inset of 60 and a factor of 0.5, x goes from 60 to 30 and the
                // width grows by 30.
                if (!left) corrected.x -= given;
            }
            madeFrom = platform;
        }
        r = corrected;
    }
    if (r.x < 0.0f || r.y < 0.0f || r.width <= 0.0f || r.height <= 0.0f ||
        r.x + r.width > static_cast<float>(Screen::Width()))
        return platform;
    return r;
}

void SafeArea::Refresh() {
    try {
        const Rect r = GetSafeArea(true);
        if (r == LastSafeArea && Screen::Size() == LastScreenSize && Screen::Orientation() == LastOrientation) return;
        LastScreenSize = Screen::Size();
        LastOrientation = Screen::Orientation();
        ApplySafeArea(r);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SafeArea.Refresh() | {0}", error.what()));
    }
}

void SafeArea::ApplySafeArea(Rect r) {
    // Stored before the Conform flags alter r, because Refresh compares it with the unaltered
    // area; otherwise a panel with an axis switched off would be applied again every frame.
    LastSafeArea = r;
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    engine::RectTransform* panel = Panel.Get();
    if (!panel || width <= 0.0f || height <= 0.0f) return;
    if (!ConformX) {
        r.x = 0.0f;
        r.width = width;
    }
    if (!ConformY) {
        r.y = 0.0f;
        r.height = height;
    }
    // Anchors are fractions of the screen: x 100 and width 2240 on 2400 pixels give about 0.042
    // and 0.975.
    panel->SetAnchors({r.x / width, r.y / height}, {(r.x + r.width) / width, (r.y + r.height) / height});
}

}  // namespace Kelvo
