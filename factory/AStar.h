#pragma once
// The search between the grid's start and end nodes over the four side neighbours. Ties go to the node that entered
// the open list first, and neighbours are visited x ascending, then y ascending.
#include <cstdint>
#include <vector>

#include "factory/Grid.h"

class AStar {
public:
    static constexpr std::int32_t maxLoopNum = 100000;

    // True when a route was found; the grid needs its start and end nodes set.
    bool FindPath(Grid& grid);
    // The last route, end first.
    const std::vector<IsoNode*>& GetPath() const { return path; }
    // The open nodes followed by the closed ones.
    std::vector<IsoNode*> Visited() const;

    float straightCost = 1.0f;
    // Only a diagonal move would use it, and the search never makes one.
    float diagCost = 5.656854f;

private:
    bool Search();
    void BuildPath();
    float Euclidian(const IsoNode& node) const;

    std::vector<IsoNode*> open;
    std::vector<IsoNode*> closed;
    Grid* grid = nullptr;
    IsoNode* startNode = nullptr;
    IsoNode* endNode = nullptr;
    std::vector<IsoNode*> path;
};
