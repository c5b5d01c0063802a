#pragma once
// The game's sprites, drawn in code and found by name (SpriteName spells the kinds): each is painted on first use
// and kept. A name whose kind no painter knows, or whose arguments its painter rejects, is logged once and stays
// missing.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/look/GlyphMask.h"
#include "engine/render/SpriteSource.h"

namespace engine {

class ProceduralSprites final : public SpriteSource {
public:
    // The picture for a name's arguments (the parts after the kind), or nothing when they are wrong.
    using Painter = std::function<std::optional<Image>(std::span<const std::string> arguments)>;

    // Glyphs on machines are set in `fonts`' bold face.
    explicit ProceduralSprites(FontLibrary fonts = {});

    // Adds or replaces the painter of a kind; pictures painted before keep their pixels.
    void Register(std::string kind, Painter painter);

    std::optional<Image> Find(std::string_view name) override;

    // Names painted or found missing so far.
    std::size_t CachedCount() const { return cache_.size(); }

private:
    void RegisterBuiltIns();
    std::optional<Image> Paint(std::string_view name);
    std::optional<Image> MachineGlyph(std::string_view glyph);

    std::map<std::string, Painter, std::less<>> painters_;
    std::map<std::string, std::optional<Image>, std::less<>> cache_;
    GlyphMask glyphs_;
};

}  // namespace engine
