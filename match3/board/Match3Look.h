#pragma once
// The board's pictures on its objects: a sprite of engine/look's match-3 art in the drawing order of the board
// (cells, blocks, pieces, obstacles, then debris and effects).
#include <string>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SpriteRenderer.h"

namespace Match3Look {

constexpr int CELL_ORDER = 0;
constexpr int BLOCK_ORDER = 1;
constexpr int ITEM_ORDER = 2;
constexpr int OBSTACLE_ORDER = 3;
constexpr int EFFECT_ORDER = 4;

// The object's sprite renderer, made when it has none.
engine::SpriteRenderer& Show(engine::GameObject& object, std::string sprite, engine::Vector2 size, int order);

}  // namespace Match3Look
