// Sprites drawn through the renderer's pictures against the same sprites copied straight by SDL: what shows on the
// screen must not change, only what it costs.
#include "engine/render/ShownPictures.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/FontCache.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteTextures.h"
#include "tests/engine/render/TestSprites.h"

namespace engine {
namespace {

constexpr PixelSize Size{160, 120};
constexpr Color Background{0.2f, 0.3f, 0.4f, 1};

// Every pixel different in colour and in alpha, so that a pixel sampled from the wrong place shows.
Image Pattern(PixelSize size) {
    Image image = Solid(size, {0, 0, 0, 0});
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * size.width + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 255 / (size.width - 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / (size.height - 1));
            p[2] = static_cast<std::uint8_t>((x + y) % 2 ? 200 : 40);
            p[3] = static_cast<std::uint8_t>(std::clamp(60 + 12 * x + 7 * y, 0, 255));
        }
    return image;
}

// Opaque inside, a translucent rim of two pixels with rounded corners: the shape of a window's panel.
Image Panel(PixelSize size) {
    Image image = Pattern(size);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const int rim = std::min({x, y, size.width - 1 - x, size.height - 1 - y});
            const bool corner = std::min(x, size.width - 1 - x) + std::min(y, size.height - 1 - y) < 3;
            image.rgba[(static_cast<std::size_t>(y) * size.width + x) * 4 + 3] =
                corner ? 0 : rim < 2 ? static_cast<std::uint8_t>(90 + 60 * rim) : 255;
        }
    return image;
}

struct Screen {
    explicit Screen(SpriteSource* sprites)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, Size.width, Size.height, 32, SpriteTextures::ScreenFormat)),
          sdl(SDL_CreateSoftwareRenderer(surface.get())),
          renderer(sdl.get(), sprites, {}, surface.get()) {
        renderer.Clear(Background);
    }
    SurfacePtr surface;
    SdlRendererPtr sdl;
    SdlRenderer renderer;
};

SDL_Color Sdl(Color c) {
    const auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The largest difference of any channel of any pixel in `area`.
int Difference(const Image& a, const Image& b, SDL_Rect area = {0, 0, Size.width, Size.height}) {
    int largest = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) {
            const Pixel p = a.At(x, y), q = b.At(x, y);
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                                std::abs(p.a - q.a)});
        }
    return largest;
}

// SDL's scale quality as textures are made: the window asks for "linear", plain software targets keep "nearest".
struct ScaleQuality {
    explicit ScaleQuality(const char* quality) { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, quality); }
    ~ScaleQuality() { SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY); }
};

class ShownPicturesTest : public ::testing::TestWithParam<const char*> {
protected:
    ShownPicturesTest() {
        sprites.images["pattern"] = Pattern({16, 12});
        sprites.images["panel"] = Panel({12, 10});
        reference.renderer.Clear(Background);
    }

    // The sprite copied by SDL itself, as the renderer did before it kept pictures.
    void ReferenceSprite(const char* sprite, const Rect& r, Color tint) {
        SDL_Texture* texture = referenceTextures.Get(sprite);
        const SDL_Color c = Sdl(tint);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        const SDL_FRect target{r.x, r.y, r.width, r.height};
        SDL_RenderCopyF(reference.sdl.get(), texture, nullptr, &target);
    }
    void ReferenceMesh(std::span<const SpriteVertex> triangles, Color tint, SpriteShading shading,
                       const char* sprite = "pattern") {
        SDL_Texture* texture = referenceTextures.Get(sprite, shading);
        std::vector<SDL_Vertex> vertices;
        for (const SpriteVertex& v : triangles)
            vertices.push_back({{v.position.x, v.position.y}, Sdl(tint), {v.uv.x, v.uv.y}});
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_RenderGeometry(reference.sdl.get(), texture, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                           0);
    }
    // A picture is painted when it is asked for a second time: the first drawing is wiped, the second is the one
    // compared.
    template <class Draw>
    void FromPicture(const Draw& draw) {
        draw();
        shown.renderer.Clear(Background);
        draw();
    }

    // Compared, then both screens cleared for the next case.
    int Compare() {
        SDL_RenderFlush(shown.sdl.get());
        SDL_RenderFlush(reference.sdl.get());
        const int difference = Difference(shown.renderer.ReadPixels(), reference.renderer.ReadPixels());
        shown.renderer.Clear(Background);
        reference.renderer.Clear(Background);
        return difference;
    }

    ScaleQuality quality{GetParam()};
    MapSprites sprites;
    Screen shown{&sprites};
    Screen reference{&sprites};
    SpriteTextures referenceTextures{reference.sdl.get(), &sprites};
};

// A quad of `r` split into two triangles, its texture coordinates covering the sprite.
std::array<SpriteVertex, 6> Quad(const Rect& r) {
    const SpriteVertex tl{{r.x, r.y}, {0, 0}}, tr{{r.XMax(), r.y}, {1, 0}}, br{{r.XMax(), r.YMax()}, {1, 1}},
        bl{{r.x, r.YMax()}, {0, 1}};
    return {tl, tr, br, tl, br, bl};
}

// Nine quads over a grid of columns `xs` and rows `ys`, the sprite's texture cut at a third of each side: a panel
// stretched by its middle.
std::vector<SpriteVertex> NineSlices(std::array<float, 4> xs, std::array<float, 4> ys) {
    const float uv[] = {0, 1.0f / 3, 2.0f / 3, 1};
    std::vector<SpriteVertex> triangles;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const SpriteVertex tl{{xs[column], ys[row]}, {uv[column], uv[row]}},
                tr{{xs[column + 1], ys[row]}, {uv[column + 1], uv[row]}},
                br{{xs[column + 1], ys[row + 1]}, {uv[column + 1], uv[row + 1]}},
                bl{{xs[column], ys[row + 1]}, {uv[column], uv[row + 1]}};
            triangles.insert(triangles.end(), {tl, tr, br, tl, br, bl});
        }
    return triangles;
}

struct SpriteCase {
    const char* what;
    const char* sprite;
    Rect destination;
    Color tint;
};

// Blending through a picture rounds once where a scaled copy rounded once too, but in another order.
constexpr int BlendRounding = 2;

TEST_P(ShownPicturesTest, StretchedSpritesShowAsSdlWouldCopyThem) {
    const SpriteCase cases[] = {
        {"enlarged", "pattern", {10, 10, 90, 70}, Color::White()},
        {"on fractions of pixels", "pattern", {20.6f, 5.3f, 61.7f, 40.2f}, Color::White()},
        {"tinted and translucent", "pattern", {5, 30, 120, 50}, Color{0.9f, 0.4f, 0.7f, 0.6f}},
        {"shrunk", "pattern", {100, 80, 9, 7}, Color::White()},
        {"hanging off the screen", "pattern", {-30, -20, 100, 80}, Color{1, 1, 1, 0.8f}},
        {"past the far corner", "pattern", {120, 90, 70, 60}, Color::White()},
        {"a panel with an opaque body", "panel", {7.5f, 9, 130, 95}, Color::White()},
        {"a panel tinted", "panel", {7, 9, 130, 95}, Color{1, 0.8f, 0.8f, 1}},
        {"a panel off the screen", "panel", {-40, 60, 130, 95}, Color::White()},
    };
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        FromPicture([&] { shown.renderer.DrawSprite(c.sprite, c.destination, c.tint); });
        ReferenceSprite(c.sprite, c.destination, c.tint);
        EXPECT_LE(Compare(), BlendRounding);
    }
}

TEST_P(ShownPicturesTest, MeshesShowAsSdlWouldRasteriseThem) {
    struct MeshCase {
        const char* what;
        Rect quad;
        Color tint;
        SpriteShading shading;
    };
    const MeshCase cases[] = {
        {"whole pixels", {12, 14, 80, 50}, Color::White(), SpriteShading::Normal},
        {"fractions of pixels", {30.4f, 40.7f, 70.3f, 33.9f}, Color{0.5f, 1, 0.8f, 0.7f}, SpriteShading::Normal},
        {"grey", {60, 10, 50, 90}, Color::White(), SpriteShading::Grayscale},
        {"past the far corner", {120.5f, 90.5f, 70, 60}, Color::White(), SpriteShading::Normal},
        {"hanging off the screen", {-15.5f, 70, 60, 80}, Color::White(), SpriteShading::Normal},
        {"a hair above the screen", {10.2f, -0.0001f, 60, 40}, Color::White(), SpriteShading::Normal},
    };
    for (const MeshCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto quad = Quad(c.quad);
        FromPicture([&] { shown.renderer.DrawSpriteMesh("pattern", quad, c.tint, c.shading); });
        ReferenceMesh(quad, c.tint, c.shading);
        EXPECT_LE(Compare(), BlendRounding);
    }
    const std::array<float, 4> grids[][2] = {
        {{10, 21, 130, 141}, {8, 19, 90, 101}},
        {{10.6f, 21.2f, 130.4f, 141}, {8.3f, 18.9f, 90.5f, 101.7f}},
        {{9.99998f, 20.99998f, 129.99998f, 141}, {7.99999f, 19.00001f, 90, 101}},
        {{-0.0001f, 22.6666f, 130, 141.6666f}, {-0.0001f, 25.9999f, 57.3333f, 79.9999f}},
    };
    for (const auto& grid : grids) {
        SCOPED_TRACE(::testing::Message() << "nine slices from " << grid[0][1] << ", " << grid[1][1]);
        const std::vector<SpriteVertex> slices = NineSlices(grid[0], grid[1]);
        FromPicture([&] { shown.renderer.DrawSpriteMesh("panel", slices, Color::White(), SpriteShading::Normal); });
        ReferenceMesh(slices, Color::White(), SpriteShading::Normal, "panel");
        EXPECT_LE(Compare(), BlendRounding);
    }
}

// Blended straight onto the screen by SDL's own rule for blended fills: the very same pixels.
TEST_P(ShownPicturesTest, TranslucentFillsShowAsSdlWouldBlendThem) {
    struct FillCase {
        const char* what;
        Rect rect;
        Color color;
    };
    const FillCase cases[] = {
        {"the whole screen dimmed", {0, 0, 160, 120}, Color{0, 0, 0, 0.5f}},
        {"on fractions of pixels", {10.7f, 20.2f, 50.6f, 30.9f}, Color{1, 0.5f, 0.2f, 0.3f}},
        {"nearly opaque", {30, 30, 40, 40}, Color{0.2f, 0.9f, 0.4f, 0.98f}},
        {"off the screen", {-20, 100, 60, 60}, Color{1, 1, 1, 0.25f}},
        {"thinner than a pixel", {50, 50, 0.6f, 30}, Color{1, 0, 0, 0.5f}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        FromPicture([&] { shown.renderer.FillRect(c.rect, c.color); });
        const SDL_Color color = Sdl(c.color);
        SDL_SetRenderDrawBlendMode(reference.sdl.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(reference.sdl.get(), color.r, color.g, color.b, color.a);
        const SDL_FRect rect{c.rect.x, c.rect.y, c.rect.width, c.rect.height};
        SDL_RenderFillRectF(reference.sdl.get(), &rect);
        EXPECT_EQ(Compare(), 0);
    }
}

// A line is rendered in its colour and blended with its alpha, where it used to be rendered white and modulated.
TEST_P(ShownPicturesTest, TextInItsColourShowsAsAModulatedWhiteLineDid) {
    FontCache fonts{FontLibrary{}};
    const Font font{.size = 24};
    TTF_Font* face = fonts.Get(font);
    ASSERT_NE(face, nullptr);
    const Color colours[] = {Color{1, 0.5f, 0.1f, 1}, Color{0.2f, 0.3f, 0.9f, 0.6f}, Color::White()};
    for (const Color colour : colours) {
        shown.renderer.DrawText("Дом 12 450", font, colour, Vector2{6, 20});
        SurfacePtr line(TTF_RenderUTF8_Blended(face, "Дом 12 450", SDL_Color{255, 255, 255, 255}));
        TexturePtr white(SDL_CreateTextureFromSurface(reference.sdl.get(), line.get()));
        const SDL_Color c = Sdl(colour);
        SDL_SetTextureBlendMode(white.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(white.get(), c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(white.get(), c.a);
        const SDL_Rect target{6, 20, line->w, line->h};
        SDL_RenderCopy(reference.sdl.get(), white.get(), nullptr, &target);
        EXPECT_LE(Compare(), BlendRounding);
    }
}

// Where SDL alone resamples from the part left visible under a clip and may so take the neighbouring texel, a
// picture shows the very pixels it shows in full: a list tile scrolling under its mask does not shimmer.
TEST_P(ShownPicturesTest, UnderAClipAPictureShowsWhatItShowsInFull) {
    const Rect clip{40, 30, 60, 50};
    FromPicture([&] {
        shown.renderer.PushClip(clip);
        shown.renderer.DrawSprite("pattern", {25, 15, 100, 80}, Color::White());
        shown.renderer.PopClip();
    });
    for (int time = 0; time < 2; ++time) {
        reference.renderer.Clear(Background);
        reference.renderer.DrawSprite("pattern", {25, 15, 100, 80}, Color::White());
    }
    Image clipped = shown.renderer.ReadPixels(), whole = reference.renderer.ReadPixels();
    EXPECT_EQ(Difference(clipped, whole, {40, 30, 60, 50}), 0);
    EXPECT_EQ(Difference(clipped, Solid(Size, {51, 77, 102, 255}), {0, 0, Size.width, 30}), 0);
}

TEST_P(ShownPicturesTest, APictureIsPaintedOnceAndTheBudgetDropsTheOldest) {
    ShownPictures pictures(shown.sdl.get(), shown.surface.get(), 100 * 100 * 4 * 4);
    ASSERT_TRUE(pictures.Usable());
    SpriteTextures textures(shown.sdl.get(), &sprites);
    SDL_Texture* sprite = textures.Get("pattern");
    const auto texture = [&](PixelSize size) {
        const ShownPictures::Picture* picture = pictures.Stretched("pattern", sprite, size, {255, 255, 255, 255});
        return picture ? picture->texture.get() : nullptr;
    };
    // Asked for once, nothing is painted: a sprite that grows every frame stays drawn as it is.
    EXPECT_EQ(texture({100, 100}), nullptr);
    SDL_Texture* first = texture({100, 100});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(texture({100, 100}), first);
    texture({100, 99});
    EXPECT_NE(texture({100, 99}), first);
    EXPECT_EQ(pictures.Count(), 2u);
    // A third does not fit beside both: the least recently shown goes.
    texture({100, 100});
    texture({50, 50});
    texture({50, 50});
    EXPECT_EQ(pictures.Count(), 2u);
    EXPECT_EQ(texture({100, 100}), first);
}

INSTANTIATE_TEST_SUITE_P(ScaleQualities, ShownPicturesTest, ::testing::Values("nearest", "linear"));

}  // namespace
}  // namespace engine
