/*
 * Finds a cheapest-first route over a grid by keeping an open list of tiles to try and a closed
 * list of tiles already expanded. FindPath resets the lists and scores the start tile, Search
 * expands tiles until the end tile is taken, and BuildPath then follows the parent links back from
 * the end. The lists hold pointers to the grid's own nodes, and scores and parents are written
 * into those nodes, so the grid must outlive the use of the results.
 */
#include "factory/AStar.h"

#include <algorithm>
#include <cmath>

#include "core/utils/DebugQuor.h"

namespace {

bool Holds(const std::vector<IsoNode*>& list, const IsoNode* node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}

}  // namespace

bool AStar::FindPath(Grid& searchGrid) {
    grid = &searchGrid;
    open.clear();
    closed.clear();
    path.clear();
    startNode = grid->GetStartNode();
    endNode = grid->GetEndNode();
    if (!startNode || !endNode) {
        DebugQuor::LogError("AStar | the grid has no start or end node");
        return false;
    }
    startNode->g = 0.0f;
    startNode->h = Euclidian(*startNode);
    startNode->f = startNode->g + startNode->h;
    return Search();
}

bool AStar::Search() {
    IsoNode* node = startNode;
    // The search ends when the end tile is taken from the open list, not when it is first seen.
    // With start and end on one tile the loop is skipped and the route is that single tile.
    for (std::int32_t loop = 0; node != endNode; ++loop) {
        if (loop >= maxLoopNum) {
            DebugQuor::LogError("AStar | the search reached its step limit");
            return false;
        }
        const auto startX = std::max(0, node->x - 1);
        const auto endX = std::min(grid->GetNumCols() - 1, node->x + 1);
        const auto startY = std::max(0, node->y - 1);
        const auto endY = std::min(grid->GetNumRows() - 1, node->y + 1);
        for (auto x = startX; x <= endX; ++x)
            for (auto y = startY; y <= endY; ++y) {
                auto& test = grid->GetNode(x, y);
                // From (3,3), (4,4) differs in both coordinates and is skipped, while (4,3) stays.
                // Only neighbours are tested, so the start tile itself need not be walkable.
                if (&test == node || (x != node->x && y != node->y) || !test.walkable) continue;
                const float g = node->g + straightCost * test.costMultiplier;
                const float h = Euclidian(test);
                const float f = g + h;
                if (Holds(open, &test) || Holds(closed, &test)) {
                    if (test.f > f) {
                        test.f = f;
                        test.g = g;
                        test.h = h;
                        test.parent = node;
                    }
                } else {
                    // A tile in neither list may still carry numbers from an earlier search, so
                    // they are overwritten without a comparison.
                    test.f = f;
                    test.g = g;
                    test.h = h;
                    test.parent = node;
                    open.push_back(&test);
                }
            }
        closed.push_back(node);
        if (open.empty()) {
            DebugQuor::Log("no path found");
            return false;
        }
        auto best = open.begin();
        for (auto it = open.begin(); it != open.end(); ++it)
            if ((*it)->f < (*best)->f) best = it;
        node = *best;
        // Erasing keeps the order of the remaining tiles, which the tie rule depends on; swapping
        // in the last element would break it.
        open.erase(best);
    }
    BuildPath();
    return true;
}

void AStar::BuildPath() {
    path.clear();
    IsoNode* node = endNode;
    path.push_back(node);
    // A route holds each tile once, so it is never longer than the grid.
    const auto limit = static_cast<std::size_t>(grid->GetNumCols()) * static_cast<std::size_t>(grid->GetNumRows());
    // The start test comes first because the start tile's parent is not cleared and may be left
    // from an earlier search.
    while (node != startNode && node->parent && path.size() <= limit) {
        node = node->parent;
        path.push_back(node);
    }
}

// Scaled by straightCost to share the unit of g: offsets 3 and 4 give 5 at a cost of 1.
float AStar::Euclidian(const IsoNode& node) const {
    const auto dx = static_cast<float>(node.x - endNode->x);
    const auto dy = static_cast<float>(node.y - endNode->y);
    return std::sqrt(dx * dx + dy * dy) * straightCost;
}

// After a successful search the end tile is in neither list, because it is taken from open and
// never expanded.
std::vector<IsoNode*> AStar::Visited() const {
    auto visited = open;
    visited.insert(visited.end(), closed.begin(), closed.end());
    return visited;
}
