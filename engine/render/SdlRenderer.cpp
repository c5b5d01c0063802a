/*
 * Turns float rectangles, colours, sprites and text into calls on one SDL_Renderer. Translucent
 * fills, scaled sprites and meshes first try a shortcut through pictures_, which reaches the
 * screen's pixels or a picture painted earlier, and fall back to plain SDL calls when it declines.
 * Text goes from a key to a cached texture, and only a miss splits it into runs by face, renders
 * them and uploads the result. The draw colour stays set on the renderer and the modulation on the
 * textures between calls, so the methods here set what they need before they draw.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL2_gfxPrimitives.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/BlendFill.h"
#include "engine/render/FontFallback.h"

namespace engine {
namespace {

// Clamping comes before scaling, so a channel outside 0 to 1 saturates instead of wrapping in the
// byte; 0.5 becomes 127.5 and rounds to 128.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

SDL_FRect ToSdl(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// SDL2_gfx takes 16-bit coordinates.
Sint16 ToGfx(float value) { return static_cast<Sint16>(std::clamp(std::lround(value), -32768L, 32767L)); }

// Below this width a line is drawn anti-aliased one pixel wide.
constexpr float ThinLine = 1.5f;

// A width of 1.4 takes the anti-aliased path, which ignores the width; 1.5 already rounds to a
// thickness of 2.
void Line(SDL_Renderer* renderer, Vector2 from, Vector2 to, SDL_Color c, float width) {
    if (width < ThinLine) {
        aalineRGBA(renderer, ToGfx(from.x), ToGfx(from.y), ToGfx(to.x), ToGfx(to.y), c.r, c.g, c.b, c.a);
    } else {
        // SDL2_gfx takes the thickness as a byte, so a width of 300 is drawn as 255 rather than
        // wrapping to 44.
        const auto thickness = static_cast<Uint8>(std::clamp(std::lround(width), 1L, 255L));
        thickLineRGBA(renderer, ToGfx(from.x), ToGfx(from.y), ToGfx(to.x), ToGfx(to.y), thickness, c.r, c.g, c.b,
                      c.a);
    }
}

// SDL2_gfx wants the x and y coordinates in separate arrays. Points are appended, so both vectors
// must come in empty.
void SplitCoordinates(std::span<const Vector2> points, std::vector<Sint16>& xs, std::vector<Sint16>& ys) {
    xs.reserve(points.size());
    ys.reserve(points.size());
    for (Vector2 p : points) {
        xs.push_back(ToGfx(p.x));
        ys.push_back(ToGfx(p.y));
    }
}

// Family, style, pixel size and colour, then the text: the colour is drawn into the line, so that SDL blends it
// on its fast path instead of modulating every pixel.
void LineKey(std::string& key, std::string_view text, const Font& font, SDL_Color colour) {
    // Assigning keeps the string's capacity from the previous key. Alpha is left out on purpose:
    // it is applied when the line is drawn, so a fading text keeps one texture.
    key.assign(font.family);
    key += font.style == FontStyle::Bold ? "|b|" : "|r|";
    const int size = FontCache::PixelSize(font);
    // The raw bytes may include zeros, which std::string holds. These fields have a fixed length
    // and the text comes last, so its length needs no separator.
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    key += static_cast<char>(colour.r);
    key += static_cast<char>(colour.g);
    key += static_cast<char>(colour.b);
    // A line drawn under another order of fallback faces may show other letter forms.
    const unsigned fallbacks = FontFallback::Generation();
    key.append(reinterpret_cast<const char*>(&fallbacks), sizeof fallbacks);
    key += text;
}

// The height above the baseline and below it that runs of several faces share.
std::pair<int, int> SharedExtent(const std::vector<FontCache::FaceRun>& runs) {
    // The tallest ascent and the deepest descent may come from different faces: ascent 20 of
    // height 26 and ascent 18 of height 27 give 20 and 9, a line of 29 rows, taller than either
    // face.
    int ascent = 0, descent = 0;
    for (const auto& run : runs) {
        ascent = std::max(ascent, TTF_FontAscent(run.face));
        descent = std::max(descent, TTF_FontHeight(run.face) - TTF_FontAscent(run.face));
    }
    return {ascent, descent};
}

// One surface of the runs side by side on a shared baseline; a single run is rendered as it stands.
SurfacePtr RenderRuns(const std::vector<FontCache::FaceRun>& runs, SDL_Color colour) {
    // The runs must not be empty. Each text is copied into a string because SDL_ttf needs a
    // terminating zero, which a string_view does not promise.
    if (runs.size() == 1)
        return SurfacePtr(TTF_RenderUTF8_Blended(runs[0].face, std::string(runs[0].text).c_str(), colour));
    std::vector<SurfacePtr> parts;
    int width = 0;
    for (const auto& run : runs) {
        parts.emplace_back(TTF_RenderUTF8_Blended(run.face, std::string(run.text).c_str(), colour));
        // One failed run gives up the whole line, so no text is cached with a gap in it; the parts
        // already rendered are freed with the vector.
        if (!parts.back()) return nullptr;
        width += parts.back()->w;
    }
    const auto [ascent, descent] = SharedExtent(runs);
    // SDL hands out the new surface zeroed, so the rows a shorter face does not cover stay
    // transparent.
    SurfacePtr line(SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!line) return nullptr;
    int x = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Copied, not blended: the parts do not overlap and keep their own coverage.
        SDL_SetSurfaceBlendMode(parts[i].get(), SDL_BLENDMODE_NONE);
        // Moves the part down until its baseline meets the shared one: with a shared ascent of 20,
        // a face of ascent 18 starts at row 2.
        SDL_Rect at{x, ascent - TTF_FontAscent(runs[i].face), parts[i]->w, parts[i]->h};
        SDL_BlitSurface(parts[i].get(), nullptr, line.get(), &at);
        x += parts[i]->w;
    }
    return line;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SpriteSource* sprites, FontLibrary fonts, SDL_Surface* screen)
    : renderer_(renderer), sprites_(renderer, sprites), pictures_(renderer, screen), fonts_(std::move(fonts)) {}

PixelSize SdlRenderer::ScreenSize() const {
    PixelSize size;
    // On failure a fresh value is returned, not `size`, which SDL may have left partly written.
    if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0) return {};
    return size;
}

Image SdlRenderer::ReadPixels() const {
    Image image{ScreenSize(), {}};
    // The cast makes the product a size_t from the first factor on, so a large screen does not
    // overflow int. RGBA32 means the byte order R, G, B, A on either endianness.
    image.rgba.resize(static_cast<std::size_t>(image.size.width) * image.size.height * 4);
    // An output without pixels takes the error path too, before SDL is handed an empty buffer.
    if (image.rgba.empty() || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                                                   image.size.width * 4) != 0) {
        Log::Error(std::string("Renderer: cannot read pixels: ") + SDL_GetError());
        return {};
    }
    return image;
}

// An opaque colour gives the same result with or without blending, so it is written straight over
// the target without reading it.
void SdlRenderer::SetDrawColor(Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void SdlRenderer::DoClear(Color color) {
    // SDL_RenderClear ignores the clip rectangle, as Clear promises.
    SetDrawColor(color);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::DoFillRect(const Rect& rect, Color color) {
    const SDL_FRect r = ToSdl(rect);
    const SDL_Color c = ToSdl(color);
    // Where and how large SDL fills: it drops the fractions of the rectangle.
    const SDL_Rect whole{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
    // Opaque and fully transparent fills skip the shortcut, and with it the flush of queued
    // drawing that DirectScreen performs to keep the drawing order. If BlendFill returns false,
    // the ordinary fill below does the work.
    if (c.a != 255 && c.a != 0 && whole.w > 0 && whole.h > 0) {
        if (SDL_Surface* screen = pictures_.DirectScreen(); screen && BlendFill(*screen, whole, c)) return;
    }
    SetDrawColor(color);
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::DoDrawRect(const Rect& rect, Color color, float width) {
    // Once two opposite bands would meet, the outline is a solid rectangle. At height 10 a width
    // of 5 fills it, while a width of 4 leaves side bands 2 high.
    if (width * 2.0f >= rect.width || width * 2.0f >= rect.height) {
        DoFillRect(rect, color);
        return;
    }
    // Four bands that do not overlap, so a translucent outline has even corners.
    const float inner = rect.height - 2.0f * width;
    const SDL_FRect bands[] = {
        {rect.x, rect.y, rect.width, width},
        {rect.x, rect.YMax() - width, rect.width, width},
        {rect.x, rect.y + width, width, inner},
        {rect.XMax() - width, rect.y + width, width, inner},
    };
    SetDrawColor(color);
    SDL_RenderFillRectsF(renderer_, bands, 4);
}

void SdlRenderer::DoDrawLine(Vector2 from, Vector2 to, Color color, float width) {
    Line(renderer_, from, to, ToSdl(color), width);
}

void SdlRenderer::DoFillPolygon(std::span<const Vector2> points, Color color) {
    std::vector<Sint16> xs, ys;
    SplitCoordinates(points, xs, ys);
    const SDL_Color c = ToSdl(color);
    filledPolygonRGBA(renderer_, xs.data(), ys.data(), static_cast<int>(points.size()), c.r, c.g, c.b, c.a);
}

// A thin outline goes to SDL2_gfx as one polygon; a thicker one is drawn edge by edge, as the
// polygon call takes no width.
void SdlRenderer::DoDrawPolygon(std::span<const Vector2> points, Color color, float width) {
    const SDL_Color c = ToSdl(color);
    if (width < ThinLine) {
        std::vector<Sint16> xs, ys;
        SplitCoordinates(points, xs, ys);
        aapolygonRGBA(renderer_, xs.data(), ys.data(), static_cast<int>(points.size()), c.r, c.g, c.b, c.a);
        return;
    }
    // The modulo joins the last point to the first. With no points the loop does not run, so it
    // never divides by zero.
    for (std::size_t i = 0; i < points.size(); ++i) Line(renderer_, points[i], points[(i + 1) % points.size()], c, width);
}

void SdlRenderer::DoDrawSprite(std::string_view name, const Rect& destination, Color tint) {
    SDL_Texture* texture = sprites_.Get(name);
    if (!texture) {
        DrawMissingSprite(destination);
        return;
    }
    const SDL_FRect target = ToSdl(destination);
    const SDL_Color c = ToSdl(tint);
    // Where and how large SDL copies to: it drops the fractions of a destination rectangle.
    const PixelSize shown{static_cast<int>(target.w), static_cast<int>(target.h)};
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // A sprite shown at its own size needs no resampling, so a picture would gain nothing.
    // Otherwise Stretched returns null on the first request, and the plain copy below draws the
    // sprite meanwhile.
    if (shown.width != width || shown.height != height) {
        if (const ShownPictures::Picture* picture = pictures_.Stretched(name, texture, shown, c)) {
            // The corner is truncated just as the size is, so the sprite does not shift when the
            // picture replaces the plain copy.
            pictures_.Show(*picture, {static_cast<int>(target.x), static_cast<int>(target.y)}, c.a);
            return;
        }
    }
    // Set before every plain copy, because the texture keeps the tint of whichever draw used it
    // last.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

void SdlRenderer::DoDrawSpriteMesh(std::string_view name, std::span<const SpriteVertex> triangles, Color tint,
                                   SpriteShading shading) {
    SDL_Texture* texture = sprites_.Get(name, shading);
    // A missing sprite shows as flat magenta, as DrawSprite's placeholder does.
    const SDL_Color c = texture ? ToSdl(tint) : SDL_Color{255, 0, 255, 255};
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(triangles.size());
    for (const SpriteVertex& v : triangles) vertices.push_back({{v.position.x, v.position.y}, c, {v.uv.x, v.uv.y}});
    if (texture) {
        SDL_Point corner;
        // `corner` is meaningful only when a picture comes back; on null the vertices are drawn at
        // their screen positions.
        if (const ShownPictures::Picture* picture = pictures_.Mesh(name, shading, texture, vertices, c, corner)) {
            pictures_.Show(*picture, corner, c.a);
            return;
        }
        // The tint goes with the vertices; a modulation left by DrawSprite must not apply twice.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    // Without an index list each three consecutive vertices make a triangle. A null texture leaves
    // just the vertex colour, which gives the magenta placeholder.
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

std::optional<PixelSize> SdlRenderer::DoSpriteSize(std::string_view name) {
    SDL_Texture* texture = sprites_.Get(name);
    PixelSize size;
    // A missing sprite and a failed query both give nullopt, so a caller cannot mistake either for
    // a sprite of size zero.
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &size.width, &size.height) != 0) return std::nullopt;
    return size;
}

void SdlRenderer::DrawMissingSprite(const Rect& destination) {
    // Loud magenta with a cross: impossible to mistake for art.
    const Color magenta{1.0f, 0.0f, 1.0f, 1.0f};
    const Color black = Color::Black();
    // The fill must come first, or it would cover the cross.
    DoFillRect(destination, magenta);
    DoDrawLine({destination.x, destination.y}, {destination.XMax(), destination.YMax()}, black, 1.0f);
    DoDrawLine({destination.XMax(), destination.y}, {destination.x, destination.YMax()}, black, 1.0f);
}

// Returns a texture held by lines_, or null when there is nothing to draw. The colour's alpha
// plays no part here; DoDrawText applies it.
const TextTexture* SdlRenderer::LineTexture(std::string_view text, const Font& font, SDL_Color colour) {
    LineKey(lineKey_, text, font, colour);
    const std::string& key = lineKey_;
    if (const TextTexture* cached = lines_.Find(key)) return cached;
    if (failedLines_.contains(key)) return nullptr;
    const auto runs = fonts_.Runs(text, font);
    // Text without runs is not recorded as failed, so the next call asks the fonts again.
    if (runs.empty()) return nullptr;

    const std::string line(text);
    // Rendered opaque, since the texture is shared by draws of any alpha and a baked-in alpha
    // would apply twice.
    SurfacePtr surface(RenderRuns(runs, SDL_Color{colour.r, colour.g, colour.b, 255}));
    // A null surface yields a null texture, so the single check below catches a failure of either
    // step.
    TexturePtr texture(surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr);
    if (!texture) {
        Log::Error("Renderer: cannot draw the text \"" + line + "\": " + SDL_GetError());
        failedLines_.insert(key);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return &lines_.Store(key, {std::move(texture), {surface->w, surface->h}});
}

void SdlRenderer::DoDrawText(std::string_view text, const Font& font, Color color, Vector2 position) {
    const SDL_Color c = ToSdl(color);
    const TextTexture* line = LineTexture(text, font, c);
    if (!line) return;
    // Lines that differ only in alpha share this texture, so the value left by the previous draw
    // has to be replaced.
    SDL_SetTextureAlphaMod(line->texture.get(), c.a);
    // Whole pixels keep glyphs sharp.
    const SDL_Rect target{static_cast<int>(std::lround(position.x)), static_cast<int>(std::lround(position.y)),
                          line->size.width, line->size.height};
    SDL_RenderCopy(renderer_, line->texture.get(), nullptr, &target);
}

// Uses the same runs and shared extent as the rendering, so a line of mixed faces is measured with
// the height it is drawn at.
Vector2 SdlRenderer::DoMeasureText(std::string_view text, const Font& font) {
    const auto runs = fonts_.Runs(text, font);
    if (runs.empty()) return {};
    int width = 0, height = 0;
    for (const auto& run : runs) {
        int runWidth = 0;
        // Each run overwrites `height`, which is right for a single run; several runs replace it
        // with the shared extent afterwards.
        if (TTF_SizeUTF8(run.face, std::string(run.text).c_str(), &runWidth, &height) != 0) return {};
        width += runWidth;
    }
    if (runs.size() > 1) {
        const auto [ascent, descent] = SharedExtent(runs);
        height = ascent + descent;
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer::DoSetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::lround(clip->x)), y0 = static_cast<int>(std::lround(clip->y));
    const int x1 = static_cast<int>(std::lround(clip->XMax())), y1 = static_cast<int>(std::lround(clip->YMax()));
    // The edges are rounded, not the width, so neighbouring clips meet without a gap: x from 10.4
    // to 30.8 becomes 10 to 31, and a clip starting at 30.8 begins at 31. An empty or inverted
    // clip still becomes one pixel, never a zero or negative size.
    const SDL_Rect r{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine
