#pragma once
// The shapes an Image draws, in the unit square of its rectangle: x to the right and y down from the top-left
// corner. That is also the sprite's texture space, so a stretched sprite shows at uv = position.
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/SliceBorder.h"
#include "engine/render/SpriteVertex.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where filling starts, for each fill method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

class ImageMesh {
public:
    // The filled part of the square as a polygon that is star-shaped around its first point (a fan from it covers
    // it exactly); empty when nothing shows. `origin` is the method's origin enum as an int. Radial fills sweep
    // clockwise on screen when `clockwise`, and cover the square as a fraction of their angle (90, 180 or 360
    // degrees around the origin corner, edge middle or centre).
    static std::vector<Vector2> FillOutline(FillMethod method, int origin, bool clockwise, float amount);
    // Triangles fanned from the outline's first point, the sprite stretched over the square.
    static std::vector<SpriteVertex> Fan(std::span<const Vector2> outline);
    // Nine patches: the corners keep their size, edges stretch along, the middle both ways. `border` is in units of
    // the rectangle (`size`), `uvBorder` in fractions of the sprite. Frames wider than the rectangle shrink to fit.
    static std::vector<SpriteVertex> Sliced(Vector2 size, SliceBorder border, SliceBorder uvBorder);
};

}  // namespace engine
