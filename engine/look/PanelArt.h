#pragma once
// Rounded rectangles for nine-patch drawing (UiImage's sliced type): panels with a soft shadow, plain rounded shapes
// for bars, tiles and handles, and raised buttons. Each is the smallest image whose corners hold the whole rounding
// and shadow; its middle row and column are flat, so they stretch without showing.
#include "engine/math/Color.h"
#include "engine/render/Image.h"
#include "engine/render/SliceBorder.h"

namespace engine {

class PanelArt {
public:
    static constexpr int MaxRadius = 128;
    // The shadow lies inside the panel sprite: the panel's body is this far in from every edge of the image (and
    // of the rectangle it is drawn over).
    static constexpr int ShadowMargin = 16;
    static constexpr int ButtonRadius = 14;
    static constexpr int ButtonMargin = 4;
    // The darker edge under a button's face; a pressed button sinks onto it.
    static constexpr int ButtonLip = 5;
    static constexpr float PressedFactor = 0.7f;

    // `radius` is clamped to 0..MaxRadius.
    static Image Panel(Color color, int radius);
    static SliceBorder PanelInset(int radius);
    static Image Rounded(Color color, int radius);
    static SliceBorder RoundedInset(int radius);
    // A pressed button's face is the colour times PressedFactor (alpha kept).
    static Image Button(Color color, bool pressed);
    static SliceBorder ButtonInset();
};

}  // namespace engine
