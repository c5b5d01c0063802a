/*
 * Paints floor tiles, wall segments and machine boxes for an isometric grid, building each from
 * flat quadrilaterals whose corners are computed on the projected ground. For a box, BoxHeight
 * feeds both BoxSize and BoxAnchor, and Box uses these to set up the raster and the origin of its
 * ground coordinates. The shadow is laid first, then the body, its details and last the glyph's
 * plate, each over the one before. The three box measures must agree with one another, or the
 * drawing would slip out of its image.
 */
#include "engine/look/IsoArt.h"

#include <algorithm>

#include "engine/look/Raster.h"
#include "engine/look/Tone.h"

namespace engine {
namespace {

// One step along either ground axis moves half a tile sideways and half a tile down, so these two
// numbers are the whole projection.
constexpr float HalfWidth = IsoArt::TileWidth * 0.5f;
constexpr float HalfHeight = IsoArt::TileHeight * 0.5f;
constexpr Color ContactShadow{0.0f, 0.0f, 0.0f, 0.3f};
constexpr Color Plate{1.0f, 0.98f, 0.94f, 0.95f};
constexpr Color LampGreen{0.48f, 0.76f, 0.26f, 1.0f};
constexpr Color LampAmber{0.96f, 0.69f, 0.25f, 1.0f};
// How far a machine stands in from the edges of its tiles, in tiles.
constexpr float BoxInset = 0.1f;

Shape Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d) { return Shape::Polygon({a, b, c, d}); }

// A point of a box face: `along` runs from `start` to `end` on the ground, `up` from the ground to the top.
Vector2 OnFace(Vector2 start, Vector2 end, float height, float along, float up) {
    // Height is subtracted because y grows downwards. As `along` and `up` are fractions, details
    // keep their place on boxes of different sizes.
    return start + (end - start) * along - Vector2{0.0f, height * up};
}

// The footprint's corners on the ground, clockwise from the back one, and the box's height; all in pixels.
struct BoxCorners {
    // The back corner on the ground is hidden behind the box; it is kept because the lid's back
    // corner and centre are derived from it.
    Vector2 back, right, front, left;
    float height;

    Vector2 Lifted(Vector2 ground) const { return ground - Vector2{0.0f, height}; }
};

// Sides shaded as if lit from the upper left, darkening a little towards the floor, under a lighter lid.
void PaintBody(Raster& raster, const BoxCorners& box, Color color) {
    const Vector2 lidBack = box.Lifted(box.back), lidRight = box.Lifted(box.right);
    const Vector2 lidFront = box.Lifted(box.front), lidLeft = box.Lifted(box.left);
    // The six corners of the visible silhouette. It is drawn first so that the faces cover
    // whatever part of the line falls inside them.
    raster.Fill(Shape::Polygon({lidBack, lidRight, box.right, box.front, box.left, lidLeft}).Outline(2.5f),
                Tone::Scaled(color, 0.4f));
    // The returned shade holds copies of what it needs. Darkening starts at the level of the lid's
    // back corner and is complete one box height lower; the clamp keeps everything further down at
    // the darkest tone.
    const auto shaded = [&](Color side) {
        return [=](Vector2 p) {
            const float down = std::clamp((p.y - lidBack.y) / box.height, 0.0f, 1.0f);
            return Tone::Mix(side, Tone::Scaled(side, 0.88f), down);
        };
    };
    // The left side keeps 0.86 of the colour and the right 0.66, which puts the light on the left.
    raster.Fill(Quad(lidLeft, lidFront, box.front, box.left), shaded(Tone::Scaled(color, 0.86f)));
    raster.Fill(Quad(lidFront, lidRight, box.right, box.front), shaded(Tone::Scaled(color, 0.66f)));
    raster.Fill(Quad(lidBack, lidRight, lidFront, lidLeft), Tone::Lighter(color, 0.22f));

    const Color rim = Tone::Lighter(color, 0.5f);
    raster.Fill(Shape::Segment(lidLeft, lidFront, 1.5f), rim);
    raster.Fill(Shape::Segment(lidFront, lidRight, 1.5f), rim);
    raster.Fill(Shape::Segment(lidFront, box.front, 1.2f), Tone::Lighter(color, 0.15f));
}

// Vents on the left side, a control panel with two lamps on the right.
void PaintDetails(Raster& raster, const BoxCorners& box, Color color) {
    // Both helpers run from left to right on the screen: the left face towards the front corner,
    // the right face away from it.
    const auto left = [&](float along, float up) { return OnFace(box.left, box.front, box.height, along, up); };
    const auto right = [&](float along, float up) { return OnFace(box.front, box.right, box.height, along, up); };
    for (int slat = 0; slat < 3; ++slat) {
        // Slats sit at 0.35, 0.49 and 0.63 of the height. Their thickness, like the lamps' radius,
        // is in pixels and does not grow with the box.
        const float up = 0.35f + 0.14f * static_cast<float>(slat);
        raster.Fill(Shape::Segment(left(0.25f, up), left(0.75f, up), 2.5f), Tone::Scaled(color, 0.6f));
    }
    raster.Fill(Quad(right(0.15f, 0.72f), right(0.55f, 0.72f), right(0.55f, 0.3f), right(0.15f, 0.3f)),
                Tone::Scaled(color, 0.42f));
    raster.Fill(Shape::Circle(right(0.68f, 0.55f), 3.2f), LampGreen);
    raster.Fill(Shape::Circle(right(0.82f, 0.55f), 3.2f), LampAmber);
}

// The glyph upright on a light plate in the middle of the lid, wide enough for it.
void PaintPlate(Raster& raster, const BoxCorners& box, Color color, const Image& glyph) {
    constexpr float radius = 19.0f, margin = 9.0f;
    const Vector2 centre = (box.Lifted(box.back) + box.Lifted(box.front)) * 0.5f;
    const Vector2 glyphSize{static_cast<float>(glyph.size.width), static_cast<float>(glyph.size.height)};
    // At least as wide as it is high, 38 pixels, which gives a circle; a glyph 40 wide needs 58
    // and stretches it into a pill. The height does not adapt to the glyph.
    const float width = std::max(2.0f * radius, glyphSize.x + 2.0f * margin);
    const Shape plate = Shape::RoundedRect({centre.x - width * 0.5f, centre.y - radius, width, 2 * radius}, radius);
    raster.Fill(plate.Grown(2.0f), Tone::Scaled(color, 0.4f));
    raster.Fill(plate, Plate);
    raster.Stamp(glyph, centre - glyphSize * 0.5f, Tone::Scaled(color, 0.3f));
}

}  // namespace

Image IsoArt::Tile(Color color) {
    constexpr float w = TileWidth, h = TileHeight;
    Raster raster({TileWidth, TileHeight});
    const Shape diamond = Quad({HalfWidth, 0}, {w, HalfHeight}, {HalfWidth, h}, {0, HalfHeight});
    raster.Fill(diamond, Tone::Scaled(color, 0.78f));  // the joint between neighbouring tiles
    // Two pixels in, so that the darker joint colour stays visible all round.
    const Shape face = diamond.Grown(-2.0f);
    const Color top = Tone::Lighter(color, 0.08f), bottom = Tone::Scaled(color, 0.95f);
    raster.Fill(face, [=](Vector2 p) { return Tone::Mix(top, bottom, p.y / h); });
    const Shape bevel = face.Grown(-1.0f).Outline(1.5f);
    // One thin outline, cut at the middle of the tile: the upper two edges catch light and the
    // lower two fall into shade.
    raster.Fill(Shape::Intersection(bevel, Shape::Box({0, 0, w, HalfHeight})), Tone::Lighter(color, 0.3f));
    raster.Fill(Shape::Intersection(bevel, Shape::Box({0, HalfHeight, w, HalfHeight})), Tone::Scaled(color, 0.86f));
    return raster.ToImage();
}

Image IsoArt::Wall(Color color, WallSide side) {
    constexpr float h = WallHeight;
    constexpr float trim = 7.0f, skirting = 6.0f;
    Raster raster({TileWidth / 2, TileHeight / 2 + WallHeight});
    const bool left = side == WallSide::Left;
    // The top edge's height at the wall's two ends.
    const float start = left ? HalfHeight : 0.0f, end = left ? 0.0f : HalfHeight;
    // A point `down` pixels below the sloping top edge at column x. On a left wall the edge climbs
    // from y = 32 to 0, so edge(0, 0) is (0, 32) and edge(64, 96) is (64, 96). Everything below
    // uses it and so follows the slope on either side.
    const auto edge = [&](float x, float down) { return Vector2{x, start + (end - start) * x / HalfWidth + down}; };
    const Color base = left ? color : Tone::Scaled(color, 0.82f);

    const Shape face = Quad(edge(0, 0), edge(HalfWidth, 0), edge(HalfWidth, h), edge(0, h));
    const Color upper = Tone::Lighter(base, 0.06f), lower = Tone::Scaled(base, 0.86f);
    raster.Fill(face, [=](Vector2 p) {
        return Tone::Mix(upper, lower, std::clamp(p.y / (h + HalfHeight), 0.0f, 1.0f));
    });
    raster.Fill(Quad(edge(0, 0), edge(HalfWidth, 0), edge(HalfWidth, trim), edge(0, trim)), Tone::Lighter(base, 0.3f));
    raster.Fill(Quad(edge(0, h - skirting), edge(HalfWidth, h - skirting), edge(HalfWidth, h), edge(0, h)),
                Tone::Scaled(base, 0.68f));
    // A faint upright line in the middle, stopping 2 pixels short of the trim and the skirting.
    const float seam = HalfWidth * 0.5f;
    raster.Fill(Shape::Segment(edge(seam, trim + 2), edge(seam, h - skirting - 2), 1.2f),
                Tone::WithAlpha(Tone::Scaled(base, 0.6f), 0.5f));
    return raster.ToImage();
}

// A positive height in the footprint wins. Otherwise it grows with the longer side: 56 for one
// tile, 72 for 2 by 1, 88 for 3 by 2.
int IsoArt::BoxHeight(Footprint footprint) {
    if (footprint.height > 0) return footprint.height;
    return 56 + 16 * (std::max(footprint.width, footprint.depth) - 1);
}

// Width and depth both spread the diamond sideways and downwards, so only their sum counts. A 2 by
// 1 box of height 72 gives 3 * 64 + 16 = 208 by 3 * 32 + 72 + 16 = 184.
PixelSize IsoArt::BoxSize(Footprint footprint) {
    const int span = footprint.width + footprint.depth;
    return {span * TileWidth / 2 + 2 * BoxPad, span * TileHeight / 2 + BoxHeight(footprint) + 2 * BoxPad};
}

// Depth runs to the lower left, so it alone pushes the back corner away from the left border. For
// the 2 by 1 box this is (72, 80); the front corner then lies 96 lower, at 176, just BoxPad above
// the bottom.
Vector2 IsoArt::BoxAnchor(Footprint footprint) {
    const float depth = static_cast<float>(footprint.depth);
    return {BoxPad + depth * HalfWidth, static_cast<float>(BoxPad + BoxHeight(footprint))};
}

Image IsoArt::Box(Color color, Footprint footprint, const std::optional<Image>& glyph) {
    const float w = static_cast<float>(footprint.width), d = static_cast<float>(footprint.depth);
    const float h = static_cast<float>(BoxHeight(footprint));
    Raster raster(BoxSize(footprint));
    const Vector2 origin = BoxAnchor(footprint);
    // Turns tile coordinates into pixels: u follows the width to the lower right, v the depth to
    // the lower left.
    const auto ground = [&](float u, float v) {
        return origin + Vector2{HalfWidth, HalfHeight} * u + Vector2{-HalfWidth, HalfHeight} * v;
    };
    // Shrunk before it is softened, so the blur has room to spread within the padding.
    raster.Fill(Quad(ground(0, 0), ground(w, 0), ground(w, d), ground(0, d)).Grown(-6.0f), ContactShadow, 14.0f);

    const float a = BoxInset;
    const BoxCorners box{ground(a, a), ground(w - a, a), ground(w - a, d - a), ground(a, d - a), h};
    PaintBody(raster, box, color);
    PaintDetails(raster, box, color);
    if (glyph) PaintPlate(raster, box, color, *glyph);
    return raster.ToImage();
}

}  // namespace engine
