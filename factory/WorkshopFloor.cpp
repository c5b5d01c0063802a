/*
 * Lays out a workshop's floor and two back walls as sprites under one root object. Grid points
 * pass through the isoWorld projection and are shifted so that the middle of tile (0, 0) lands on
 * FIGURE_ZERO_TILE. Sprite sizes are derived from the same projection, so positions and sizes keep
 * to one scale. The wall pieces are filed with the WorkshopAnimator on the root in four groups, by
 * side and by whether they end a wall.
 */
#include "factory/WorkshopFloor.h"

#include <string>

#include "core/Singleton.h"
#include "engine/look/IsoArt.h"
#include "engine/look/SpriteName.h"
#include "engine/look/Tone.h"
#include "engine/object/Transform.h"
#include "engine/scene/SpriteRenderer.h"
#include "factory/WorkshopAnimator.h"

namespace {

using engine::IsoArt;
using engine::WallSide;

constexpr engine::Color FloorLight{0.80f, 0.63f, 0.43f, 1.0f};
constexpr engine::Color FloorDark{0.74f, 0.57f, 0.38f, 1.0f};
// The walls of a blue workshop, which has no atlas of its own.
constexpr engine::Color BlueWall{0.40f, 0.58f, 0.82f, 1.0f};
constexpr float WallEndShade = 0.8f;

// The pivot names the point of the picture that lands on pos: the middle for a floor tile, a lower
// corner for a wall piece. Size comes from the pixel size through ArtToWorld, so callers think
// only in art pixels.
engine::SpriteRenderer& Place(engine::GameObject& root, const char* name, std::string sprite, engine::PixelSize pixels,
                              engine::Vector2 pivot, engine::Vector3 pos, int order) {
    engine::GameObject& object = engine::GameObject::Create(name, &root);
    object.GetTransform().SetPosition(pos);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSize(WorkshopFloor::ArtToWorld(pixels));
    renderer.SetPivot(pivot);
    renderer.SetSortOrder(order);
    return renderer;
}

}  // namespace

// Width and height are scaled separately, which lets 2:1 art fit a projection of another ratio. A
// picture of TileWidth by TileHeight pixels comes out as exactly one projected tile, and one half
// as wide as half a tile.
engine::Vector2 WorkshopFloor::ArtToWorld(engine::PixelSize pixels) {
    const IsoWorld& world = Singleton::Instance().isoWorld;
    // A tile's diamond is iso(1, 0) - iso(0, 1) wide and iso(1, 1) high.
    const engine::Vector3 right = world.ToScreenFromIso(1.0f, 0.0f, 0.0f);
    // Doubling relies on the x and y axes being mirror images on screen: a step along either rises
    // equally and moves sideways by opposite amounts.
    const float tileWidth = 2.0f * right.x;
    const float tileHeight = 2.0f * right.y;
    return {static_cast<float>(pixels.width) * tileWidth / IsoArt::TileWidth,
            static_cast<float>(pixels.height) * tileHeight / IsoArt::TileHeight};
}

// The figures' zero is grid point (0.5, 0.5), so its projection is taken off again. CornerPos(0.5,
// 0.5) therefore gives back FIGURE_ZERO_TILE, and figures and floor stay aligned.
engine::Vector3 WorkshopFloor::Origin() {
    const engine::Vector3 half = Singleton::Instance().isoWorld.ToScreenFromIso(0.5f, 0.5f, 0.0f);
    return {FIGURE_ZERO_TILE.x - half.x, FIGURE_ZERO_TILE.y - half.y, FIGURE_ZERO_TILE.z};
}

// Fractions are allowed: Build passes x + 0.5 and y + 0.5 to get the middle of a tile.
engine::Vector3 WorkshopFloor::CornerPos(float x, float y) {
    const engine::Vector3 iso = Singleton::Instance().isoWorld.ToScreenFromIso(x, y, 0.0f);
    const engine::Vector3 origin = Origin();
    return {origin.x + iso.x, origin.y + iso.y, origin.z};
}

// Each call creates a new root and leaves an earlier one in place. The returned animator is a
// component of that root.
WorkshopAnimator& WorkshopFloor::Build(std::int32_t lenX, std::int32_t lenY) {
    engine::GameObject& root = engine::GameObject::Create("WorkshopFloor");
    const std::string light = engine::SpriteName::IsoTile(FloorLight);
    const std::string dark = engine::SpriteName::IsoTile(FloorDark);
    const engine::PixelSize tile{IsoArt::TileWidth, IsoArt::TileHeight};
    // The parity of x + y makes a chequered floor: (0, 0) and (1, 1) are light, (1, 0) and (0, 1)
    // dark.
    for (std::int32_t x = 0; x < lenX; ++x)
        for (std::int32_t y = 0; y < lenY; ++y)
            Place(root, "Tile", (x + y) % 2 == 0 ? light : dark, tile, {0.5f, 0.5f},
                  CornerPos(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), FLOOR_ORDER);

    // Added before the walls, because the loops below file their pieces in its lists.
    auto& animator = root.AddComponent<WorkshopAnimator>();
    // One grid step along an edge spans half a tile's width and climbs half its height, so a panel
    // is that wide and has that climb added to the wall's own height.
    const engine::PixelSize panel{IsoArt::TileWidth / 2, IsoArt::TileHeight / 2 + IsoArt::WallHeight};
    const engine::Color end = engine::Tone::Scaled(BlueWall, WallEndShade);
    // The left back wall stands on row lenY, its lowest point at each piece's left; the right one on column lenX.
    for (std::int32_t x = 0; x < lenX; ++x) {
        // For lenX = 25 the pieces 0 and 24 are ends and the 23 between are not; with a length of
        // 1 the single piece counts as an end.
        const bool isEnd = x == 0 || x == lenX - 1;
        auto& piece = Place(root, "WallLeft", engine::SpriteName::IsoWall(isEnd ? end : BlueWall, WallSide::Left),
                            panel, {0.0f, 0.0f}, CornerPos(static_cast<float>(x), static_cast<float>(lenY)),
                            WALL_ORDER);
        (isEnd ? animator.workshopWallSR3 : animator.workshopWallSR1).emplace_back(piece);
    }
    // Steps in y run leftwards on screen, so these pieces are anchored at their right edge and
    // reach left to the next corner.
    for (std::int32_t y = 0; y < lenY; ++y) {
        const bool isEnd = y == 0 || y == lenY - 1;
        auto& piece = Place(root, "WallRight", engine::SpriteName::IsoWall(isEnd ? end : BlueWall, WallSide::Right),
                            panel, {1.0f, 0.0f}, CornerPos(static_cast<float>(lenX), static_cast<float>(y)),
                            WALL_ORDER);
        (isEnd ? animator.workshopWallSR4 : animator.workshopWallSR2).emplace_back(piece);
    }
    return animator;
}
