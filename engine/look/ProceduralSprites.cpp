/*
 * Turns a sprite name into a picture by splitting off its kind, handing the remaining arguments to
 * the painter registered for that kind, and keeping the result under the full name. The
 * constructor registers the built-in painters, so a later Register for the same kind replaces one.
 * Built-in painters return nothing when their arguments do not fit; Paint logs that and Find
 * stores the miss like a picture, so neither the attempt nor the warning is repeated.
 */
#include "engine/look/ProceduralSprites.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/look/EmblemArt.h"
#include "engine/look/FlagArt.h"
#include "engine/look/FigureArt.h"
#include "engine/look/GoodsArt.h"
#include "engine/look/HexColor.h"
#include "engine/look/IconArt.h"
#include "engine/look/IsoArt.h"
#include "engine/look/Match3Art.h"
#include "engine/look/Match3TutorialArt.h"
#include "engine/look/PanelArt.h"
#include "engine/look/SpriteName.h"

namespace engine {
namespace {

using Arguments = std::span<const std::string>;

constexpr int DefaultIconSize = 64;
constexpr float GlyphSize = 26.0f;
constexpr float GoodsNumberSize = 15.0f;
// More would not fit on the plate over a one-tile machine.
constexpr std::size_t MaxGlyphCharacters = 3;

// Counts the bytes that start a UTF-8 character and skips continuation bytes of the form 10xxxxxx:
// "é" as one code point has two bytes and counts as one. A combining mark counts separately.
std::size_t CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Painters of a colour and nothing else.
ProceduralSprites::Painter OfColor(Image (*paint)(Color)) {
    return [paint](Arguments arguments) -> std::optional<Image> {
        if (arguments.size() != 1) return std::nullopt;
        const std::optional<Color> color = HexColor::Parse(arguments[0]);
        if (!color) return std::nullopt;
        return paint(*color);
    };
}

// Painters of a colour and a corner radius.
ProceduralSprites::Painter OfColorAndRadius(Image (*paint)(Color, int)) {
    return [paint](Arguments arguments) -> std::optional<Image> {
        if (arguments.size() != 2) return std::nullopt;
        const std::optional<Color> color = HexColor::Parse(arguments[0]);
        // The range is the same one Panel and Rounded clamp to, so their clamping does not alter a
        // radius accepted here.
        const std::optional<int> radius = SpriteName::ParseCount(arguments[1], 0, PanelArt::MaxRadius);
        if (!color || !radius) return std::nullopt;
        return paint(*color, *radius);
    };
}

std::optional<Image> PaintWall(Arguments arguments) {
    if (arguments.size() != 2) return std::nullopt;
    const std::optional<Color> color = HexColor::Parse(arguments[0]);
    const std::optional<WallSide> side = SpriteName::ParseWall(arguments[1]);
    if (!color || !side) return std::nullopt;
    return IsoArt::Wall(*color, *side);
}

std::optional<Image> PaintIcon(Arguments arguments) {
    if (arguments.empty() || arguments.size() > 2) return std::nullopt;
    const std::optional<IconKind> icon = SpriteName::ParseIcon(arguments[0]);
    // One argument gives the default of 64. A second sets the size, and one that does not parse
    // rejects the name instead of falling back to the default.
    const std::optional<int> size = arguments.size() == 2
                                        ? SpriteName::ParseCount(arguments[1], IconArt::MinSize, IconArt::MaxSize)
                                        : DefaultIconSize;
    if (!icon || !size) return std::nullopt;
    return IconArt::Icon(*icon, *size);
}

// The symbol comes first and the colour second, the other way round from walls, buttons and
// machines.
std::optional<Image> PaintEmblem(Arguments arguments) {
    if (arguments.size() != 2) return std::nullopt;
    const std::optional<EmblemSymbol> symbol = EmblemArt::ParseSymbol(arguments[0]);
    const std::optional<Color> color = HexColor::Parse(arguments[1]);
    if (!symbol || !color) return std::nullopt;
    return EmblemArt::Emblem(*symbol, *color);
}

std::optional<Image> PaintFlag(Arguments arguments) {
    if (arguments.size() != 1) return std::nullopt;
    const std::optional<int> design = SpriteName::ParseCount(arguments[0], 1, FlagArt::Designs);
    return design ? FlagArt::Flag(*design) : std::nullopt;
}

std::optional<Image> PaintButton(Arguments arguments) {
    if (arguments.empty() || arguments.size() > 2) return std::nullopt;
    const std::optional<Color> color = HexColor::Parse(arguments[0]);
    // A second argument can only mean pressed, so any other word is turned away rather than drawn
    // as a raised button.
    const bool pressed = arguments.size() == 2;
    if (!color || (pressed && arguments[1] != "pressed")) return std::nullopt;
    return PanelArt::Button(*color, pressed);
}

}  // namespace

// The painters for goods and machines capture `this`, so the object must stay at its address while
// they are in use.
ProceduralSprites::ProceduralSprites(FontLibrary fonts) : glyphs_(std::move(fonts)) { RegisterBuiltIns(); }

void ProceduralSprites::Register(std::string kind, Painter painter) { painters_[std::move(kind)] = std::move(painter); }

std::optional<Image> ProceduralSprites::Find(std::string_view name) {
    auto found = cache_.find(name);
    // An empty result goes in too, and the next call returns it without painting. The key is the
    // whole name, so two spellings of one picture are painted and kept separately.
    if (found == cache_.end()) found = cache_.emplace(std::string(name), Paint(name)).first;
    return found->second;
}

std::optional<Image> ProceduralSprites::Paint(std::string_view name) {
    const SpriteName parsed = SpriteName::Parse(name);
    const auto painter = painters_.find(parsed.kind);
    if (painter == painters_.end()) {
        Log::Warning("Sprites: no painter draws \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    std::optional<Image> image = painter->second(parsed.arguments);
    if (!image) Log::Warning("Sprites: \"" + std::string(name) + "\" is not a sprite its painter can draw");
    return image;
}

std::optional<Image> ProceduralSprites::MachineGlyph(std::string_view glyph) {
    return glyphs_.Render(glyph, Font{Font::BoldFamily, FontStyle::Bold, GlyphSize});
}

void ProceduralSprites::RegisterBuiltIns() {
    Register("iso_tile", OfColor(&IsoArt::Tile));
    Register("iso_wall", &PaintWall);
    Register("employee", OfColor(&FigureArt::Employee));
    Register("icon", &PaintIcon);
    Register("panel", OfColorAndRadius(&PanelArt::Panel));
    Register("round", OfColorAndRadius(&PanelArt::Rounded));
    Register("button", &PaintButton);
    Register("emblem", &PaintEmblem);
    Register("workshop", OfColor(&EmblemArt::Workshop));
    Register("flag", &PaintFlag);
    Register(std::string(Match3Art::Kind), &Match3Art::Paint);
    // The page is captured by value because each painter outlives the loop variable; the names run
    // from m3tutorial_1 to m3tutorial_5.
    for (int page = 1; page <= Match3TutorialArt::Pages; ++page)
        Register(Match3TutorialArt::PageName(page),
                 [page](Arguments arguments) { return Match3TutorialArt::Paint(page, arguments); });
    Register("goods", [this](Arguments arguments) -> std::optional<Image> {
        if (arguments.size() < 2 || arguments.size() > 3) return std::nullopt;
        const std::optional<GoodsShape> shape = GoodsArt::ParseShape(arguments[0]);
        const std::optional<Color> wood = HexColor::Parse(arguments[1]);
        if (!shape || !wood) return std::nullopt;
        if (arguments.size() == 2) return GoodsArt::Goods(*shape, *wood);
        // The parsed number is only a check: the argument's own text is what gets rendered.
        if (!SpriteName::ParseCount(arguments[2], 0, SpriteName::MaxGoodsNumber)) return std::nullopt;
        // Without a font the picture goes unnumbered rather than missing.
        const std::optional<Image> mask =
            glyphs_.Render(arguments[2], Font{Font::BoldFamily, FontStyle::Bold, GoodsNumberSize});
        return GoodsArt::Goods(*shape, *wood, mask ? &*mask : nullptr);
    });
    // Colour and glyph are required. With two arguments the footprint is the default one, a third
    // names it, and a fourth replaces its height.
    Register("machine", [this](Arguments arguments) -> std::optional<Image> {
        if (arguments.size() < 2 || arguments.size() > 4) return std::nullopt;
        const std::optional<Color> color = HexColor::Parse(arguments[0]);
        std::optional<Footprint> footprint =
            arguments.size() >= 3 ? SpriteName::ParseFootprint(arguments[2]) : Footprint{};
        // A footprint that failed to parse skips this step and is turned away by the shared test
        // below.
        if (footprint && arguments.size() == 4) {
            const std::optional<int> height =
                SpriteName::ParseCount(arguments[3], SpriteName::MinBoxHeight, SpriteName::MaxBoxHeight);
            if (!height) return std::nullopt;
            footprint->height = *height;
        }
        const std::string& glyph = arguments[1];
        // The limit is on characters, not bytes, so three accented letters can pass while four
        // plain ones do not. An empty glyph is valid and gives a machine without a plate.
        if (!color || !footprint || CharacterCount(glyph) > MaxGlyphCharacters) return std::nullopt;
        // A glyph that cannot be set (no font) leaves the plate off rather than losing the machine.
        return IsoArt::Box(*color, *footprint, glyph.empty() ? std::nullopt : MachineGlyph(glyph));
    });
}

}  // namespace engine
