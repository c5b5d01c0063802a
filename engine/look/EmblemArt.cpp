/*
 * Paints badge and workshop pictures as stacks of filled shapes on a square canvas, and converts
 * symbols to and from their text names. Coordinates are written in 64 units and scaled to pixels
 * by At, Poly and Box; radii and widths given straight to Shape need Unit by hand. Later fills
 * cover earlier ones, so the order of the calls is part of each drawing. Emblem lays down a rim, a
 * shaded face and then the symbol.
 */
#include "engine/look/EmblemArt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/look/Raster.h"
#include "engine/look/Tone.h"

namespace engine {
namespace {

// Drawn on a 64-unit square.
constexpr float Unit = static_cast<float>(EmblemArt::Size) / 64.0f;
constexpr Color White = Color::White();

// Read in both directions, by SymbolText and ParseSymbol, so the two agree. A new symbol needs a
// row here and a larger count, or it has no name.
constexpr std::array<std::pair<EmblemSymbol, std::string_view>, 13> SymbolNames{{
    {EmblemSymbol::Bolt, "bolt"},   {EmblemSymbol::Shield, "shield"},     {EmblemSymbol::Gear, "gear"},
    {EmblemSymbol::Star, "star"},   {EmblemSymbol::Coin, "coin"},         {EmblemSymbol::Cart, "cart"},
    {EmblemSymbol::Bars, "bars"},   {EmblemSymbol::Cup, "cup"},           {EmblemSymbol::Calendar, "calendar"},
    {EmblemSymbol::Clock, "clock"}, {EmblemSymbol::Plus, "plus"},         {EmblemSymbol::Hammer, "hammer"},
    {EmblemSymbol::Arrow, "arrow"},
}};

// Unit is 96 / 64 = 1.5, so the centre (32, 32) lands on pixel position (48, 48).
Vector2 At(float x, float y) { return {x * Unit, y * Unit}; }

Shape Poly(std::initializer_list<Vector2> points) {
    std::vector<Vector2> scaled;
    for (Vector2 p : points) scaled.push_back(At(p.x, p.y));
    return Shape::Polygon(std::move(scaled));
}

Shape Box(float x, float y, float w, float h) { return Shape::Box({x * Unit, y * Unit, w * Unit, h * Unit}); }

// Holes are not cut out but painted over the ink in the flat badge colour, so they must follow the
// ink. A symbol without a case would leave the badge blank.
void Symbol(Raster& canvas, EmblemSymbol symbol, Color badge) {
    const Color ink = White;
    switch (symbol) {
        case EmblemSymbol::Bolt:
            canvas.Fill(Poly({{36, 12}, {20, 36}, {30, 36}, {26, 52}, {44, 28}, {34, 28}}), ink);
            break;
        case EmblemSymbol::Shield:
            canvas.Fill(Poly({{32, 12}, {48, 18}, {46, 36}, {32, 52}, {18, 36}, {16, 18}}), ink);
            canvas.Fill(Poly({{32, 18}, {42, 22}, {41, 34}, {32, 45}}), badge);
            break;
        case EmblemSymbol::Gear:
            // Eight teeth, 45 degrees apart, run out from the centre; the disc after them covers
            // where they meet, and the badge-coloured one makes the hole.
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
                canvas.Fill(Shape::Segment(At(32, 32), At(32 + std::cos(a) * 19, 32 + std::sin(a) * 19), 7 * Unit),
                            ink);
            }
            canvas.Fill(Shape::Circle(At(32, 32), 14 * Unit), ink);
            canvas.Fill(Shape::Circle(At(32, 32), 6 * Unit), badge);
            break;
        case EmblemSymbol::Star: {
            std::vector<Vector2> points;
            // Ten corners, 36 degrees apart, alternate between radius 21 and 9. The first angle is
            // -90 degrees, which points up as y grows downwards: (32, 33 - 21) = (32, 12). The
            // centre at 33 offsets a star that reaches 21 units up but only about 17 down.
            for (int i = 0; i < 10; ++i) {
                const float a = -std::numbers::pi_v<float> / 2.0f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
                const float r = i % 2 == 0 ? 21.0f : 9.0f;
                points.push_back(At(32 + std::cos(a) * r, 33 + std::sin(a) * r));
            }
            canvas.Fill(Shape::Polygon(std::move(points)), ink);
            break;
        }
        case EmblemSymbol::Coin:
            canvas.Fill(Shape::Circle(At(32, 32), 18 * Unit), ink);
            canvas.Fill(Shape::Circle(At(32, 32), 12 * Unit).Outline(2.5f * Unit), badge);
            canvas.Fill(Box(30, 24, 4, 16), badge);
            break;
        case EmblemSymbol::Cart:
            canvas.Fill(Poly({{12, 18}, {50, 22}, {46, 38}, {20, 38}}), ink);
            canvas.Fill(Shape::Circle(At(24, 46), 4 * Unit), ink);
            canvas.Fill(Shape::Circle(At(42, 46), 4 * Unit), ink);
            break;
        case EmblemSymbol::Bars:
            // Each bar's top and height add up to 50, which keeps the three on one base line.
            canvas.Fill(Box(16, 34, 8, 16), ink);
            canvas.Fill(Box(28, 24, 8, 26), ink);
            canvas.Fill(Box(40, 14, 8, 36), ink);
            break;
        case EmblemSymbol::Cup:
            canvas.Fill(Poly({{18, 14}, {46, 14}, {42, 32}, {32, 38}, {22, 32}}), ink);
            canvas.Fill(Box(29, 36, 6, 8), ink);
            canvas.Fill(Box(22, 44, 20, 6), ink);
            break;
        case EmblemSymbol::Calendar:
            canvas.Fill(Shape::RoundedRect({16 * Unit, 16 * Unit, 32 * Unit, 32 * Unit}, 3 * Unit), ink);
            canvas.Fill(Box(16, 24, 32, 3), badge);
            // Cells of 5 units at a step of 8: columns start at 21, 29 and 37, rows at 31 and 39.
            for (int row = 0; row < 2; ++row)
                for (int col = 0; col < 3; ++col) canvas.Fill(Box(21 + col * 8.0f, 31 + row * 8.0f, 5, 5), badge);
            break;
        case EmblemSymbol::Clock:
            canvas.Fill(Shape::Circle(At(32, 32), 19 * Unit), ink);
            canvas.Fill(Shape::Segment(At(32, 32), At(32, 19), 3.5f * Unit), badge);
            canvas.Fill(Shape::Segment(At(32, 32), At(42, 36), 3.5f * Unit), badge);
            break;
        case EmblemSymbol::Plus:
            canvas.Fill(Box(28, 14, 8, 36), ink);
            canvas.Fill(Box(14, 28, 36, 8), ink);
            break;
        case EmblemSymbol::Hammer:
            canvas.Fill(Shape::Segment(At(22, 46), At(38, 26), 5 * Unit), ink);
            canvas.Fill(Poly({{30, 14}, {50, 26}, {44, 34}, {24, 22}}), ink);
            break;
        case EmblemSymbol::Arrow:
            canvas.Fill(Poly({{32, 12}, {50, 32}, {38, 32}, {38, 52}, {26, 52}, {26, 32}, {14, 32}}), ink);
            break;
    }
}

}  // namespace

Image EmblemArt::Emblem(EmblemSymbol symbol, Color badge) {
    Raster canvas({Size, Size});
    const Vector2 centre = At(32, 32);
    canvas.Fill(Shape::Circle(centre, 30 * Unit), Tone::Scaled(badge, 0.6f));
    // A radius of 27.5 inside 30 leaves a rim of 2.5 units, or 3.75 pixels.
    const Shape face = Shape::Circle(centre, 27.5f * Unit);
    // The share runs from 0 at the face's top edge to 1 at its bottom, so the centre gets 0.5.
    canvas.Fill(face, [badge, face](Vector2 p) {
        return Tone::Mix(Tone::Lighter(badge, 0.3f), badge, (p.y - face.Bounds().y) / face.Bounds().height);
    });
    Symbol(canvas, symbol, badge);
    return canvas.ToImage();
}

Image EmblemArt::Workshop(Color walls) {
    Raster canvas({Size, Size});
    const Color roof = Tone::Scaled(walls, 0.6f);
    // A hall under a saw-tooth roof, with a gate and windows.
    canvas.Fill(Poly({{6, 24}, {20, 12}, {20, 24}, {34, 12}, {34, 24}, {48, 12}, {48, 24}, {58, 24}, {58, 28}, {6, 28}}),
                roof);
    // Starts at 27, one unit above the roof's lower edge at 28, so no gap shows between them.
    canvas.Fill(Box(8, 27, 48, 29), walls);
    canvas.Fill(Box(8, 27, 48, 3), Tone::Lighter(walls, 0.3f));
    canvas.Fill(Box(26, 38, 12, 18), Tone::Scaled(walls, 0.45f));
    for (int i = 0; i < 2; ++i) {
        canvas.Fill(Box(12 + i * 32.0f, 34, 8, 8), Color{0.85f, 0.93f, 1.0f, 1.0f});
    }
    canvas.Fill(Box(4, 56, 56, 3), Color{0.3f, 0.3f, 0.32f, 1.0f});
    return canvas.ToImage();
}

std::string_view EmblemArt::SymbolText(EmblemSymbol symbol) {
    for (const auto& [value, text] : SymbolNames)
        if (value == symbol) return text;
    return {};
}

std::optional<EmblemSymbol> EmblemArt::ParseSymbol(std::string_view text) {
    // The match is exact and case counts: "Bolt" gives nothing.
    for (const auto& [value, name] : SymbolNames)
        if (name == text) return value;
    return std::nullopt;
}

}  // namespace engine
