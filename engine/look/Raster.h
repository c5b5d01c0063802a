#pragma once
// A small anti-aliased painter for sprites made in code: shapes filled in a colour or a shade, blended over what is
// already there, and alpha masks (rendered text) stamped in a colour. Kept in float so layered shading does not band.
#include <functional>
#include <vector>

#include "engine/look/Shape.h"
#include "engine/math/Color.h"
#include "engine/render/Image.h"

namespace engine {

class Raster {
public:
    // The colour at a point, for gradients and lighting.
    using Shade = std::function<Color(Vector2)>;

    // Fully transparent to begin with.
    explicit Raster(PixelSize size);

    PixelSize Size() const { return size_; }

    // `softness` is the width in pixels over which the edge fades: 1 for a crisp anti-aliased edge, more for shadows.
    void Fill(const Shape& shape, Color color, float softness = 1.0f);
    void Fill(const Shape& shape, const Shade& shade, float softness = 1.0f);
    // The mask's alpha, its top-left corner at `topLeft` (whole pixels), in `color`.
    void Stamp(const Image& mask, Vector2 topLeft, Color color);

    // Straight (not premultiplied) alpha. Fully transparent pixels take the colour of their painted neighbours, so
    // smooth scaling does not draw dark fringes around the art.
    Image ToImage() const;

private:
    void Blend(int x, int y, Color color, float coverage);

    PixelSize size_;
    std::vector<Color> pixels_;  // premultiplied by alpha
};

}  // namespace engine
