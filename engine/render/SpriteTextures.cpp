/*
 * Turns named sprite pixels into SDL textures and keeps them, in one map per shading. A lookup
 * that finds no entry fetches the pixels, greys them if asked, converts them to the screen's
 * format and uploads them. Failures are stored as null entries, so the costly path runs once per
 * name and shading.
 */
#include "engine/render/SpriteTextures.h"

#include <cmath>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Luminance by the usual video weights; alpha stays.
void Desaturate(Image& image) {
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        // The weights add up to 1, so the result stays within a byte: pure red (255, 0, 0) gives
        // 76.2 and becomes grey 76.
        const float luminance = 0.299f * image.rgba[i] + 0.587f * image.rgba[i + 1] + 0.114f * image.rgba[i + 2];
        const auto grey = static_cast<std::uint8_t>(std::lround(luminance));
        image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = grey;
    }
}

}  // namespace

SDL_Texture* SpriteTextures::Get(std::string_view name, SpriteShading shading) {
    auto& textures = textures_[static_cast<std::size_t>(shading)];
    auto found = textures.find(name);
    // A null result is stored too, so a missing sprite is neither searched for nor logged again
    // under this shading. The cache keeps ownership of what it returns.
    if (found == textures.end()) found = textures.emplace(std::string(name), Make(name, shading)).first;
    return found->second.get();
}

TexturePtr SpriteTextures::Make(std::string_view name, SpriteShading shading) {
    const std::string quoted = std::string("\"").append(name).append("\"");
    std::optional<Image> image = source_ ? source_->Find(name) : std::nullopt;
    if (!image) {
        Log::Warning("Sprites: no sprite " + quoted);
        return nullptr;
    }
    if (!image->IsValid()) {
        Log::Error("Sprites: sprite " + quoted + " has no usable pixels");
        return nullptr;
    }
    if (shading == SpriteShading::Grayscale) Desaturate(*image);
    // In the screen's own byte order: a software renderer then blends without converting every pixel.
    const int pitch = image->size.width * 4;
    std::vector<std::uint8_t> pixels(image->rgba.size());
    TexturePtr texture(SDL_CreateTexture(renderer_, ScreenFormat, SDL_TEXTUREACCESS_STATIC, image->size.width,
                                         image->size.height));
    // The checks run left to right, so nothing is uploaded unless the texture exists and the
    // conversion succeeded.
    if (!texture ||
        SDL_ConvertPixels(image->size.width, image->size.height, SDL_PIXELFORMAT_RGBA32, image->rgba.data(), pitch,
                          ScreenFormat, pixels.data(), pitch) != 0 ||
        SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), pitch) != 0) {
        Log::Error("Sprites: cannot make a texture of " + quoted + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace engine
