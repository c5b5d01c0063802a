/*
 * Paints a product picture by laying rectangles, ellipses and polygons over one another on a
 * square raster, in shades of a single wood colour. Goods makes a Wood canvas, lets Paint choose
 * the pieces for the shape, adds the number plate if there is one, and converts the raster to an
 * image. Paint works in 64-unit design coordinates, and the drawing methods of Wood turn them into
 * pixels through Unit, which is 96 / 64 = 1.5. Later pieces cover earlier ones, so the order of
 * calls inside a shape is part of its design.
 */
#include "engine/look/GoodsArt.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/look/Raster.h"
#include "engine/look/Tone.h"

namespace engine {
namespace {

// Drawn on a 64-unit square.
constexpr float Unit = static_cast<float>(GoodsArt::Size) / 64.0f;

// Serves both directions, ShapeText and ParseShape, so a new shape needs one pair here, a larger
// array count and a case in Paint.
constexpr std::array<std::pair<GoodsShape, std::string_view>, 20> ShapeNames{{
    {GoodsShape::Planks, "planks"}, {GoodsShape::Pallet, "pallet"},   {GoodsShape::Beam, "beam"},
    {GoodsShape::Sticks, "sticks"}, {GoodsShape::Panel, "panel"},     {GoodsShape::Frame, "frame"},
    {GoodsShape::Door, "door"},     {GoodsShape::Shelf, "shelf"},     {GoodsShape::Crate, "crate"},
    {GoodsShape::Bowl, "bowl"},     {GoodsShape::Cabinet, "cabinet"}, {GoodsShape::Parquet, "parquet"},
    {GoodsShape::Chair, "chair"},   {GoodsShape::Table, "table"},     {GoodsShape::Bed, "bed"},
    {GoodsShape::House, "house"},   {GoodsShape::Log, "log"},         {GoodsShape::Boat, "boat"},
    {GoodsShape::Stairs, "stairs"}, {GoodsShape::Lamp, "lamp"},
}};

// A piece of wood: its face in the wood's colour, lit from above, with a dark edge.
class Wood {
public:
    explicit Wood(Color wood) : raster_({GoodsArt::Size, GoodsArt::Size}), wood_(wood) {}

    // The whole rectangle is filled dark first and the face goes on top, one unit in from each
    // side, so the edge lies inside the given size. Piece(16, 4, 32, 56) covers pixels from (24,
    // 6), 48 by 84, with a face of 45 by 81.
    void Piece(float x, float y, float w, float h, float shade = 1.0f) {
        const Rect rect{x * Unit, y * Unit, w * Unit, h * Unit};
        const Color face = Tone::Scaled(wood_, shade);
        raster_.Fill(Shape::RoundedRect(rect, Unit), Tone::Scaled(face, 0.55f));
        const Rect inner{rect.x + Unit, rect.y + Unit, rect.width - 2 * Unit, rect.height - 2 * Unit};
        // A piece two units thin or less has no room for a face and stays all edge; this also
        // keeps the gradient below from dividing by zero.
        if (inner.width <= 0 || inner.height <= 0) return;
        raster_.Fill(Shape::Box(inner), [inner, face](Vector2 p) {
            return Tone::Mix(Tone::Lighter(face, 0.25f), face, (p.y - inner.y) / inner.height);
        });
    }
    // The edge is again one unit inside the given radii, so both radii must be greater than 1.
    void Round(float cx, float cy, float rx, float ry, float shade = 1.0f) {
        const Color face = Tone::Scaled(wood_, shade);
        raster_.Fill(Shape::Ellipse({cx * Unit, cy * Unit}, {rx * Unit, ry * Unit}), Tone::Scaled(face, 0.55f));
        raster_.Fill(Shape::Ellipse({cx * Unit, cy * Unit}, {(rx - 1) * Unit, (ry - 1) * Unit}), face);
    }
    // Here the dark edge grows outward by one unit instead of eating into the shape. Where two
    // polygons share a side, the later one's edge therefore falls on the earlier one's face and
    // draws the line between them.
    void Poly(std::vector<Vector2> points, float shade = 1.0f) {
        for (Vector2& p : points) p = {p.x * Unit, p.y * Unit};
        const Shape shape = Shape::Polygon(std::move(points));
        raster_.Fill(shape.Grown(Unit), Tone::Scaled(wood_, shade * 0.55f));
        raster_.Fill(shape, Tone::Scaled(wood_, shade));
    }
    // A translucent brown-black that ignores the wood's colour, for grooves and shadows over
    // pieces already painted.
    void Dark(float x, float y, float w, float h, float alpha = 0.6f) {
        raster_.Fill(Shape::Box({x * Unit, y * Unit, w * Unit, h * Unit}), Tone::WithAlpha({0.1f, 0.06f, 0.03f, 1}, alpha));
    }
    // The colour is fixed, so knobs and lamplight look the same on every wood; the last argument
    // softens the rim over 3 pixels.
    void Glow(float cx, float cy, float r) {
        raster_.Fill(Shape::Circle({cx * Unit, cy * Unit}, r * Unit), Color{1.0f, 0.9f, 0.5f, 1.0f}, 2 * Unit);
    }
    // Works in pixels, not design units, because the mask is already rendered at its final size.
    // The plate adds 3 pixels at each side and 2 above and below, and stays 1 pixel off the
    // corner: a 20 by 12 mask gives a 26 by 16 plate at (69, 79), with the text at (72, 81). A
    // mask wider than 89 pixels would start the plate left of the image.
    void Corner(const Image& mask) {
        const float w = static_cast<float>(mask.size.width) + 6.0f;
        const float h = static_cast<float>(mask.size.height) + 4.0f;
        const Vector2 topLeft{GoodsArt::Size - w - 1.0f, GoodsArt::Size - h - 1.0f};
        raster_.Fill(Shape::RoundedRect({topLeft.x, topLeft.y, w, h}, 3.0f), Color{1, 1, 1, 0.85f});
        raster_.Stamp(mask, {topLeft.x + 3.0f, topLeft.y + 2.0f}, Color{0.15f, 0.1f, 0.05f, 1});
    }
    Image ToImage() const { return raster_.ToImage(); }

private:
    Raster raster_;
    Color wood_;
};

// Coordinates are design units with y growing downwards. There is no default case, so a value
// outside the enumeration paints nothing.
void Paint(Wood& w, GoodsShape shape) {
    switch (shape) {
        case GoodsShape::Planks:
            // Rows are 8 apart and 7 high, which leaves a one-unit gap; each higher plank shifts 2
            // to the right and is a little darker.
            for (int i = 0; i < 4; ++i) w.Piece(6 + i * 2.0f, 40 - i * 8.0f, 50, 7, 1.0f - i * 0.06f);
            break;
        case GoodsShape::Pallet:
            for (int i = 0; i < 5; ++i) w.Piece(6 + i * 11.0f, 18, 9, 26);
            w.Piece(4, 44, 56, 8, 0.8f);
            for (int i = 0; i < 3; ++i) w.Piece(6 + i * 23.0f, 52, 10, 6, 0.7f);
            break;
        case GoodsShape::Beam:
            // Three faces that share corners: the top is the lightest, then the end, then the long
            // side, which make a solid bar in perspective.
            w.Poly({{8, 40}, {48, 20}, {58, 26}, {18, 46}}, 1.1f);
            w.Poly({{8, 40}, {18, 46}, {18, 56}, {8, 50}}, 0.7f);
            w.Poly({{18, 46}, {58, 26}, {58, 36}, {18, 56}}, 0.85f);
            break;
        case GoodsShape::Sticks:
            // Odd sticks start 4 lower and are 4 shorter, so the tops stagger while all of them
            // end at y = 56.
            for (int i = 0; i < 7; ++i) w.Piece(8 + i * 7.0f, 8 + (i % 2) * 4.0f, 4, 48 - (i % 2) * 4.0f);
            break;
        case GoodsShape::Panel:
            w.Piece(8, 8, 48, 48);
            w.Dark(16, 16, 32, 1.5f, 0.3f);
            w.Dark(16, 30, 32, 1.5f, 0.3f);
            w.Dark(16, 44, 32, 1.5f, 0.3f);
            break;
        case GoodsShape::Frame:
            w.Piece(8, 6, 48, 8);
            w.Piece(8, 50, 48, 8);
            w.Piece(8, 6, 8, 52);
            w.Piece(48, 6, 8, 52);
            w.Piece(30, 14, 4, 36, 0.85f);
            break;
        case GoodsShape::Door:
            w.Piece(16, 4, 32, 56);
            w.Piece(21, 10, 22, 18, 0.85f);
            w.Piece(21, 33, 22, 20, 0.85f);
            w.Glow(42, 32, 2);
            break;
        case GoodsShape::Shelf:
            w.Piece(10, 4, 6, 56);
            w.Piece(48, 4, 6, 56);
            for (int i = 0; i < 4; ++i) w.Piece(10, 6 + i * 16.0f, 44, 5, 0.9f);
            // The dark blocks stand on the boards: 12 + 10 and 14 + 8 both reach the board at 22,
            // and 28 + 10 the one at 38.
            w.Dark(18, 12, 4, 10, 0.5f);
            w.Dark(24, 14, 5, 8, 0.4f);
            w.Dark(20, 28, 6, 10, 0.5f);
            break;
        case GoodsShape::Crate:
            w.Piece(8, 14, 48, 42);
            for (int i = 0; i < 3; ++i) w.Dark(10, 26 + i * 10.0f, 44, 1.5f, 0.4f);
            w.Poly({{10, 54}, {14, 54}, {54, 18}, {50, 18}}, 0.8f);
            break;
        case GoodsShape::Bowl:
            w.Poly({{6, 28}, {58, 28}, {50, 46}, {40, 52}, {24, 52}, {14, 46}});
            // Painted after the body, with its centre on the body's top edge and the same width,
            // so it reads as the open rim.
            w.Round(32, 28, 26, 6, 0.7f);
            w.Piece(24, 52, 16, 5, 0.8f);
            break;
        case GoodsShape::Cabinet:
            w.Piece(10, 6, 44, 52);
            for (int i = 0; i < 3; ++i) {
                w.Piece(14, 10 + i * 16.0f, 36, 13, 0.85f);
                // 16.5 is the middle of the first drawer, 10 + 13 / 2, and moves down with the
                // drawers.
                w.Glow(32, 16.5f + i * 16.0f, 1.8f);
            }
            break;
        case GoodsShape::Parquet:
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col) {
                    // Each 17-unit cell holds two 8-unit strips with a gap of one, the second
                    // offset by 9. Cells alternate like a chessboard between strips lying across
                    // and standing upright.
                    const bool across = (row + col) % 2 == 0;
                    w.Piece(6 + col * 17.0f, 6 + row * 17.0f, across ? 17 : 8, across ? 8 : 17, across ? 1.0f : 0.8f);
                    w.Piece(6 + col * 17.0f + (across ? 0 : 9), 6 + row * 17.0f + (across ? 9 : 0),
                            across ? 17 : 8, across ? 8 : 17, across ? 0.9f : 0.75f);
                }
            break;
        case GoodsShape::Chair:
            w.Piece(16, 4, 6, 54);
            w.Piece(16, 4, 28, 6, 0.9f);
            w.Piece(16, 16, 28, 4, 0.9f);
            w.Piece(16, 32, 34, 7);
            w.Piece(44, 39, 6, 19, 0.8f);
            break;
        case GoodsShape::Table:
            w.Piece(4, 20, 56, 8);
            w.Piece(8, 28, 6, 30, 0.8f);
            w.Piece(50, 28, 6, 30, 0.8f);
            w.Piece(14, 30, 36, 4, 0.7f);
            break;
        case GoodsShape::Bed:
            w.Piece(4, 14, 8, 44);
            w.Piece(52, 28, 8, 30);
            w.Piece(12, 36, 40, 10, 0.85f);
            w.Round(22, 32, 8, 4, 1.4f);
            break;
        case GoodsShape::House:
            w.Poly({{4, 30}, {32, 6}, {60, 30}}, 0.7f);
            // The wall starts 2 units above the roof's base and hides its lower edge; the door
            // comes after the grooves so that they do not cross it.
            w.Piece(10, 28, 44, 30);
            for (int i = 0; i < 3; ++i) w.Dark(12, 36 + i * 7.0f, 40, 1.2f, 0.35f);
            w.Piece(26, 40, 12, 18, 0.75f);
            break;
        case GoodsShape::Log:
            w.Piece(6, 22, 44, 22);
            w.Round(50, 33, 10, 11, 1.2f);
            w.Round(50, 33, 5, 6, 0.9f);
            break;
        case GoodsShape::Boat:
            w.Poly({{4, 34}, {60, 34}, {50, 50}, {14, 50}});
            w.Piece(31, 6, 3, 28, 0.8f);
            w.Poly({{35, 8}, {54, 30}, {35, 30}}, 1.5f);
            break;
        case GoodsShape::Stairs:
            // A step moves 10 right, 10 up and gets 10 narrower, so every one ends at x = 58: the
            // first spans 8 to 58, the last 48 to 58.
            for (int i = 0; i < 5; ++i) w.Piece(8 + i * 10.0f, 50 - i * 10.0f, 50 - i * 10.0f, 10, 1.0f - i * 0.05f);
            break;
        case GoodsShape::Lamp:
            w.Poly({{18, 26}, {46, 26}, {40, 8}, {24, 8}}, 1.3f);
            w.Piece(30, 26, 4, 24, 0.8f);
            w.Piece(20, 50, 24, 6);
            w.Glow(32, 28, 5);
            break;
    }
}

}  // namespace

// The number goes on last so that no piece can cover it; a null or invalid mask just leaves the
// plate out.
Image GoodsArt::Goods(GoodsShape shape, Color wood, const Image* number) {
    Wood canvas(wood);
    Paint(canvas, shape);
    if (number && number->IsValid()) canvas.Corner(*number);
    return canvas.ToImage();
}

// The view points at a string literal, so it stays valid for the whole run; a value not in the
// table gives an empty view.
std::string_view GoodsArt::ShapeText(GoodsShape shape) {
    for (const auto& [value, text] : ShapeNames)
        if (value == shape) return text;
    return {};
}

// The match is exact and case-sensitive.
std::optional<GoodsShape> GoodsArt::ParseShape(std::string_view text) {
    for (const auto& [value, name] : ShapeNames)
        if (name == text) return value;
    return std::nullopt;
}

}  // namespace engine
