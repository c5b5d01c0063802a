#pragma once
// Textures of named sprites, made once from a SpriteSource, and a grey copy made once when asked for. A name the
// source lacks is remembered and logged once.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/SdlHandles.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/SpriteVertex.h"

namespace engine {

class SpriteTextures {
public:
    // The byte order of windows' surfaces and of rendered text, so that copies between them need no conversion.
    static constexpr Uint32 ScreenFormat = SDL_PIXELFORMAT_ARGB8888;

    // Neither pointer is owned; `source` may be null (every sprite is then missing).
    SpriteTextures(SDL_Renderer* renderer, SpriteSource* source) : renderer_(renderer), source_(source) {}

    // The sprite's texture, or nullptr when it is missing or its pixels are unusable.
    SDL_Texture* Get(std::string_view name, SpriteShading shading = SpriteShading::Normal);

private:
    TexturePtr Make(std::string_view name, SpriteShading shading);

    SDL_Renderer* renderer_;
    SpriteSource* source_;
    std::array<std::map<std::string, TexturePtr, std::less<>>, 2> textures_;  // by shading; nullptr: missing
};

}  // namespace engine
