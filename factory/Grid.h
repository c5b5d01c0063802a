#pragma once
// The search grid of one path request: every tile's node, all walkable until the map blocks some.
#include <cstdint>
#include <vector>

#include "factory/IsoNode.h"

class Grid {
public:
    // Sizes below 1 or above MAX_SIDE are refused (logged) and give a grid of one tile.
    Grid(std::int32_t numCols, std::int32_t numRows);
    // The nodes point at each other, so a grid moves but is never copied.
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;
    Grid(Grid&&) = default;
    Grid& operator=(Grid&&) = default;

    static constexpr std::int32_t MAX_SIDE = 1000;

    bool Contains(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < numCols && y < numRows; }
    // Throws std::out_of_range for a tile outside the grid.
    IsoNode& GetNode(std::int32_t x, std::int32_t y);
    void SetStartNode(std::int32_t x, std::int32_t y) { startNode = &GetNode(x, y); }
    void SetEndNode(std::int32_t x, std::int32_t y) { endNode = &GetNode(x, y); }
    void SetWalkable(std::int32_t x, std::int32_t y, bool value) { GetNode(x, y).walkable = value; }
    IsoNode* GetStartNode() const { return startNode; }
    IsoNode* GetEndNode() const { return endNode; }
    std::int32_t GetNumCols() const { return numCols; }
    std::int32_t GetNumRows() const { return numRows; }

private:
    IsoNode* startNode = nullptr;
    IsoNode* endNode = nullptr;
    std::int32_t numCols = 1;
    std::int32_t numRows = 1;
    // Indexed [x * numRows + y].
    std::vector<IsoNode> nodes;
};
