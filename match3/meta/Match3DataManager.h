#pragma once
// The match-3 progress: stars and best score per level, the booster stock and the loop counter (how many times all
// levels were finished with three stars). It lives apart from the factory's save, Base64 of its graph in one device
// preference, written at every change, and travels in the cloud string after the factory state.
//
// What is read, from the preference or a downloaded cloud save, is bounded: the root must be this class, each map
// holds at most one entry per level or booster (more is refused whole), and entries outside their range (a level
// outside 1 to 102, stars outside 1 to 3, a negative score or stock, a loop outside 0 to 4) are dropped with a log
// line.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/save/GameDataManager.h"
#include "engine/serial/Dictionary.h"
#include "engine/serial/Table.h"
#include "match3/meta/BoostType.h"

class Match3DataManager final : public engine::serial::Saved {
public:
    static constexpr std::string_view PPREFS_NAME_KEY = "Match3DataPrefsName";
    static constexpr std::string_view SAVED_INCLUDE_MATCH3_PREFIX = GameDataManager::SAVED_INCLUDE_MATCH3_PREFIX;
    static constexpr std::string_view SAVED_INCLUDE_MATCH3_DELIMITER =
        GameDataManager::SAVED_INCLUDE_MATCH3_DELIMITER;
    static constexpr std::int32_t MAX_STARS_CNT = 3;
    static constexpr std::int32_t MAX_LOOP_CNT = 4;
    // A full record is some 3 KB of text.
    static constexpr std::size_t MAX_TEXT_BYTES = 64 * 1024;

    // The current record; the first use reads it from the preference.
    static Match3DataManager& Instance();

    // The record of `savedData`, or of the preference when that is empty; an empty record when there is none or it
    // cannot be read (logged).
    static std::shared_ptr<Match3DataManager> Load(std::string_view savedData);
    // The match-3 part of a cloud string: an empty part gives the device's record; a part that cannot be read
    // gives none (logged), so the device's record stays.
    static std::shared_ptr<Match3DataManager> LoadCloudPart(std::string_view savedData);
    // The current record as Base64; "" before the first use or on error.
    static std::string ToBase64String();
    // Writes ToBase64String() to the preference unless it is empty.
    static void Save();
    // Makes `record` current and saves it, so a restored progress outlives the next start; none is ignored.
    static void InitFromCloud(std::shared_ptr<Match3DataManager> record);
    // Reads the current record again from the preference.
    static void InitFromCloud();
    // The empty text to the preference and an empty record current (a new factory game).
    static void ClearSavedData();

    static void SetLvlStarts(std::int32_t lvlNum, std::int32_t value);
    static std::int32_t GetLvlStars(std::int32_t lvlNum, std::int32_t defaultValue);
    // Without saving.
    static void DeleteLvlStars(std::int32_t lvlNum);
    static void SetLvlScore(std::int32_t lvlNum, std::int32_t value);
    static std::int32_t GetLvlScore(std::int32_t lvlNum, std::int32_t defaultValue);

    // Sets the stock to `value`; it does not add.
    static void BuyBoost(BoostType boostType, std::int32_t value);
    // 0 for a booster never bought.
    static std::int32_t CountBoost(BoostType boostType);
    // One less of a stock that is there; nothing for a booster never bought.
    static void SpendBoost(BoostType boostType);

    // All 102 levels at three stars.
    static bool CheckIsLoopDone();
    // A done loop starts the next, up to the fourth: the stars go, scores and boosters stay.
    static void IncLoop();

    // The number of levels with stars plus 1; 0 on error.
    std::int32_t GetLastOpendLvlNum() const;
    static std::int32_t GetRewardLoopFactor();
    // A fifth more per completed loop: 0, 0.2, 0.4 ...
    static float GetLoopFactor();
    // What the loop takes from a level's limit: the whole part of the factor's share of it, at least 1 once a loop
    // is done, never negative.
    static std::int32_t GetLessLimitLoopFactor(std::int32_t limit);

    // No record, as at start-up; ResetMatch3State calls it.
    static void ResetStatics();

    engine::Dictionary<std::int32_t, std::int32_t> lvlStarsDict;
    engine::Dictionary<std::int32_t, std::int32_t> scoreDict;
    // The stocks in the wallet's digit substitution.
    engine::Dictionary<std::int32_t, std::string> boostDict;
    std::int32_t loopCounter = 0;

    static constexpr auto Fields = SAVED_TABLE(Match3DataManager, engine::serial::Saved,
        SAVED_FIELD(Match3DataManager, lvlStarsDict),
        SAVED_FIELD(Match3DataManager, scoreDict),
        SAVED_FIELD(Match3DataManager, boostDict),
        SAVED_FIELD(Match3DataManager, loopCounter));

private:
    // Throws on a text that cannot be read or breaks a structural bound; drops the entries out of range.
    static std::shared_ptr<Match3DataManager> Read(std::string_view text);
    void DropOutOfRange();

    static inline std::shared_ptr<Match3DataManager> instance_;
};
