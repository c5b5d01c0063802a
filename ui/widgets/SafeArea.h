#pragma once
// Fits a UI panel into the screen's safe area (the part a notch or rounded corners leave) and measures the insets
// on the two long sides of a landscape screen once, so that the HUD can place its buttons clear of the notch. The
// panel fits itself again whenever the safe area, the screen size or the screen orientation changes.
#include "engine/math/Rect.h"
#include "engine/object/Handle.h"
#include "engine/render/Image.h"
#include "engine/routine/Behaviour.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

class SafeArea : public engine::Behaviour {
public:
    static constexpr float ALLOWED_CALC_ERROR = 0.1f;

    // The inset in pixels on the device's top side in landscape, and on the opposite side.
    float TopOffset() const { return topOffset; }
    float TopOffsetWithFactor() const { return topOffset; }
    float BotOffset() const { return botOffset; }
    float BotOffsetWithFactor() const { return botOffset; }

    // The device's landscape side; the last one seen while it lies flat or stands upright, left before any.
    engine::DeviceOrientation GetDeviceOrientation();
    // The platform's safe area, corrected for the current side with applyCorrection; the platform's own when the
    // corrected one does not fit the screen.
    virtual engine::Rect GetSafeArea(bool applyCorrection);
    // How much of the bottom inset the corrected area gives back.
    virtual float BotFactor() { return 0.0f; }
    void Refresh();
    void ApplySafeArea(engine::Rect r);

    engine::Rect correctedSafeAreaLeft;
    engine::Rect correctedSafeAreaRight;
    engine::Rect lastCorrectedAreaCalculatedLeft;
    engine::Rect lastCorrectedAreaCalculatedRight;
    engine::DeviceOrientation currentOrientation = engine::DeviceOrientation::Unknown;
    engine::Handle<engine::RectTransform> Panel;
    engine::Rect LastSafeArea;
    engine::PixelSize LastScreenSize;
    // Not a screen's orientation at rest, so the first check always applies.
    engine::ScreenOrientation LastOrientation = engine::ScreenOrientation::AutoRotation;
    bool ConformX = true;
    bool ConformY = true;

protected:
    void Awake() override;
    void Update() override { Refresh(); }

private:
    float topOffset = 0.0f;
    float botOffset = 0.0f;
};

}  // namespace Kelvo
