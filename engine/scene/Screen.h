#pragma once
// What the game knows of the screen: its size in pixels, its density, its orientation and the safe area that a
// notch or rounded corners leave. The frame loop keeps the size current; the rest are settings on the desktop
// (a window has no notch and lies in landscape), which tests and device profiles change.
#include "engine/math/Rect.h"
#include "engine/math/RectOffset.h"
#include "engine/render/Image.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

class Screen {
public:
    // A common desktop monitor's density.
    static constexpr float DefaultDpi = 96.0f;

    static PixelSize Size() { return size_; }
    static int Width() { return size_.width; }
    static int Height() { return size_.height; }
    static void SetSize(PixelSize size) { size_ = size; }

    static float Dpi() { return dpi_; }
    // Throws std::invalid_argument unless positive and finite.
    static void SetDpi(float dpi);

    static ScreenOrientation Orientation() { return orientation_; }
    static void SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }
    static DeviceOrientation GetDeviceOrientation() { return deviceOrientation_; }
    static void SetDeviceOrientation(DeviceOrientation orientation) { deviceOrientation_ = orientation; }

    static RectOffset SafeAreaInsets() { return insets_; }
    // Throws std::invalid_argument for a negative or non-finite inset.
    static void SetSafeAreaInsets(RectOffset insets);
    // The screen less the insets, in pixels measured from the bottom-left corner as UI anchors are; empty when the
    // insets cover the screen.
    static Rect SafeArea();

    // Back to a 1280 x 720 landscape desktop screen at the default density without insets.
    static void Reset();

private:
    static inline PixelSize size_{1280, 720};
    static inline float dpi_ = DefaultDpi;
    static inline ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    static inline DeviceOrientation deviceOrientation_ = DeviceOrientation::LandscapeLeft;
    static inline RectOffset insets_;
};

}  // namespace engine
