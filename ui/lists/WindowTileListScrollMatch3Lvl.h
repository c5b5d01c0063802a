#pragma once
// The match-3 level list: 17 rows of six levels, filled by the level list window from the level summaries.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "match3/meta/Match3LvlListItemDescription.h"
#include "ui/lists/WindowTileListScroll.h"

class WindowTileListScrollMatch3Lvl final : public WindowTileListScroll {
public:
    static constexpr std::int32_t LINE_COUNT = 17;

    // Row n holds levels 6 (n - 1) + 1 to 6 n; a level without a summary leaves its slot empty.
    static std::vector<std::shared_ptr<Match3LvlListItemDescription>> Lines(
        const std::function<const Match3LvlInfo*(std::int32_t)>& lvlInfo);
    // The row of the first level without stars: the levels with stars over six.
    static std::int32_t CurrentLine();
};
