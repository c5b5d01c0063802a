/*
 * Paints the employee figure in layers: a ground shadow, an outline pass over all body parts, the
 * same parts in their colours, and last the chest patch, hair and eyes. Coordinates are image
 * pixels on the 40 by 84 canvas, and each fill covers what lies under it.
 */
#include "engine/look/FigureArt.h"

#include <array>

#include "engine/look/Raster.h"
#include "engine/look/Tone.h"

namespace engine {
namespace {

constexpr Color Outline{0.17f, 0.15f, 0.14f, 0.9f};
constexpr Color Skin{0.95f, 0.78f, 0.63f, 1.0f};
constexpr Color Hair{0.35f, 0.23f, 0.13f, 1.0f};
constexpr Color Trousers{0.24f, 0.29f, 0.36f, 1.0f};
constexpr Color Shoes{0.17f, 0.17f, 0.17f, 1.0f};
constexpr Color Eyes{0.17f, 0.17f, 0.17f, 1.0f};
constexpr Color GroundShadow{0.0f, 0.0f, 0.0f, 0.25f};

}  // namespace

Image FigureArt::Employee(Color shirt) {
    Raster raster(Size);
    raster.Fill(Shape::Ellipse({20, 79}, {13, 4.5f}), GroundShadow, 3.0f);

    struct Part {
        Shape shape;
        Color color;
    };
    const Color sleeve = Tone::Scaled(shirt, 0.85f);
    // Drawn in this order, so later parts cover earlier ones: the shirt, from x 10 to 30, hides
    // the inner 2 pixels of both sleeves.
    const std::array<Part, 10> parts{{
        {Shape::RoundedRect({12, 54, 7, 25}, 3), Trousers},
        {Shape::RoundedRect({21, 54, 7, 25}, 3), Trousers},
        {Shape::RoundedRect({10.5f, 75, 9, 5}, 2.5f), Shoes},
        {Shape::RoundedRect({20.5f, 75, 9, 5}, 2.5f), Shoes},
        {Shape::RoundedRect({5, 33, 7, 22}, 3.5f), sleeve},
        {Shape::RoundedRect({28, 33, 7, 22}, 3.5f), sleeve},
        {Shape::Circle({8.5f, 55.5f}, 3.3f), Skin},
        {Shape::Circle({31.5f, 55.5f}, 3.3f), Skin},
        {Shape::RoundedRect({10, 30, 20, 28}, 6), shirt},
        {Shape::Circle({20, 19}, 10), Skin},
    }};
    // Every part outlined first, so the outline surrounds the whole figure and not each piece inside it.
    for (const Part& part : parts) raster.Fill(part.shape.Grown(1.5f), Outline);
    for (const Part& part : parts) raster.Fill(part.shape, part.color);

    const Color chest = Tone::Lighter(shirt, 0.18f);
    raster.Fill(Shape::RoundedRect({13, 32, 14, 8}, 4), Tone::WithAlpha(chest, 0.6f), 2.0f);
    // The box ends at y 15, so only the cap of the circle above that is hair; its radius of 10.5
    // reaches just past the head's 10.
    raster.Fill(Shape::Intersection(Shape::Circle({20, 18}, 10.5f), Shape::Box({8, 6, 24, 9})), Hair);
    raster.Fill(Shape::Circle({16.5f, 20.5f}, 1.3f), Eyes);
    raster.Fill(Shape::Circle({23.5f, 20.5f}, 1.3f), Eyes);
    return raster.ToImage();
}

}  // namespace engine
