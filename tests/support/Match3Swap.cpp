/*
 * Scans the board row by row from row 0, pairing each cell first with its right neighbour and then
 * with the one below. Colours are looked up as if the two pieces had changed places, so the board
 * itself is never altered. The first pair that would give a run is returned.
 */
#include "tests/support/Match3Swap.h"

#include "match3/board/LevelManager.h"

namespace joinery::testing {

std::optional<std::pair<Item*, Item*>> FirstMatchingSwap(const LevelManager& level) {
    const auto piece = [&](int col, int row) -> Item* {
        const Square* square = level.GetSquare(col, row);
        Item* item = square ? square->item.Get() : nullptr;
        return item && item->currentType == ItemsTypes::NONE ? item : nullptr;
    };
    const auto colour = [&](int col, int row) {
        const Item* item = piece(col, row);
        return item ? item->COLOR : -1;
    };
    for (int row = 0; row < level.maxRows; ++row)
        for (int col = 0; col < level.maxCols; ++col)
            for (const auto [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
                const int a = colour(col, row);
                const int b = colour(col + dc, row + dr);
                // -1 marks a cell without a plain piece; two equal colours would leave the board
                // as it is.
                if (a < 0 || b < 0 || a == b) continue;
                // The colour at a cell once the two have swapped.
                const auto after = [&](int c, int r) {
                    if (c == col && r == row) return b;
                    if (c == col + dc && r == row + dr) return a;
                    return colour(c, r);
                };
                const auto runAt = [&](int c, int r) {
                    const int k = after(c, r);
                    for (const auto [x, y] : {std::pair{1, 0}, std::pair{0, 1}})
                        for (int start = -2; start <= 0; ++start) {
                            int same = 0;
                            // The three starts cover each run through the cell: for c = 2, columns
                            // 0-2, 1-3 and 2-4. With colours 1 1 2 1, swapping columns 2 and 3
                            // makes the first window 1 1 1.
                            for (int i = start; i < start + 3; ++i) same += after(c + x * i, r + y * i) == k;
                            if (same == 3) return true;
                        }
                    return false;
                };
                // Either piece may complete the run in its new place.
                if (runAt(col, row) || runAt(col + dc, row + dr))
                    return std::pair{piece(col, row), piece(col + dc, row + dr)};
            }
    return std::nullopt;
}

}  // namespace joinery::testing
