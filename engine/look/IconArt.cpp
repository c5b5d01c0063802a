/*
 * Draws each icon from flat and graded shapes laid over one another, using coordinates on a
 * 64-unit square. Icon clamps the size, builds a Design that holds the raster and the scale, and
 * hands it to the one function that paints the chosen kind. Those functions place everything
 * through At, Length and Polygon and fill on the shared Canvas, from the back to the front. Icon
 * then turns the raster into the image.
 */
#include "engine/look/IconArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/look/Raster.h"
#include "engine/look/Tone.h"

namespace engine {
namespace {

// The designs are drawn on a 64-unit square and scaled to the size asked for.
constexpr float DesignSize = 64.0f;
constexpr Color White = Color::White();

// Three tones of one metal, so that Coin can draw different coins with the same code.
struct Metal {
    Color light, base, dark;
};
constexpr Metal Silver{{0.96f, 0.97f, 0.98f, 1}, {0.76f, 0.8f, 0.84f, 1}, {0.45f, 0.5f, 0.56f, 1}};
constexpr Metal GoldMetal{{1.0f, 0.9f, 0.54f, 1}, {0.95f, 0.71f, 0.2f, 1}, {0.64f, 0.43f, 0.07f, 1}};

constexpr Color RubyLight{1.0f, 0.55f, 0.6f, 1};
constexpr Color Ruby{0.86f, 0.12f, 0.24f, 1};
constexpr Color RubyDark{0.55f, 0.04f, 0.13f, 1};
constexpr Color StarLight{1.0f, 0.9f, 0.45f, 1};
constexpr Color Star{1.0f, 0.74f, 0.18f, 1};
constexpr Color StarDark{0.8f, 0.45f, 0.08f, 1};

// Raster works in pixels, so positions have to go through At and widths or radii through Length; a
// bare number would not follow the icon's size. At 128 pixels the scale is 2: At(32, 32) is (64,
// 64) and Length(9) is 18.
class Design {
public:
    explicit Design(int size) : raster_({size, size}), scale_(static_cast<float>(size) / DesignSize) {}

    Vector2 At(float x, float y) const { return {x * scale_, y * scale_}; }
    float Length(float units) const { return units * scale_; }
    Shape Polygon(std::initializer_list<Vector2> points) const {
        std::vector<Vector2> scaled;
        for (Vector2 p : points) scaled.push_back(At(p.x, p.y));
        return Shape::Polygon(std::move(scaled));
    }
    Raster& Canvas() { return raster_; }

private:
    Raster raster_;
    float scale_;
};

// A light sweep from the upper left to the lower right over the shape's bounds.
Raster::Shade Sweep(const Rect& area, Color from, Color to) {
    // The area and colours are captured by value, as the shade is used after this call has
    // returned. The blend is 0 at the upper-left corner, 0.5 at the centre and 1 at the lower
    // right; the area must have a width and a height above zero.
    return [=](Vector2 p) {
        const float t = ((p.x - area.x) / area.width + (p.y - area.y) / area.height) * 0.5f;
        return Tone::Mix(from, to, std::clamp(t, 0.0f, 1.0f));
    };
}

// Discs of radius 29, 26.5 and 16.5 are stacked, so the rim shows as a band 2.5 wide. The inner
// disc runs its sweep the other way, from base to light, which makes it look pressed into the
// face.
void Coin(Design& design, const Metal& metal) {
    Raster& canvas = design.Canvas();
    const Vector2 centre = design.At(32, 32);
    const Shape rim = Shape::Circle(centre, design.Length(29));
    canvas.Fill(rim, metal.dark);
    const Shape face = Shape::Circle(centre, design.Length(26.5f));
    canvas.Fill(face, Sweep(face.Bounds(), metal.light, metal.base));
    canvas.Fill(Shape::Circle(centre, design.Length(19)).Outline(design.Length(2.5f)),
                Tone::WithAlpha(metal.dark, 0.8f));
    const Shape inner = Shape::Circle(centre, design.Length(16.5f));
    canvas.Fill(inner, Sweep(inner.Bounds(), metal.base, metal.light));
    // An embossed diamond mark and a glint.
    canvas.Fill(design.Polygon({{32, 22}, {41, 32}, {32, 42}, {23, 32}}), Tone::WithAlpha(metal.dark, 0.75f));
    // Smaller than the dark diamond beneath it, which remains visible as a border.
    canvas.Fill(design.Polygon({{32, 25}, {38, 32}, {32, 39}, {26, 32}}), metal.light);
    canvas.Fill(Shape::Ellipse(design.At(21, 17), {design.Length(7), design.Length(3.5f)}),
                Tone::WithAlpha(White, 0.55f), design.Length(2));
}

void Gem(Design& design) {
    Raster& canvas = design.Canvas();
    const Shape outline = design.Polygon({{18, 10}, {46, 10}, {59, 25}, {32, 57}, {5, 25}});
    canvas.Fill(outline.Grown(design.Length(1.5f)), RubyDark);
    // The facets below only tint parts of this silhouette and overlap freely. The middle one comes
    // after the left and right halves and hides their seam at x = 32 down to y = 52.
    canvas.Fill(outline, Ruby);
    canvas.Fill(design.Polygon({{18, 10}, {46, 10}, {52, 25}, {12, 25}}), Tone::Lighter(Ruby, 0.25f));
    canvas.Fill(design.Polygon({{23, 13}, {41, 13}, {44, 22}, {20, 22}}), RubyLight);
    canvas.Fill(design.Polygon({{5, 25}, {32, 25}, {32, 57}}), Tone::Scaled(Ruby, 0.85f));
    canvas.Fill(design.Polygon({{32, 25}, {59, 25}, {32, 57}}), Tone::Scaled(Ruby, 0.7f));
    canvas.Fill(design.Polygon({{22, 25}, {42, 25}, {32, 52}}), Tone::Scaled(Ruby, 0.95f));
    canvas.Fill(Shape::Segment(design.At(24, 15), design.At(30, 15), design.Length(2.5f)),
                Tone::WithAlpha(White, 0.8f));
}

// Ten points 36 degrees apart, alternating between the outer and inner radius, the first straight
// up. The radii are in design units, since At does the scaling. The centre is at y = 34 because a
// star reaches further up than down: with radius 27 it spans about 7 to 56, close to the middle of
// the square.
std::vector<Vector2> StarPoints(const Design& design, float outer, float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        const float radius = i % 2 == 0 ? outer : inner;
        points.push_back(design.At(32 + radius * std::cos(angle), 34 + radius * std::sin(angle)));
    }
    return points;
}

void XpStar(Design& design) {
    Raster& canvas = design.Canvas();
    // Shrunk, then grown back: the same star with rounded points.
    const Shape star = Shape::Polygon(StarPoints(design, 27, 12)).Grown(design.Length(2.5f));
    canvas.Fill(star.Grown(design.Length(1.5f)), StarDark);
    canvas.Fill(star, Sweep(star.Bounds(), StarLight, Star));
    canvas.Fill(Shape::Polygon(StarPoints(design, 15, 7)).Grown(design.Length(1)), Tone::WithAlpha(StarLight, 0.85f));
}

void CheckMark(Design& design) {
    const float width = design.Length(9);
    // The two strokes share the point (27, 47) and are joined into one shape before filling, so
    // the bend gets a single clean edge instead of two overlapping ones.
    design.Canvas().Fill(Shape::Union(Shape::Segment(design.At(13, 33), design.At(27, 47), width),
                                      Shape::Segment(design.At(27, 47), design.At(51, 19), width)),
                         White);
}

void Cross(Design& design) {
    const float width = design.Length(9);
    design.Canvas().Fill(Shape::Union(Shape::Segment(design.At(17, 17), design.At(47, 47), width),
                                      Shape::Segment(design.At(47, 17), design.At(17, 47), width)),
                         White);
}

// Amber with a dark rim, so that it reads on light panels and dark floors alike.
void Arrow(Design& design) {
    // Points left: the tip is at x = 6, the head spans y from 8 to 56 and the shaft from 22 to 42.
    const Shape arrow = design.Polygon({{6, 32}, {32, 8}, {32, 22}, {58, 22}, {58, 42}, {32, 42}, {32, 56}});
    design.Canvas().Fill(arrow.Grown(design.Length(2)), StarDark);
    design.Canvas().Fill(arrow, Sweep(arrow.Bounds(), StarLight, Star));
}

}  // namespace

Image IconArt::Icon(IconKind icon, int size) {
    // The image has the clamped size, which may differ from the one asked for: 4 gives an 8-pixel
    // icon at a scale of 0.125.
    Design design(std::clamp(size, MinSize, MaxSize));
    switch (icon) {
        case IconKind::RUB: Coin(design, Silver); break;
        case IconKind::Gold: Coin(design, GoldMetal); break;
        case IconKind::Rb: Gem(design); break;
        case IconKind::Xp: XpStar(design); break;
        case IconKind::Check: CheckMark(design); break;
        case IconKind::Close: Cross(design); break;
        case IconKind::Pointer: Arrow(design); break;
    }
    return design.Canvas().ToImage();
}

}  // namespace engine
