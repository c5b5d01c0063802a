/*
 * Builds the level rows through a lookup the caller supplies, and derives the current row from the
 * saved stars.
 */
#include "ui/lists/WindowTileListScrollMatch3Lvl.h"

#include "match3/meta/Match3DataManager.h"

std::vector<std::shared_ptr<Match3LvlListItemDescription>> WindowTileListScrollMatch3Lvl::Lines(
    const std::function<const Match3LvlInfo*(std::int32_t)>& lvlInfo) {
    std::vector<std::shared_ptr<Match3LvlListItemDescription>> lines;
    for (std::int32_t line = 1; line <= LINE_COUNT; ++line) {
        auto row = ItemDescription::Create<Match3LvlListItemDescription>(line);
        for (std::int32_t slot = 0; slot < Match3LvlListItemDescription::LVLS_IN_LINE; ++slot) {
            const std::int32_t lvl = Match3LvlListItemDescription::LVLS_IN_LINE * (line - 1) + slot + 1;
            // Calling an empty function would throw, hence the test; the row gets its own copy of
            // the summary.
            if (const Match3LvlInfo* info = lvlInfo ? lvlInfo(lvl) : nullptr)
                row->SetMatch3LvlInfo(slot, std::make_shared<Match3LvlInfo>(*info));
        }
        lines.push_back(std::move(row));
    }
    return lines;
}

std::int32_t WindowTileListScrollMatch3Lvl::CurrentLine() {
    std::int32_t withStars = 0;
    for (const auto& [lvl, stars] : Match3DataManager::Instance().lvlStarsDict)
        if (stars > 0) ++withStars;
    // The result counts from 0: 13 levels with stars give 2, the third row.
    return withStars / Match3LvlListItemDescription::LVLS_IN_LINE;
}
