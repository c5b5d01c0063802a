#include "engine/look/PanelArt.h"

#include <algorithm>
#include <cmath>

#include "engine/look/Raster.h"
#include "engine/look/Tone.h"

namespace engine {
namespace {

// Pixels of the flat middle that stretches.
constexpr int Middle = 2;
constexpr Color PanelShadow{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color ButtonShadow{0.0f, 0.0f, 0.0f, 0.25f};
constexpr float ShadowDrop = 4.0f;
constexpr float ShadowSoftness = 14.0f;
constexpr float ShadowGrowth = 1.0f;
constexpr float RimWidth = 1.5f;
constexpr float ButtonShadowDrop = 1.5f;
constexpr float ButtonShadowSoftness = 5.0f;
// The lip's shade of the face colour.
constexpr float LipShade = 0.72f;

int ClampRadius(int radius) { return std::clamp(radius, 0, PanelArt::MaxRadius); }

}  // namespace

Image PanelArt::Panel(Color color, int radius) {
    radius = ClampRadius(radius);
    const SliceBorder inset = PanelInset(radius);
    const int width = static_cast<int>(inset.left + inset.right) + Middle;
    const int height = static_cast<int>(inset.top + inset.bottom) + Middle;
    Raster raster({width, height});
    const auto margin = static_cast<float>(ShadowMargin);
    const Shape body = Shape::RoundedRect(
        {margin, margin, static_cast<float>(width) - 2 * margin, static_cast<float>(height) - 2 * margin},
        static_cast<float>(radius));
    raster.Fill(body.Moved({0, ShadowDrop}).Grown(ShadowGrowth), PanelShadow, ShadowSoftness);
    raster.Fill(body, Tone::Scaled(color, 0.82f));
    raster.Fill(body.Grown(-RimWidth), color);
    return raster.ToImage();
}

SliceBorder PanelArt::PanelInset(int radius) {
    // The frame holds the rim even on square corners, and on top also the corners of the shadow, which drops.
    const int corner = std::max(ClampRadius(radius), static_cast<int>(std::ceil(RimWidth)));
    const auto side = static_cast<float>(ShadowMargin + corner);
    return {side, side + ShadowDrop + ShadowGrowth, side, side};
}

Image PanelArt::Rounded(Color color, int radius) {
    radius = ClampRadius(radius);
    const int side = 2 * radius + Middle;
    Raster raster({side, side});
    const auto extent = static_cast<float>(side);
    raster.Fill(Shape::RoundedRect({0, 0, extent, extent}, static_cast<float>(radius)), color);
    return raster.ToImage();
}

SliceBorder PanelArt::RoundedInset(int radius) {
    const auto inset = static_cast<float>(ClampRadius(radius));
    return {inset, inset, inset, inset};
}

Image PanelArt::Button(Color color, bool pressed) {
    const SliceBorder inset = ButtonInset();
    const int width = static_cast<int>(inset.left + inset.right) + Middle;
    const int height = static_cast<int>(inset.top + inset.bottom) + Middle;
    Raster raster({width, height});
    const auto margin = static_cast<float>(ButtonMargin), lip = static_cast<float>(ButtonLip);
    const float faceWidth = static_cast<float>(width) - 2 * margin;
    const float faceHeight = static_cast<float>(height) - 2 * margin - lip;
    // Pressed, the face sinks most of the way onto its lip.
    const float sink = pressed ? lip - 1.0f : 0.0f;
    const Shape face = Shape::RoundedRect({margin, margin + sink, faceWidth, faceHeight}, ButtonRadius);
    const Shape edge = Shape::RoundedRect({margin, margin + lip, faceWidth, faceHeight}, ButtonRadius);
    const Color faceColor = pressed ? Tone::Scaled(color, PressedFactor) : color;

    raster.Fill(edge.Moved({0, ButtonShadowDrop}), ButtonShadow, ButtonShadowSoftness);
    raster.Fill(edge, Tone::Scaled(faceColor, LipShade));
    raster.Fill(face, faceColor);
    // A light line inside the face's upper edge.
    const Rect upper{0, 0, static_cast<float>(width), margin + sink + ButtonRadius};
    raster.Fill(Shape::Intersection(face.Grown(-2.0f).Outline(1.5f), Shape::Box(upper)),
                Tone::WithAlpha(Tone::Lighter(faceColor, 0.6f), 0.7f));
    return raster.ToImage();
}

SliceBorder PanelArt::ButtonInset() {
    // The top frame reaches below the corners of the lip and its shadow, which sit lower than the face's.
    const auto side = static_cast<float>(ButtonMargin + ButtonRadius);
    return {side, std::ceil(side + ButtonLip + ButtonShadowDrop), side, side + ButtonLip};
}

}  // namespace engine
