/*
 * Paints the sprites of a match-three board and gives each a text name that can be turned back
 * into its picture. The name functions join Kind and the parts with colons; Paint takes the parts
 * after Kind, checks their number and values, and calls the matching painter. The painters each
 * fill a fresh square raster from back to front, and pieces take colour and outline from one
 * colour number. The text tables for forms, layers and effects serve both writing and parsing, so
 * the two directions stay in step.
 */
#include "engine/look/Match3Art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/look/Raster.h"
#include "engine/look/Tone.h"

namespace engine {
namespace {

constexpr float S = static_cast<float>(Match3Art::Size);
// Some shapes below are placed from this point and others by literal pixels centred on 32; the two
// agree only while Size is 64.
constexpr Vector2 Centre{S / 2.0f, S / 2.0f};
constexpr Color White = Color::White();
constexpr Color Ink{0.16f, 0.11f, 0.07f, 1.0f};

// The index is the colour number used in piece names, and PieceShape's cases follow the same
// order, so reordering one means reordering the other.
constexpr std::array<Color, Match3Art::Colours> PieceColours = {{
    {0.86f, 0.2f, 0.18f, 1.0f},   // red circle
    {0.2f, 0.55f, 0.9f, 1.0f},    // blue diamond
    {0.3f, 0.72f, 0.25f, 1.0f},   // green square
    {0.98f, 0.78f, 0.15f, 1.0f},  // yellow triangle
    {0.6f, 0.32f, 0.8f, 1.0f},    // violet hexagon
    {0.95f, 0.52f, 0.15f, 1.0f},  // orange star
}};

// A regular polygon around the centre, or a star when `inner` is above zero: the number of points
// then doubles and every second one sits at the inner radius. Five corners with radii 28 and 13
// give ten points 36 degrees apart. `turn` is the angle of the first point.
Shape Regular(int corners, float radius, float turn, float inner = 0.0f) {
    std::vector<Vector2> points;
    const int steps = inner > 0.0f ? corners * 2 : corners;
    for (int i = 0; i < steps; ++i) {
        const float r = inner > 0.0f && i % 2 == 1 ? inner : radius;
        const float a = turn + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back({Centre.x + r * std::cos(a), Centre.y + r * std::sin(a)});
    }
    return Shape::Polygon(std::move(points));
}

Shape PieceShape(int colour) {
    // With y growing downwards, minus a quarter turn points to the top.
    constexpr float up = -std::numbers::pi_v<float> / 2.0f;
    switch (colour) {
        case 0: return Shape::Circle(Centre, 24.0f);
        case 1: return Regular(4, 27.0f, up);
        case 2: return Shape::RoundedRect({10.0f, 10.0f, 44.0f, 44.0f}, 6.0f);
        case 3: return Regular(3, 28.0f, up);
        // No turn puts a corner at the far right, so the hexagon has a flat top and bottom.
        case 4: return Regular(6, 26.0f, 0.0f);
        default: return Regular(5, 28.0f, up, 13.0f);
    }
}

// A body lit from the upper left, with a dark rim.
void PaintBody(Raster& raster, const Shape& shape, Color colour) {
    raster.Fill(shape.Grown(2.0f), Tone::Scaled(colour, 0.55f));
    // The gradient is measured over the whole sprite, not the shape, so a small shape shows only
    // the middle of the range: in a 64-pixel sprite, a circle of radius 15 runs from about 0.27 to
    // 0.73.
    raster.Fill(shape, [colour](Vector2 p) { return Tone::Mix(Tone::Lighter(colour, 0.35f), colour, p.y / S); });
    raster.Fill(Shape::Ellipse({Centre.x - 7.0f, Centre.y - 9.0f}, {7.0f, 4.0f}), Tone::WithAlpha(White, 0.55f), 3.0f);
}

}  // namespace

Image Match3Art::Cell(bool alternative) {
    Raster raster({Size, Size});
    const Color wood = alternative ? Color{0.78f, 0.62f, 0.43f, 0.92f} : Color{0.86f, 0.72f, 0.53f, 0.92f};
    // Covers the full square with the softening set to zero, so that neighbouring cells meet
    // without a blurred border.
    raster.Fill(Shape::Box({0.0f, 0.0f, S, S}), wood, 0.0f);
    return raster.ToImage();
}

Image Match3Art::Piece(int colour, Match3PieceForm form) {
    Raster raster({Size, Size});
    const Color base = PieceColours[static_cast<std::size_t>(std::clamp(colour, 0, Colours - 1))];
    const Shape shape = PieceShape(colour);
    if (form == Match3PieceForm::Package) {
        // The wrapping and its two ribbons go down before the body, which then covers the point
        // where the ribbons cross.
        raster.Fill(Shape::RoundedRect({6.0f, 6.0f, 52.0f, 52.0f}, 8.0f), Tone::Scaled(base, 0.7f));
        raster.Fill(Shape::Box({28.0f, 6.0f, 8.0f, 52.0f}), Tone::Lighter(base, 0.6f));
        raster.Fill(Shape::Box({6.0f, 28.0f, 52.0f, 8.0f}), Tone::Lighter(base, 0.6f));
    }
    // A package shows its colour's shape small on the wrapped box.
    PaintBody(raster, form == Match3PieceForm::Package ? PieceShape(colour).Grown(-9.0f) : shape, base);
    if (form == Match3PieceForm::Horizontal || form == Match3PieceForm::Vertical) {
        // Three bands 4 wide at a pitch of 9, leaving gaps of 5; around a centre of 32 they cover
        // 21 to 25, 30 to 34 and 39 to 43.
        for (float offset : {-9.0f, 0.0f, 9.0f}) {
            const Rect band = form == Match3PieceForm::Horizontal ? Rect{8.0f, Centre.y + offset - 2.0f, 48.0f, 4.0f}
                                                                   : Rect{Centre.x + offset - 2.0f, 8.0f, 4.0f, 48.0f};
            // Cutting the band with the unshrunk shape keeps the stripes from spilling past the
            // piece's outline.
            raster.Fill(Shape::Intersection(shape, Shape::Box(band)), Tone::WithAlpha(White, 0.85f));
        }
    }
    return raster.ToImage();
}

// Numbers out of range take the nearest end of the table: -1 gives the first colour, 100 the last.
Color Match3Art::PieceColour(int colour) {
    return PieceColours[static_cast<std::size_t>(std::clamp(colour, 0, Colours - 1))];
}

Image Match3Art::Bomb() {
    Raster raster({Size, Size});
    raster.Fill(Shape::Circle(Centre, 26.0f), Ink);
    // One dot for each piece colour, evenly spaced on a ring of radius 14 from the right-hand side
    // onwards. With a radius of 5 they keep 3 pixels from the white centre and stay inside the
    // dark disc.
    for (int i = 0; i < Colours; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / Colours;
        raster.Fill(Shape::Circle({Centre.x + 14.0f * std::cos(a), Centre.y + 14.0f * std::sin(a)}, 5.0f),
                    PieceColours[static_cast<std::size_t>(i)]);
    }
    raster.Fill(Shape::Circle(Centre, 6.0f), White);
    return raster.ToImage();
}

Image Match3Art::Ingredient(int ingredient) {
    Raster raster({Size, Size});
    // Only 1 selects the acorn; any other number gives the cone, although Paint lets just 1 and 2
    // through.
    if (ingredient == 1) {
        // An acorn: a cap over a nut.
        PaintBody(raster, Shape::Ellipse({Centre.x, Centre.y + 6.0f}, {17.0f, 21.0f}), {0.72f, 0.45f, 0.2f, 1.0f});
        raster.Fill(Shape::Ellipse({Centre.x, Centre.y - 12.0f}, {22.0f, 10.0f}), {0.42f, 0.27f, 0.12f, 1.0f});
        raster.Fill(Shape::Segment({Centre.x, Centre.y - 22.0f}, {Centre.x + 4.0f, Centre.y - 28.0f}, 4.0f), Ink);
    } else {
        // A pine cone: scales stacked down to a point.
        PaintBody(raster, Regular(3, 26.0f, std::numbers::pi_v<float> / 2.0f), {0.55f, 0.36f, 0.18f, 1.0f});
        // Each line is shortened as the cone narrows: from x = 20 to 44 at the top, and about 26.7
        // to 37.3 at y = 38.
        for (float y : {18.0f, 28.0f, 38.0f})
            raster.Fill(Shape::Segment({20.0f + (y - 18.0f) / 3.0f, y}, {44.0f - (y - 18.0f) / 3.0f, y}, 2.5f), Ink);
    }
    return raster.ToImage();
}

Image Match3Art::Layer(Match3Layer layer) {
    Raster raster({Size, Size});
    // A 2-pixel margin, so filled layers on adjacent cells remain separate blocks.
    const Rect whole{2.0f, 2.0f, S - 4.0f, S - 4.0f};
    switch (layer) {
        case Match3Layer::Block:
        case Match3Layer::DoubleBlock: {
            // Both kinds of ice are translucent and let what lies beneath show through; the double
            // one is deeper, denser and marked with a stroke.
            const Color ice = layer == Match3Layer::Block ? Color{0.7f, 0.88f, 0.98f, 0.55f}
                                                          : Color{0.45f, 0.7f, 0.92f, 0.7f};
            raster.Fill(Shape::RoundedRect(whole, 6.0f), ice);
            raster.Fill(Shape::RoundedRect(whole, 6.0f).Outline(3.0f), Tone::WithAlpha(White, 0.8f));
            if (layer == Match3Layer::DoubleBlock)
                raster.Fill(Shape::Segment({12.0f, 14.0f}, {30.0f, 30.0f}, 3.0f), Tone::WithAlpha(White, 0.8f));
            break;
        }
        case Match3Layer::Wire:
            // Only the bars are painted, so the gaps between them stay open to the piece below.
            for (float x : {14.0f, 32.0f, 50.0f})
                raster.Fill(Shape::Segment({x, 4.0f}, {x, 60.0f}, 3.0f), {0.35f, 0.35f, 0.38f, 1.0f});
            for (float y : {14.0f, 32.0f, 50.0f})
                raster.Fill(Shape::Segment({4.0f, y}, {60.0f, y}, 3.0f), {0.35f, 0.35f, 0.38f, 1.0f});
            break;
        case Match3Layer::Solid:
            raster.Fill(Shape::RoundedRect(whole, 4.0f), {0.55f, 0.36f, 0.2f, 1.0f});
            for (float y : {22.0f, 42.0f}) raster.Fill(Shape::Box({2.0f, y, S - 4.0f, 2.0f}), Tone::WithAlpha(Ink, 0.6f));
            break;
        case Match3Layer::Undestroyable:
            raster.Fill(Shape::RoundedRect(whole, 4.0f), {0.42f, 0.44f, 0.48f, 1.0f});
            for (Vector2 p : {Vector2{12.0f, 12.0f}, Vector2{52.0f, 12.0f}, Vector2{12.0f, 52.0f}, Vector2{52.0f, 52.0f}})
                raster.Fill(Shape::Circle(p, 4.0f), {0.78f, 0.8f, 0.84f, 1.0f});
            break;
        case Match3Layer::Thriving:
            raster.Fill(Shape::RoundedRect(whole, 10.0f), {0.25f, 0.5f, 0.2f, 1.0f});
            for (Vector2 p : {Vector2{20.0f, 20.0f}, Vector2{44.0f, 26.0f}, Vector2{28.0f, 46.0f}})
                raster.Fill(Shape::Ellipse(p, {8.0f, 5.0f}), {0.45f, 0.75f, 0.3f, 1.0f});
            break;
    }
    return raster.ToImage();
}

Image Match3Art::Effect(Match3Effect effect) {
    Raster raster({Size, Size});
    switch (effect) {
        case Match3Effect::Burst:
            // Eight long points at 30 and eight notches at 12, slightly softened to glow.
            raster.Fill(Regular(8, 30.0f, 0.0f, 12.0f), Tone::WithAlpha({1.0f, 0.95f, 0.6f, 1.0f}, 0.85f), 2.0f);
            break;
        case Match3Effect::Stripe:
            // Runs over the full width, so that stripes on neighbouring cells join into one beam.
            raster.Fill(Shape::RoundedRect({0.0f, 26.0f, S, 12.0f}, 6.0f), Tone::WithAlpha(White, 0.8f), 3.0f);
            break;
        case Match3Effect::Badge:
            raster.Fill(Shape::Circle(Centre, 26.0f), {0.2f, 0.6f, 0.95f, 1.0f});
            raster.Fill(Shape::Circle(Centre, 26.0f).Outline(3.0f), White);
            // Two hands from the centre, one up and a shorter one to the right, as on a clock
            // face.
            raster.Fill(Shape::Segment(Centre, {Centre.x, Centre.y - 16.0f}, 4.0f), White);
            raster.Fill(Shape::Segment(Centre, {Centre.x + 12.0f, Centre.y}, 4.0f), White);
            break;
        case Match3Effect::Edge:
            raster.Fill(Shape::Box({0.0f, 0.0f, S, 8.0f}), {0.35f, 0.22f, 0.12f, 1.0f}, 0.0f);
            break;
        case Match3Effect::Exit:
            // An arrow pointing down, with its tip at (32, 58).
            raster.Fill(Shape::Polygon({{20.0f, 12.0f}, {44.0f, 12.0f}, {44.0f, 36.0f}, {54.0f, 36.0f},
                                        {32.0f, 58.0f}, {10.0f, 36.0f}, {20.0f, 36.0f}}),
                        {0.3f, 0.72f, 0.25f, 1.0f});
            break;
    }
    return raster.ToImage();
}

namespace {

template <class E, std::size_t N>
std::optional<E> ParseOf(std::string_view text, const std::array<std::string_view, N>& names) {
    // The position in the table becomes the enum's value, so the enumerators must count up from
    // zero in the same order as the names. Unknown text gives nothing.
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text) return static_cast<E>(i);
    return std::nullopt;
}

constexpr std::array<std::string_view, 4> FormNames = {"plain", "h", "v", "package"};
constexpr std::array<std::string_view, 6> LayerNames = {"block", "double", "wire", "solid", "undestroyable",
                                                        "thriving"};
constexpr std::array<std::string_view, 5> EffectNames = {"burst", "stripe", "badge", "edge", "exit"};

}  // namespace

std::string Match3Art::CellName(bool alternative) { return std::string(Kind) + ":cell:" + (alternative ? "1" : "0"); }
// The colour is written as it is, without clamping; Paint later accepts only a single digit below
// Colours.
std::string Match3Art::PieceName(int colour, Match3PieceForm form) {
    return std::string(Kind) + ":piece:" + std::to_string(colour) + ":" + std::string(FormText(form));
}
std::string Match3Art::BombName() { return std::string(Kind) + ":bomb"; }
std::string Match3Art::IngredientName(int ingredient) {
    return std::string(Kind) + ":ingredient:" + std::to_string(ingredient);
}
std::string Match3Art::LayerName(Match3Layer layer) { return std::string(Kind) + ":layer:" + std::string(LayerText(layer)); }
std::string Match3Art::EffectName(Match3Effect effect) {
    return std::string(Kind) + ":effect:" + std::string(EffectText(effect));
}

// Expects the parts of a name without Kind: {"piece", "3", "h"} paints colour 3 in the form "h".
// Each sort of sprite demands its exact number of parts, and an unknown word, a surplus part or a
// value out of range gives nothing rather than a default picture.
std::optional<Image> Match3Art::Paint(std::span<const std::string> arguments) {
    if (arguments.empty()) return std::nullopt;
    const std::string& what = arguments[0];
    if (what == "bomb" && arguments.size() == 1) return Bomb();
    if (arguments.size() == 2) {
        const std::string& a = arguments[1];
        // Only the two spellings that CellName writes are accepted.
        if (what == "cell" && (a == "0" || a == "1")) return Cell(a == "1");
        if (what == "ingredient" && (a == "1" || a == "2")) return Ingredient(a == "1" ? 1 : 2);
        if (what == "layer")
            if (const auto layer = ParseLayer(a)) return Layer(*layer);
        if (what == "effect")
            if (const auto effect = ParseEffect(a)) return Effect(*effect);
    }
    // One character is compared with the digits, so "10", "-1" and an empty part are refused
    // before the subtraction turns it into a number.
    if (what == "piece" && arguments.size() == 3 && arguments[1].size() == 1 && arguments[1][0] >= '0' &&
        arguments[1][0] < '0' + Colours)
        if (const auto form = ParseForm(arguments[2])) return Piece(arguments[1][0] - '0', *form);
    return std::nullopt;
}

// Indexes the table without a range check, as LayerText and EffectText do, so the value must be a
// declared enumerator.
std::string_view Match3Art::FormText(Match3PieceForm form) { return FormNames[static_cast<std::size_t>(form)]; }
std::optional<Match3PieceForm> Match3Art::ParseForm(std::string_view text) {
    return ParseOf<Match3PieceForm>(text, FormNames);
}
std::string_view Match3Art::LayerText(Match3Layer layer) { return LayerNames[static_cast<std::size_t>(layer)]; }
std::optional<Match3Layer> Match3Art::ParseLayer(std::string_view text) { return ParseOf<Match3Layer>(text, LayerNames); }
std::string_view Match3Art::EffectText(Match3Effect effect) { return EffectNames[static_cast<std::size_t>(effect)]; }
std::optional<Match3Effect> Match3Art::ParseEffect(std::string_view text) {
    return ParseOf<Match3Effect>(text, EffectNames);
}

}  // namespace engine
