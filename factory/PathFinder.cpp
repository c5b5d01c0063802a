/*
 * Turns positions into tiles and a search result into a walkable list. SetMap must run before
 * GetPath whenever the blocked tiles change, since the search uses the grid it left.
 */
#include "factory/PathFinder.h"

#include <fmt/format.h>

#include <cmath>

#include "core/utils/DebugQuor.h"

std::int32_t PathFinder::TileOf(float coordinate) {
    // The size check precedes the cast, as converting a float too large for the integer is
    // undefined. 3.9 gives 3, and -0.5 gives 0, not -1.
    if (!std::isfinite(coordinate) || std::fabs(coordinate) > static_cast<float>(Grid::MAX_SIDE)) return -1;
    return static_cast<std::int32_t>(std::trunc(coordinate));
}

void PathFinder::SetMap(const std::vector<std::shared_ptr<WorkshopTileState>>& unwalkableTiles) {
    // Starting from a new grid clears the tiles blocked by the previous call.
    grid = Grid(lenX_, lenY_);
    for (const auto& tile : unwalkableTiles) {
        if (!tile) continue;
        const auto x = TileOf(tile->curIsoPos.x);
        const auto y = TileOf(tile->curIsoPos.y);
        if (grid.Contains(x, y)) grid.SetWalkable(x, y, false);
    }
}

std::vector<engine::Vector2> PathFinder::GetPath(engine::Vector2 begin, engine::Vector2 end) {
    const auto startX = TileOf(begin.x);
    const auto startY = TileOf(begin.y);
    const auto endX = TileOf(end.x);
    const auto endY = TileOf(end.y);
    if (!grid.Contains(startX, startY) || !grid.Contains(endX, endY)) {
        DebugQuor::LogError(fmt::format("PathFinder | no route from ({0}, {1}) to ({2}, {3}) outside the grid",
                                        begin.x, begin.y, end.x, end.y));
        return {};
    }
    grid.SetStartNode(startX, startY);
    grid.SetEndNode(endX, endY);
    if (!astar.FindPath(grid)) return {};
    const auto& route = astar.GetPath();
    std::vector<engine::Vector2> tiles;
    tiles.reserve(route.size());
    // The search lists the route from end to start, so it is read backwards to put the begin tile
    // first.
    for (auto it = route.rbegin(); it != route.rend(); ++it)
        tiles.push_back({static_cast<float>((*it)->x), static_cast<float>((*it)->y)});
    return tiles;
}
