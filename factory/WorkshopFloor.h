#pragma once
// The shown workshop's floor and back walls as scene sprites in the isometric projection of IsoWorld: the wooden
// tiles of the 25 x 20 map, the left and right back walls in pieces that
// WorkshopAnimator paints in the workshop's colour, and the conversion of the procedural art (drawn 2:1) onto that
// projection.
#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/render/Image.h"

class WorkshopAnimator;

class WorkshopFloor {
public:
    // Where a staff figure on tile (0, 0) stands: the middle of that tile.
    static constexpr engine::Vector3 FIGURE_ZERO_TILE{0.0f, -3.42f, 0.0f};
    // Drawn below everything that stands on the floor.
    static constexpr int FLOOR_ORDER = -2;
    static constexpr int WALL_ORDER = -1;

    // World units of a picture of the procedural art, stretched so that its tile diamond is the projection's.
    static engine::Vector2 ArtToWorld(engine::PixelSize pixels);
    // The scene point of grid corner (0, 0): half a tile before the figures' zero.
    static engine::Vector3 Origin();
    // The scene point of a grid corner.
    static engine::Vector3 CornerPos(float x, float y);

    // The floor tiles and the wall pieces under one root, with the animator that paints the walls.
    static WorkshopAnimator& Build(std::int32_t lenX, std::int32_t lenY);
};
