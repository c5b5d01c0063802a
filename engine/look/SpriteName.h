#pragma once
// Names of the sprites made in code: a kind and its arguments separated by ':', such as "iso_tile:#8B5A2BFF",
// "machine:#C0392BFF:S:2x1" or "icon:Gold". The builders spell every name the one way the painters read it, so
// callers never assemble names by hand.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/look/EmblemArt.h"
#include "engine/look/GoodsArt.h"
#include "engine/math/Color.h"

namespace engine {

enum class WallSide { Left, Right };
// Pointer is an arrow pointing left, at what a hint explains.
enum class IconKind { RUB, Gold, Rb, Xp, Check, Close, Pointer };

// Tiles covered by an object on the isometric grid, along the grid's two axes.
struct Footprint {
    int width = 1;
    int depth = 1;
    // The box's height in pixels; 0 for the height its size gives (IsoArt::BoxHeight).
    int height = 0;

    friend bool operator==(Footprint, Footprint) = default;
};

struct SpriteName {
    std::string kind;
    std::vector<std::string> arguments;

    // Splits at every ':'; the first part is the kind.
    static SpriteName Parse(std::string_view name);

    // Floor tile and walls standing on a tile's upper-left or upper-right edge.
    static std::string IsoTile(Color color);
    static std::string IsoWall(Color color, WallSide side);
    // A machine as a shaded box over its footprint, marked with `glyph` (a short text without ':'); a footprint
    // with a height of its own adds it as a fourth argument ("machine:#C0392BFF:S:2x1:80").
    static std::string Machine(Color color, std::string_view glyph, Footprint footprint = {});
    static std::string Employee(Color shirt);
    // A product's picture in the wood's colour with its table number small in the lower-right corner
    // ("goods:chair:#A0522DFF:32"); the number runs 0 to MaxGoodsNumber, and a tab's picture goes without one.
    static std::string Goods(GoodsShape shape, Color wood, int number);
    static std::string Goods(GoodsShape shape, Color wood);
    static constexpr int MaxGoodsNumber = 999;
    // A round badge with a white symbol, and a workshop hall in its wall colour.
    static std::string Emblem(EmblemSymbol symbol, Color badge);
    static std::string Workshop(Color walls);
    // A square icon `size` pixels wide.
    static std::string Icon(IconKind icon, int size);
    // Rounded rectangles for nine-patch drawing: a panel with a soft shadow, or a plain rounded shape.
    static std::string Panel(Color color, int radius);
    static std::string Rounded(Color color, int radius);
    static std::string Button(Color color, bool pressed = false);

    // The spellings of the icon kinds in names ("RUB", "Gold", "Rb", "Xp", "check", "close").
    static std::string_view IconText(IconKind icon);
    static std::optional<IconKind> ParseIcon(std::string_view text);
    static std::string_view WallText(WallSide side);
    static std::optional<WallSide> ParseWall(std::string_view text);
    // "2x1" for two tiles wide, one deep; 1 to MaxFootprintSide tiles each way and at most MaxFootprintSpan in all,
    // which keeps a picture under 1100 pixels wide.
    static constexpr int MaxFootprintSide = 12;
    static constexpr int MaxFootprintSpan = 16;
    // A box's own height, in pixels.
    static constexpr int MinBoxHeight = 24;
    static constexpr int MaxBoxHeight = 320;
    static std::optional<Footprint> ParseFootprint(std::string_view text);
    // A whole number of at least `minimum` and at most `maximum`.
    static std::optional<int> ParseCount(std::string_view text, int minimum, int maximum);
};

}  // namespace engine
