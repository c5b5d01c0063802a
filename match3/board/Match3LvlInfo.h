#pragma once
// A level's summary for the level list and the pre-level menus: its target, limit and collect targets, read
// without building anything. It keeps the file's limit; the loop cut is the game's.
#include <cstdint>
#include <optional>
#include <string_view>

#include "match3/board/Match3Enums.h"

class Match3LvlInfo {
public:
    static constexpr std::string_view MODE_STR = "MODE";
    static constexpr std::string_view LIMIT_STR = "LIMIT";
    static constexpr std::string_view COLLECT_COUNT_STR = "COLLECT COUNT";
    static constexpr std::string_view COLLECT_ITEMS_STR = "COLLECT ITEMS";
    static constexpr std::string_view SPACE_STR = " ";
    static constexpr std::string_view LINE_DELIMITER = "\n";
    static constexpr std::string_view BLOCKS_DELIMITER = "/";
    static constexpr std::string_view LVL_RESOURCE_PATH = "Levels/";
    static constexpr std::int32_t MAX_BLOCKS_LEN = 2;
    static constexpr std::int32_t FIRST_LVL_NUM = 1;
    static constexpr std::int32_t LAST_LVL_NUM = 102;

    // Nothing, after a log line when the file could not be read, for a missing file or an empty text.
    static std::optional<Match3LvlInfo> ReadLvl(std::int32_t num);
    // Always a record with LvlNum; a failure is logged and the record returned as far as it was filled.
    static Match3LvlInfo Construct(std::string_view mapText, std::int32_t lvlNum);

    std::int32_t LvlNum() const { return lvlNum_; }
    void SetLvlNum(std::int32_t value) { lvlNum_ = value; }
    Match3Target Target() const { return target_; }
    void SetTarget(Match3Target value) { target_ = value; }
    Match3LimitType LimitType() const { return limitType_; }
    void SetLimitType(Match3LimitType value) { limitType_ = value; }
    std::int32_t Limit() const { return limit_; }
    void SetLimit(std::int32_t value) { limit_ = value; }
    std::int32_t CollectCount1() const { return collectCount1_; }
    void SetCollectCount1(std::int32_t value) { collectCount1_ = value; }
    std::int32_t CollectCount2() const { return collectCount2_; }
    void SetCollectCount2(std::int32_t value) { collectCount2_ = value; }
    Ingredients IngrTarget1() const { return ingrTarget1_; }
    void SetIngrTarget1(Ingredients value) { ingrTarget1_ = value; }
    Ingredients IngrTarget2() const { return ingrTarget2_; }
    void SetIngrTarget2(Ingredients value) { ingrTarget2_ = value; }
    CollectItems CollectItem1() const { return collectItem1_; }
    void SetCollectItem1(CollectItems value) { collectItem1_ = value; }
    CollectItems CollectItem2() const { return collectItem2_; }
    void SetCollectItem2(CollectItems value) { collectItem2_ = value; }

private:
    std::int32_t lvlNum_ = 0;
    Match3Target target_ = Match3Target::SCORE;
    Match3LimitType limitType_ = Match3LimitType::MOVES;
    std::int32_t limit_ = 0;
    std::int32_t collectCount1_ = 0;
    std::int32_t collectCount2_ = 0;
    Ingredients ingrTarget1_ = Ingredients::None;
    Ingredients ingrTarget2_ = Ingredients::None;
    CollectItems collectItem1_ = CollectItems::None;
    CollectItems collectItem2_ = CollectItems::None;
};
