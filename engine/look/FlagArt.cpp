#include "engine/look/FlagArt.h"

#include <array>

#include "engine/look/Raster.h"

namespace engine {
namespace {

constexpr int Layouts = 8;
constexpr int PaletteSize = 7;
constexpr std::array<Color, PaletteSize> Palette{{
    {0.80f, 0.13f, 0.16f, 1.0f},  // red
    {0.97f, 0.97f, 0.95f, 1.0f},  // white
    {0.10f, 0.25f, 0.62f, 1.0f},  // blue
    {0.05f, 0.55f, 0.30f, 1.0f},  // green
    {0.99f, 0.80f, 0.10f, 1.0f},  // yellow
    {0.12f, 0.12f, 0.12f, 1.0f},  // black
    {0.40f, 0.75f, 0.93f, 1.0f},  // sky
}};

constexpr float W = static_cast<float>(FlagArt::Width);
constexpr float H = static_cast<float>(FlagArt::Height);

Shape Box(float x, float y, float w, float h) { return Shape::Box({x, y, w, h}); }

void Paint(Raster& canvas, int layout, Color a, Color b, Color c) {
    switch (layout) {
        case 0:  // three bands across
            canvas.Fill(Box(0, 0, W, H / 3), a);
            canvas.Fill(Box(0, H / 3, W, H / 3), b);
            canvas.Fill(Box(0, 2 * H / 3, W, H / 3), c);
            break;
        case 1:  // three bands down
            canvas.Fill(Box(0, 0, W / 3, H), a);
            canvas.Fill(Box(W / 3, 0, W / 3, H), b);
            canvas.Fill(Box(2 * W / 3, 0, W / 3, H), c);
            break;
        case 2:  // two bands and a disc
            canvas.Fill(Box(0, 0, W, H / 2), a);
            canvas.Fill(Box(0, H / 2, W, H / 2), b);
            canvas.Fill(Shape::Circle({W / 2, H / 2}, H * 0.28f), c);
            break;
        case 3:  // a cross towards the hoist, edged
            canvas.Fill(Box(0, 0, W, H), a);
            canvas.Fill(Box(0, H * 0.38f, W, H * 0.24f), b);
            canvas.Fill(Box(W * 0.28f, 0, H * 0.24f, H), b);
            canvas.Fill(Box(0, H * 0.45f, W, H * 0.1f), c);
            canvas.Fill(Box(W * 0.28f + H * 0.07f, 0, H * 0.1f, H), c);
            break;
        case 4:  // split on the diagonal with a band along it
            canvas.Fill(Box(0, 0, W, H), b);
            canvas.Fill(Shape::Polygon({{0, 0}, {W, 0}, {0, H}}), a);
            canvas.Fill(Shape::Segment({0, H}, {W, 0}, H * 0.18f), c);
            break;
        case 5:  // a canton over a field with a foot stripe
            canvas.Fill(Box(0, 0, W, H), a);
            canvas.Fill(Box(0, H * 0.78f, W, H * 0.22f), c);
            canvas.Fill(Box(0, 0, W * 0.45f, H * 0.5f), b);
            break;
        case 6:  // a triangle at the hoist over two bands
            canvas.Fill(Box(0, 0, W, H / 2), a);
            canvas.Fill(Box(0, H / 2, W, H / 2), b);
            canvas.Fill(Shape::Polygon({{0, 0}, {W * 0.42f, H / 2}, {0, H}}), c);
            break;
        default:  // a diamond with a dot
            canvas.Fill(Box(0, 0, W, H), a);
            canvas.Fill(Shape::Polygon({{W / 2, H * 0.08f}, {W * 0.9f, H / 2}, {W / 2, H * 0.92f}, {W * 0.1f, H / 2}}),
                        b);
            canvas.Fill(Shape::Circle({W / 2, H / 2}, H * 0.14f), c);
            break;
    }
}

}  // namespace

std::optional<Image> FlagArt::Flag(int design) {
    if (design < 1 || design > Designs) return std::nullopt;
    // Each (layout, k) pair is one design, and k gives three different colours one to one.
    const int index = design - 1;
    const int layout = index % Layouts;
    const int k = index / Layouts;
    const int first = k % PaletteSize;
    const int second = (first + 1 + k / PaletteSize) % PaletteSize;
    const int third = (first + 5) % PaletteSize;
    Raster canvas({Width, Height});
    Paint(canvas, layout, Palette[first], Palette[second], Palette[third]);
    return canvas.ToImage();
}

}  // namespace engine
