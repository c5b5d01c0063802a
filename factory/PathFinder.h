#pragma once
// Routes for walking staff: a fresh grid per request with the machine bodies blocked, then the search.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "factory/AStar.h"
#include "factory/Grid.h"
#include "factory/WorkshopTileState.h"

class PathFinder {
public:
    PathFinder(std::int32_t lenX, std::int32_t lenY) : grid(lenX, lenY), lenX_(lenX), lenY_(lenY) {}

    // A new grid, every tile walkable but the listed ones (tiles outside the grid are skipped).
    void SetMap(const std::vector<std::shared_ptr<WorkshopTileState>>& unwalkableTiles);
    // The tiles from the truncated begin to the truncated end, both included; empty when there is no route or a
    // tile lies outside the grid.
    std::vector<engine::Vector2> GetPath(engine::Vector2 begin, engine::Vector2 end);

    // The tile a position addresses: each coordinate truncated toward zero (non-finite ones give -1).
    static std::int32_t TileOf(float coordinate);

    Grid grid;
    AStar astar;

private:
    std::int32_t lenX_;
    std::int32_t lenY_;
};
