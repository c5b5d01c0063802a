/*
 * Keeps the player's match-3 record (stars and scores per level, the booster stock and the loop
 * counter) in one shared instance that is loaded on first use. Saved text passes a length check,
 * Base64 decoding, a limited read and a range check before it becomes a record, and saving
 * serializes the whole record back to text. A cloud copy is first parsed by LoadCloudPart and then
 * installed by InitFromCloud, so a refused copy never displaces the current record.
 */
#include "match3/meta/Match3DataManager.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

#include "core/save/AbstractDataSaveManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "engine/platform/Base64.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "match3/board/Match3LvlInfo.h"

namespace {

constexpr std::int32_t LEVELS = Match3LvlInfo::LAST_LVL_NUM;
// None counts as a key too: with None at 8 there are nine possible keys, 0 to 8.
constexpr std::size_t BOOST_TYPES = static_cast<std::size_t>(BoostType::None) + 1;

bool IsLevel(std::int32_t lvlNum) { return lvlNum >= Match3LvlInfo::FIRST_LVL_NUM && lvlNum <= LEVELS; }

// The body of a public operation: a failure is logged and the game goes on.
template <class F>
void Guarded(std::string_view operation, F&& body) {
    // The getters set their result to its default before the body runs, so they still have a value
    // to return when it throws.
    try {
        body();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Match3DataManager.{0}() | {1}", operation, error.what()));
    }
}

template <class V, class Keep>
void DropEntries(engine::Dictionary<std::int32_t, V>& map, std::string_view field, Keep keep) {
    // The keys are gathered first so that the map is not changed while the loop walks it.
    std::vector<std::int32_t> dropped;
    for (const auto& [key, value] : map)
        if (!keep(key, value)) dropped.push_back(key);
    for (const std::int32_t key : dropped) {
        map.Remove(key);
        DebugQuor::LogError(fmt::format("Match3DataManager.{0}: the entry {1} is out of range and dropped", field, key));
    }
}

}  // namespace

// Load falls back to a new record when reading fails, so there is an object to dereference here.
Match3DataManager& Match3DataManager::Instance() {
    if (!instance_) instance_ = Load("");
    return *instance_;
}

// Given text is read as it is, and empty text is replaced by the copy in the preferences. When
// given text cannot be read, the result is a new record, not the stored one.
std::shared_ptr<Match3DataManager> Match3DataManager::Load(std::string_view savedData) {
    std::string text(savedData);
    try {
        if (text.empty()) text = engine::Preferences::GetString(PPREFS_NAME_KEY);
        if (!text.empty()) return Read(text);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Match3DataManager.Load() | {0}", error.what()));
    }
    return std::make_shared<Match3DataManager>();
}

// Unlike Load, a failed read gives nullptr instead of a new record. InitFromCloud ignores nullptr,
// so passing the result straight on keeps the player's progress.
std::shared_ptr<Match3DataManager> Match3DataManager::LoadCloudPart(std::string_view savedData) {
    if (savedData.empty()) return Load("");
    try {
        return Read(savedData);
    } catch (const std::exception& error) {
        DebugQuor::LogError(
            fmt::format("Match3DataManager.Load() | the cloud copy is refused, the device's stays: {0}", error.what()));
        return nullptr;
    }
}

std::shared_ptr<Match3DataManager> Match3DataManager::Read(std::string_view text) {
    // Checked before decoding, so an oversized text is refused without allocating its bytes.
    if (text.size() > MAX_TEXT_BYTES)
        throw std::length_error(fmt::format("a record of {0} characters, over {1}", text.size(), MAX_TEXT_BYTES));
    const engine::Bytes bytes = engine::Base64::Decode(text);
    engine::serial::ReadOptions options;
    // Base64 decodes to fewer bytes than it has characters, so the text's limit also covers the
    // bytes.
    options.limits.maxBytes = MAX_TEXT_BYTES;
    options.limits.maxObjects = 1;
    options.limits.maxDepth = 8;
    options.limits.maxValues = 4096;
    options.limits.maxStringLength = 64;
    auto record =
        engine::serial::Read<Match3DataManager>(AbstractDataSaveManager::ConstructBinaryFormatter(), bytes, options);
    if (!record) throw std::runtime_error("no record");
    const std::size_t levels = static_cast<std::size_t>(LEVELS);
    // More entries than there are possible keys refuse the whole record. Within these counts, a
    // single bad entry costs only itself, in DropOutOfRange.
    if (record->lvlStarsDict.Count() > levels || record->scoreDict.Count() > levels ||
        record->boostDict.Count() > BOOST_TYPES)
        throw std::length_error(fmt::format("{0} star, {1} score and {2} booster entries, over {3}, {3} and {4}",
                                            record->lvlStarsDict.Count(), record->scoreDict.Count(),
                                            record->boostDict.Count(), levels, BOOST_TYPES));
    record->DropOutOfRange();
    return record;
}

void Match3DataManager::DropOutOfRange() {
    // An entry with 0 stars is dropped too, which keeps it out of the entry count that
    // GetLastOpendLvlNum and CheckIsLoopDone rely on.
    DropEntries(lvlStarsDict, "lvlStarsDict", [](std::int32_t level, std::int32_t stars) {
        return IsLevel(level) && stars >= 1 && stars <= MAX_STARS_CNT;
    });
    DropEntries(scoreDict, "scoreDict", [](std::int32_t level, std::int32_t score) {
        return IsLevel(level) && score >= 0;
    });
    DropEntries(boostDict, "boostDict", [](std::int32_t type, const std::string& stock) {
        if (type < 0 || static_cast<std::size_t>(type) >= BOOST_TYPES) return false;
        // Only the substitution's own text of a number reads back as itself.
        const std::int64_t count = PlayerState::Decrypt(stock);
        // The upper bound lets CountBoost narrow the number to 32 bits without loss.
        return count >= 0 && count <= INT32_MAX && PlayerState::Encrypt(count) == stock;
    });
    if (loopCounter < 0 || loopCounter > MAX_LOOP_CNT) {
        DebugQuor::LogError(
            fmt::format("Match3DataManager.loopCounter: {0} is out of range and dropped", loopCounter));
        loopCounter = 0;
    }
}

// Does not load a record by itself: with no instance yet the result is empty, as it is after a
// failed write.
std::string Match3DataManager::ToBase64String() {
    if (!instance_) return {};
    try {
        return engine::Base64::Encode(
            engine::serial::Write(AbstractDataSaveManager::ConstructBinaryFormatter(), *instance_));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Match3DataManager.ToString() | {0}", error.what()));
        return {};
    }
}

void Match3DataManager::Save() {
    Guarded("Save", [] {
        const std::string text = ToBase64String();
        // An empty text means there was nothing to write or writing failed, so the stored copy is
        // left as it was.
        if (!text.empty()) engine::Preferences::SetString(PPREFS_NAME_KEY, text);
    });
}

// Takes the record over and writes it to the preferences at once, so the device's copy then
// matches the cloud's.
void Match3DataManager::InitFromCloud(std::shared_ptr<Match3DataManager> record) {
    if (!record) return;
    instance_ = std::move(record);
    Save();
}

void Match3DataManager::InitFromCloud() { instance_ = Load(""); }

void Match3DataManager::ClearSavedData() {
    Guarded("ClearSavedData", [] { engine::Preferences::SetString(PPREFS_NAME_KEY, ""); });
    // The instance is replaced as well, or the next Save would write the old progress back.
    instance_ = std::make_shared<Match3DataManager>();
}

// Overwrites without comparing, so a caller that wants to keep the best result has to check
// GetLvlStars first.
void Match3DataManager::SetLvlStarts(std::int32_t lvlNum, std::int32_t value) {
    Guarded("SetLvlStarts", [&] {
        Instance().lvlStarsDict[lvlNum] = value;
        Save();
    });
}

std::int32_t Match3DataManager::GetLvlStars(std::int32_t lvlNum, std::int32_t defaultValue) {
    std::int32_t stars = defaultValue;
    Guarded("GetLvlStars", [&] { Instance().lvlStarsDict.TryGetValue(lvlNum, stars); });
    return stars;
}

// Changes the record in memory only; the next Save writes it out.
void Match3DataManager::DeleteLvlStars(std::int32_t lvlNum) {
    Guarded("DeleteLvlStars", [&] { Instance().lvlStarsDict.Remove(lvlNum); });
}

void Match3DataManager::SetLvlScore(std::int32_t lvlNum, std::int32_t value) {
    Guarded("SetLvlScore", [&] {
        Instance().scoreDict[lvlNum] = value;
        Save();
    });
}

std::int32_t Match3DataManager::GetLvlScore(std::int32_t lvlNum, std::int32_t defaultValue) {
    std::int32_t score = defaultValue;
    Guarded("GetLvlScore", [&] { Instance().scoreDict.TryGetValue(lvlNum, score); });
    return score;
}

// The value is the new total, not an amount to add: with 3 in stock, a value of 5 leaves 5.
void Match3DataManager::BuyBoost(BoostType boostType, std::int32_t value) {
    Guarded("BuyBoost", [&] {
        Instance().boostDict[static_cast<std::int32_t>(boostType)] = PlayerState::Encrypt(value);
        Save();
    });
}

std::int32_t Match3DataManager::CountBoost(BoostType boostType) {
    std::int32_t count = 0;
    Guarded("CountBoost", [&] {
        std::string stock;
        if (Instance().boostDict.TryGetValue(static_cast<std::int32_t>(boostType), stock))
            count = static_cast<std::int32_t>(PlayerState::Decrypt(stock));
    });
    return count;
}

// A stock of 3 is decrypted, lowered to 2 and encrypted again. A booster without an entry is left
// alone and nothing is saved.
void Match3DataManager::SpendBoost(BoostType boostType) {
    Guarded("SpendBoost", [&] {
        std::string stock;
        const std::int32_t key = static_cast<std::int32_t>(boostType);
        if (!Instance().boostDict.TryGetValue(key, stock)) return;
        Instance().boostDict[key] = PlayerState::Encrypt(PlayerState::Decrypt(stock) - 1);
        Save();
    });
}

// A loop is done when there is an entry for as many levels as exist, their numbers have no gap,
// and each has at least three stars.
bool Match3DataManager::CheckIsLoopDone() {
    bool done = false;
    Guarded("CheckIsLoopDone", [&] {
        const auto& stars = Instance().lvlStarsDict;
        if (stars.Count() != static_cast<std::size_t>(LEVELS)) return;
        std::int32_t lowest = INT32_MAX, highest = INT32_MIN;
        for (const auto& [level, count] : stars) {
            lowest = std::min(lowest, level);
            highest = std::max(highest, level);
        }
        // Walking from the lowest to the highest number finds gaps that the count alone would
        // miss: keys 1, 2 and 4 are three entries, but the lookup of 3 fails.
        for (std::int32_t level = lowest; level <= highest; ++level) {
            std::int32_t count = 0;
            if (!stars.TryGetValue(level, count) || count <= 2) return;
        }
        done = true;
    });
    return done;
}

void Match3DataManager::IncLoop() {
    Guarded("IncLoop", [] {
        Match3DataManager& record = Instance();
        // Once the counter reaches MAX_LOOP_CNT no further loop begins, and the stars stay as they
        // are.
        if (!CheckIsLoopDone() || record.loopCounter > MAX_LOOP_CNT - 1) return;
        ++record.loopCounter;
        // Without stars GetLastOpendLvlNum gives 1 again, so the levels start over. Scores and
        // boosters carry on into the new loop.
        record.lvlStarsDict.Clear();
        Save();
    });
}

// Counts entries instead of looking for the highest level, so it relies on levels being finished
// in order: five starred levels give 6. With every level starred the result is one past the last
// level.
std::int32_t Match3DataManager::GetLastOpendLvlNum() const {
    return static_cast<std::int32_t>(lvlStarsDict.Count()) + 1;
}

// The factor is 1 before the first finished loop and 3 after two.
std::int32_t Match3DataManager::GetRewardLoopFactor() { return Instance().loopCounter + 1; }

// Each finished loop adds a fifth, so a counter of 3 gives 0.6.
float Match3DataManager::GetLoopFactor() {
    const std::int32_t loops = Instance().loopCounter;
    return loops > 0 ? static_cast<float>(loops) * 20.0f / 100.0f : 0.0f;
}

// The share of the limit that the loops account for, rounded down. After one loop a limit of 30
// gives 6, while a limit of 4 gives 0.8, which truncates to 0 and is raised to 1 so that a
// finished loop still counts. Before the first loop the result is 0.
std::int32_t Match3DataManager::GetLessLimitLoopFactor(std::int32_t limit) {
    const float factor = GetLoopFactor();
    std::int32_t cut = static_cast<std::int32_t>(std::trunc(factor * static_cast<float>(limit)));
    if (cut <= 0 && factor > 0.0f) cut = 1;
    return std::max(cut, 0);
}

// Drops the record without saving it; the next Instance call loads one again.
void Match3DataManager::ResetStatics() { instance_.reset(); }
