#pragma once
// One row of the match-3 level list: the summaries of six levels in a row.
#include <cstdint>
#include <memory>
#include <string_view>

#include "factory/ItemLineDescription.h"
#include "match3/board/Match3LvlInfo.h"

inline constexpr std::int32_t Match3LvlsInLine = 6;

class Match3LvlListItemDescription final : public ItemLineDescription<Match3LvlInfo, Match3LvlsInLine> {
public:
    static constexpr std::string_view ITEM_NAME = "Match3LvlListItem_";
    static constexpr std::int32_t LVLS_IN_LINE = Match3LvlsInLine;

    explicit Match3LvlListItemDescription(std::int32_t lineNum) : ItemLineDescription(ITEM_NAME, lineNum) {}

    // Ignored outside slots 0 to 5.
    void SetMatch3LvlInfo(std::int32_t num, std::shared_ptr<Match3LvlInfo> value) { Set(num, std::move(value)); }
    // nullptr for an empty slot or one outside the row.
    std::shared_ptr<Match3LvlInfo> GetMatch3LvlInfo(std::int32_t num) const { return Get(num); }

    // The match-3 row tile.
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;
};
