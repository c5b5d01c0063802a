/*
 * Lays the tiles out in one flat array, column after column, and gives each node its coordinates;
 * GetNode is the bounds-checked access that the header's setters use too.
 */
#include "factory/Grid.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/utils/DebugQuor.h"

Grid::Grid(std::int32_t cols, std::int32_t rows) {
    if (cols < 1 || rows < 1 || cols > MAX_SIDE || rows > MAX_SIDE) {
        DebugQuor::LogError(fmt::format("Grid | a grid of {0} x {1} is refused", cols, rows));
    } else {
        numCols = cols;
        numRows = rows;
    }
    nodes.resize(static_cast<std::size_t>(numCols) * static_cast<std::size_t>(numRows));
    for (std::int32_t x = 0; x < numCols; ++x)
        for (std::int32_t y = 0; y < numRows; ++y) {
            auto& node = GetNode(x, y);
            node.x = x;
            node.y = y;
        }
}

IsoNode& Grid::GetNode(std::int32_t x, std::int32_t y) {
    if (!Contains(x, y)) throw std::out_of_range(fmt::format("tile ({0}, {1}) is outside the grid", x, y));
    // With 4 rows, tile (2, 3) is at 2 * 4 + 3 = 11.
    return nodes[static_cast<std::size_t>(x) * static_cast<std::size_t>(numRows) + static_cast<std::size_t>(y)];
}
