/*
 * Turns a level's text into a summary record. ReadLvl loads the text by number and passes it to
 * Construct, which matches each line by its keyword and stops once all four kinds have been seen.
 * The meaning of the collect items depends on the target, so the MODE line must come before them.
 * A failed load gives no record, while a failed parse keeps what was read up to then.
 */
#include "match3/board/Match3LvlInfo.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/utils/DebugQuor.h"
#include "match3/board/LevelFileText.h"

namespace {

// With the space included, a longer word that merely begins with the keyword does not match.
std::string WithSpace(std::string_view keyword) {
    return std::string(keyword) + std::string(Match3LvlInfo::SPACE_STR);
}

}  // namespace

std::optional<Match3LvlInfo> Match3LvlInfo::ReadLvl(std::int32_t num) {
    std::optional<std::string> text;
    try {
        text = LevelFileText::Load(num);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Match3LvlInfo.ReadLvl() | {0}{1}: {2}", LVL_RESOURCE_PATH, num, error.what()));
        return std::nullopt;
    }
    if (!text || text->empty()) return std::nullopt;
    return Construct(*text, num);
}

Match3LvlInfo Match3LvlInfo::Construct(std::string_view mapText, std::int32_t lvlNum) {
    Match3LvlInfo info;
    info.SetLvlNum(lvlNum);
    const std::string countPrefix = WithSpace(COLLECT_COUNT_STR);
    const std::string itemsPrefix = WithSpace(COLLECT_ITEMS_STR);
    bool modeSeen = false, limitSeen = false, countSeen = false, itemsSeen = false;
    try {
        for (const LevelFileText::Line& line : LevelFileText::Lines(mapText)) {
            const std::string_view s = line.text;
            if (s.starts_with(MODE_STR)) {
                info.SetTarget(static_cast<Match3Target>(LevelFileText::ParseInt(s.substr(MODE_STR.size()))));
                modeSeen = true;
            } else if (s.starts_with(LIMIT_STR)) {
                const auto values = LevelFileText::Values(s.substr(LIMIT_STR.size()));
                // A line with one value sets the type, then the checked access to the second
                // throws: the limit stays as it was and reading ends.
                info.SetLimitType(static_cast<Match3LimitType>(values.at(0)));
                info.SetLimit(values.at(1));
                limitSeen = true;
            } else if (s.starts_with(countPrefix)) {
                const auto values = LevelFileText::Values(s.substr(countPrefix.size()));
                info.SetCollectCount1(values.at(0));
                // The second count is optional and stays 0 when absent.
                if (values.size() > 1) info.SetCollectCount2(values[1]);
                countSeen = true;
            } else if (s.starts_with(itemsPrefix)) {
                const auto values = LevelFileText::Values(s.substr(itemsPrefix.size()));
                // At most two values are used, and for targets other than COLLECT and INGREDIENT
                // they are dropped.
                for (std::size_t j = 0; j < values.size() && j < 2; ++j) {
                    if (info.Target() == Match3Target::COLLECT) {
                        const auto item = static_cast<CollectItems>(values[j]);
                        j == 0 ? info.SetCollectItem1(item) : info.SetCollectItem2(item);
                    } else if (info.Target() == Match3Target::INGREDIENT) {
                        const auto ingredient = static_cast<Ingredients>(values[j]);
                        j == 0 ? info.SetIngrTarget1(ingredient) : info.SetIngrTarget2(ingredient);
                    }
                }
                itemsSeen = true;
            }
            // The rest of the text, such as the cell rows, need not be read for a summary.
            if (modeSeen && limitSeen && countSeen && itemsSeen) break;
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Match3LevelInfo.Construct() {0}", error.what()));
    }
    return info;
}
