/*
 * Writes sprite names and reads them back. The builders turn their arguments into text and hand
 * them to Join, which puts ':' between them; Parse cuts at the same character, and the other Parse
 * methods turn single arguments back into values, or nothing when the text does not fit. Parse
 * checks neither the kind nor the number of arguments, so that is left to whoever reads the
 * result. A change to the spelling on one side must be made on the other.
 */
#include "engine/look/SpriteName.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/look/HexColor.h"

namespace engine {
namespace {

// Read in both directions, by IconText and ParseIcon, so a new kind needs one row here. The size
// must match the rows: a spare slot would hold an empty text, which ParseIcon would then accept.
constexpr std::array<std::pair<IconKind, std::string_view>, 7> IconTexts{{
    {IconKind::RUB, "RUB"},
    {IconKind::Gold, "Gold"},
    {IconKind::Rb, "Rb"},
    {IconKind::Xp, "Xp"},
    {IconKind::Check, "check"},
    {IconKind::Close, "close"},
    {IconKind::Pointer, "pointer"},
}};

// Nothing is escaped, so an argument with ':' in it would come back from Parse as two. The views
// need only last until Join returns, which temporaries made in the call do.
std::string Join(std::string_view kind, std::initializer_list<std::string_view> arguments) {
    std::string name(kind);
    for (std::string_view argument : arguments) {
        name += ':';
        name += argument;
    }
    return name;
}

}  // namespace

SpriteName SpriteName::Parse(std::string_view name) {
    SpriteName parsed;
    std::size_t colon = name.find(':');
    // Without a ':' the whole name is the kind, as substr stops at the end of the text, and the
    // loop does not run.
    parsed.kind = std::string(name.substr(0, colon));
    while (colon != std::string_view::npos) {
        name.remove_prefix(colon + 1);
        colon = name.find(':');
        // Empty parts are kept, so positions hold: "a::b" gives an empty argument and then "b",
        // and "a:" gives one empty argument.
        parsed.arguments.emplace_back(name.substr(0, colon));
    }
    return parsed;
}

std::string SpriteName::IsoTile(Color color) { return Join("iso_tile", {HexColor::Format(color)}); }

std::string SpriteName::IsoWall(Color color, WallSide side) {
    return Join("iso_wall", {HexColor::Format(color), WallText(side)});
}

std::string SpriteName::Machine(Color color, std::string_view glyph, Footprint footprint) {
    const std::string size = std::to_string(footprint.width) + "x" + std::to_string(footprint.depth);
    // A height of 0 is left out, not written as 0, so a footprint without one has a single
    // spelling.
    if (footprint.height > 0)
        return Join("machine", {HexColor::Format(color), glyph, size, std::to_string(footprint.height)});
    return Join("machine", {HexColor::Format(color), glyph, size});
}

std::string SpriteName::Employee(Color shirt) { return Join("employee", {HexColor::Format(shirt)}); }

// The number is written as it comes; keeping it from 0 to MaxGoodsNumber is up to the caller.
std::string SpriteName::Goods(GoodsShape shape, Color wood, int number) {
    return Join("goods", {GoodsArt::ShapeText(shape), HexColor::Format(wood), std::to_string(number)});
}

std::string SpriteName::Goods(GoodsShape shape, Color wood) {
    return Join("goods", {GoodsArt::ShapeText(shape), HexColor::Format(wood)});
}

std::string SpriteName::Emblem(EmblemSymbol symbol, Color badge) {
    return Join("emblem", {EmblemArt::SymbolText(symbol), HexColor::Format(badge)});
}

std::string SpriteName::Workshop(Color walls) { return Join("workshop", {HexColor::Format(walls)}); }

std::string SpriteName::Icon(IconKind icon, int size) { return Join("icon", {IconText(icon), std::to_string(size)}); }

std::string SpriteName::Panel(Color color, int radius) {
    return Join("panel", {HexColor::Format(color), std::to_string(radius)});
}

std::string SpriteName::Rounded(Color color, int radius) {
    return Join("round", {HexColor::Format(color), std::to_string(radius)});
}

std::string SpriteName::Button(Color color, bool pressed) {
    // The unpressed state is marked by the missing second argument.
    return pressed ? Join("button", {HexColor::Format(color), "pressed"}) : Join("button", {HexColor::Format(color)});
}

std::string_view SpriteName::IconText(IconKind icon) {
    for (const auto& [kind, text] : IconTexts)
        if (kind == icon) return text;
    // A kind without a row gives an empty text.
    return {};
}

// The match is exact, so "Gold" is found and "gold" is not.
std::optional<IconKind> SpriteName::ParseIcon(std::string_view text) {
    for (const auto& [kind, spelling] : IconTexts)
        if (spelling == text) return kind;
    return std::nullopt;
}

std::string_view SpriteName::WallText(WallSide side) { return side == WallSide::Left ? "left" : "right"; }

std::optional<WallSide> SpriteName::ParseWall(std::string_view text) {
    if (text == "left") return WallSide::Left;
    if (text == "right") return WallSide::Right;
    return std::nullopt;
}

std::optional<Footprint> SpriteName::ParseFootprint(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = ParseCount(text.substr(0, cross), 1, MaxFootprintSide);
    const std::optional<int> depth = ParseCount(text.substr(cross + 1), 1, MaxFootprintSide);
    // Each side may pass and the sum still fail: "12x4" makes 16 and is taken, "12x5" makes 17 and
    // is refused. The height keeps its default of 0, as it travels in an argument of its own.
    if (!width || !depth || *width + *depth > MaxFootprintSpan) return std::nullopt;
    return Footprint{*width, *depth};
}

std::optional<int> SpriteName::ParseCount(std::string_view text, int minimum, int maximum) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not part of the number, so the end must be
    // checked too: "1x3" would otherwise read as 1. Empty text, a leading space or '+', and
    // numbers too large for an int are refused as well.
    if (error != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

}  // namespace engine
