#include "engine/render/ShownPictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/SpriteTextures.h"

namespace engine {
namespace {

bool GainsFromPictures(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    return (info.flags & SDL_RENDERER_SOFTWARE) && (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

template <class T>
void Append(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A copy of the texture's pixels in the tint's colour, whatever the texture's own blending and modulation.
class TintedCopy {
public:
    TintedCopy(SDL_Texture* texture, SDL_Color tint) : texture_(texture) {
        SDL_GetTextureBlendMode(texture, &blend_);
        SDL_GetTextureColorMod(texture, &r_, &g_, &b_);
        SDL_GetTextureAlphaMod(texture, &a_);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    ~TintedCopy() {
        SDL_SetTextureBlendMode(texture_, blend_);
        SDL_SetTextureColorMod(texture_, r_, g_, b_);
        SDL_SetTextureAlphaMod(texture_, a_);
    }
    TintedCopy(const TintedCopy&) = delete;
    TintedCopy& operator=(const TintedCopy&) = delete;

private:
    SDL_Texture* texture_;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    Uint8 r_ = 255, g_ = 255, b_ = 255, a_ = 255;
};

// The picture's pixels as a surface that SDL run-length encodes on its first copy: transparent runs are skipped
// and opaque runs copied, so only the soft edges are blended.
SurfacePtr RunLengthCopy(const std::vector<Uint32>& pixels, PixelSize size) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SpriteTextures::ScreenFormat));
    if (!surface) return nullptr;
    const std::size_t row = static_cast<std::size_t>(size.width) * 4;
    for (int y = 0; y < size.height; ++y)
        std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                    pixels.data() + static_cast<std::size_t>(y) * size.width, row);
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(surface.get(), 1);
    return surface;
}

}  // namespace

std::size_t ShownPictures::Weigh::operator()(const Picture& picture) const {
    const std::size_t bytes = static_cast<std::size_t>(picture.size.width) * picture.size.height * 4;
    return picture.runs ? 2 * bytes : bytes;
}

ShownPictures::ShownPictures(SDL_Renderer* renderer, SDL_Surface* screen, std::size_t budgetBytes)
    : renderer_(renderer),
      screen_(screen),
      usable_(GainsFromPictures(renderer)),
      seen_(SeenCapacity),
      pictures_(budgetBytes) {}

SDL_Surface* ShownPictures::Screen() const {
    if (screen_) return screen_;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

template <class Paint>
const ShownPictures::Picture* ShownPictures::Find(PixelSize size, const Paint& paint) {
    if (const Picture* kept = pictures_.Find(key_)) return kept;
    // Painted the second time it is asked for: what moves or changes size every frame is drawn as it is.
    if (!seen_.Find(key_)) {
        seen_.Store(key_, true);
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTexture(renderer_, SpriteTextures::ScreenFormat, SDL_TEXTUREACCESS_TARGET,
                                         size.width, size.height));
    if (!texture) {
        Log::Warning(std::string("Renderer: no picture of ") + std::to_string(size.width) + "x" +
                     std::to_string(size.height) + " pixels: " + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, texture.get());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    paint();
    SurfacePtr runs;
    if (Screen()) {
        std::vector<Uint32> pixels(static_cast<std::size_t>(size.width) * size.height);
        if (SDL_RenderReadPixels(renderer_, nullptr, SpriteTextures::ScreenFormat, pixels.data(), size.width * 4) == 0)
            runs = RunLengthCopy(pixels, size);
    }
    // Back on the screen SDL puts back its viewport and clip.
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    Picture picture{std::move(texture), std::move(runs), size};
    return &pictures_.Store(key_, std::move(picture));
}

void ShownPictures::KeyOf(char kind, std::string_view name, SDL_Color tint) {
    key_.assign(1, kind);
    Append(key_, name.size());
    key_.append(name);
    Append(key_, tint.r);
    Append(key_, tint.g);
    Append(key_, tint.b);
}

const ShownPictures::Picture* ShownPictures::Stretched(std::string_view name, SDL_Texture* texture, PixelSize size,
                                                       SDL_Color tint) {
    if (!usable_ || size.width <= 0 || size.height <= 0) return nullptr;
    KeyOf('S', name, tint);
    Append(key_, size);
    return Find(size, [&] {
        const TintedCopy tinted(texture, tint);
        const SDL_Rect whole{0, 0, size.width, size.height};
        SDL_RenderCopy(renderer_, texture, nullptr, &whole);
    });
}

const ShownPictures::Picture* ShownPictures::Mesh(std::string_view name, SpriteShading shading, SDL_Texture* texture,
                                                  std::span<const SDL_Vertex> triangles, SDL_Color tint,
                                                  SDL_Point& corner) {
    if (!usable_ || triangles.empty()) return nullptr;
    float left = triangles[0].position.x, top = triangles[0].position.y, right = left, bottom = top;
    for (const SDL_Vertex& v : triangles) {
        left = std::min(left, v.position.x);
        top = std::min(top, v.position.y);
        right = std::max(right, v.position.x);
        bottom = std::max(bottom, v.position.y);
    }
    // SDL cuts the fractions off positions toward zero, which moving by whole pixels keeps only where no position
    // changes sign: a mesh reaching left of or above the screen's corner is drawn as it is.
    if (left < 0.0f || top < 0.0f) return nullptr;
    corner = {static_cast<int>(left), static_cast<int>(top)};
    const PixelSize size{static_cast<int>(std::ceil(right)) - corner.x, static_cast<int>(std::ceil(bottom)) - corner.y};
    if (size.width <= 0 || size.height <= 0) return nullptr;
    // Moved by whole pixels, the triangles cover the picture's pixels as they covered the screen's.
    moved_.assign(triangles.begin(), triangles.end());
    KeyOf(shading == SpriteShading::Grayscale ? 'G' : 'M', name, tint);
    for (SDL_Vertex& v : moved_) {
        v.position.x -= static_cast<float>(corner.x);
        v.position.y -= static_cast<float>(corner.y);
        v.color = SDL_Color{tint.r, tint.g, tint.b, 255};
        Append(key_, v.position);
        Append(key_, v.tex_coord);
    }
    return Find(size, [&] {
        const TintedCopy untinted(texture, {255, 255, 255, 255});
        SDL_RenderGeometry(renderer_, texture, moved_.data(), static_cast<int>(moved_.size()), nullptr, 0);
    });
}

SDL_Surface* ShownPictures::DirectScreen() {
    if (!usable_ || SDL_GetRenderTarget(renderer_)) return nullptr;
    SDL_Surface* screen = Screen();
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    if (!screen || viewport.x != 0 || viewport.y != 0) return nullptr;
    SDL_RenderFlush(renderer_);
    // The renderer sets the surface's clip again before it next draws.
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetClipRect(screen, SDL_RenderIsClipEnabled(renderer_) ? &clip : nullptr);
    return screen;
}

// The run-length blit knows no alpha modulation: a fading picture goes through the renderer.
bool ShownPictures::CopyRuns(const Picture& picture, SDL_Point corner, Uint8 alpha) {
    if (!picture.runs || alpha != 255) return false;
    SDL_Surface* screen = DirectScreen();
    SDL_Rect target{corner.x, corner.y, picture.size.width, picture.size.height};
    return screen && SDL_BlitSurface(picture.runs.get(), nullptr, screen, &target) == 0;
}

void ShownPictures::Show(const Picture& picture, SDL_Point corner, Uint8 alpha) {
    if (CopyRuns(picture, corner, alpha)) return;
    SDL_Texture* texture = picture.texture.get();
    SDL_SetTextureAlphaMod(texture, alpha);
    const SDL_Rect target{corner.x, corner.y, picture.size.width, picture.size.height};
    SDL_RenderCopy(renderer_, texture, nullptr, &target);
}

}  // namespace engine
