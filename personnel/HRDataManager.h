#pragma once
// The hiring pool, saved with the game: for each kind and level of staff (keyed by ManDescription::DictKey) how many
// candidates can be hired now, and when the running search for the next one started. A hire starts a search; each
// search that ends adds a candidate until the pool is full. Time is wall-clock time, so a tick after a long absence
// turns the whole absence into the candidates found meanwhile, the remainder counting towards the next one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/serial/Dictionary.h"
#include "engine/serial/Table.h"
#include "engine/time/DateTime.h"

class ManDescription;

class HRDataManager final : public engine::serial::Saved {
public:
    // The starting counts of the level-0 worker and engineer, above their maximums on purpose: the first search
    // that ends brings them down to it.
    static constexpr std::int32_t WORKER_AVAILABLE_START_QTY = 17;
    static constexpr std::int32_t ENGINEER_AVAILABLE_START_QTY = 7;

    // What a search overdue by some seconds yields: the candidates found, and the seconds already spent on the next.
    struct SearchResult {
        std::int64_t found = 0;
        std::int64_t rest = 0;
    };
    // The rule itself, for a search with `left` seconds to go (negative when overdue) and a search time T; no
    // result while left > 0. A T below one second counts as one.
    static SearchResult CompleteSearch(std::int64_t left, std::int64_t searchingTime);

    // The live game's pool; nullptr while there is no saved game.
    static HRDataManager* Instance();
    static bool IsNull() { return Instance() == nullptr; }

    // The candidates available; the first query of a key stores its starting count.
    std::int32_t GetAvailableQty(const ManDescription& manDescription);
    // One candidate hired: one fewer, never below 0, and a search starts when none runs.
    void RecruitEmpl(const ManDescription& manDescription);
    // Starts the search now (moved back by -timeOffset seconds for a negative offset) when forced or when none runs.
    void StartSearching(const ManDescription& manDescription, bool force, std::int64_t timeOffset);
    // Adds (or with a negative amount takes) candidates, within 0..AvailableQtyMax.
    void AddAvailableQty(const ManDescription& manDescription, std::int64_t incQty, bool showNotifCenterMessage);
    // For every entry of the catalogue, when the HR head employee brings more candidates.
    void AddAvailableQtyAllTypes(std::int32_t incQty);
    // Counts above their maximum come down to it, when the HR head employee brings fewer.
    void ResetMaxAvailable();
    // Whole seconds since the search started; 0 when none runs.
    std::int64_t SearchingTimeSec(const ManDescription& manDescription) const;
    // SearchingTime - SearchingTimeSec, never below 0 unless allowMinus.
    std::int64_t SearchingTimeLeftSec(const ManDescription& manDescription, bool allowMinus) const;
    bool IsSearching(const ManDescription& manDescription) const;
    // The advert's reward: a running search ends at the next tick, without a notification.
    void FinishSearchingOne(const ManDescription& manDescription);
    bool ValidateAdvertRewardedEmpl(const ManDescription& manDescription, bool removeAfterCheck);
    // The paid refill: the pool full at once, its search dropped, no notification.
    void FastSearching(const ManDescription& manDescription);
    // The catalogue entry of a pool key; nullptr for a key no entry has.
    std::shared_ptr<ManDescription> GetManDescription(const std::string& key);

    // Once a second: the searches that ended add their candidates. A key no entry has (an old or damaged save) is
    // skipped, logged, and the others go on.
    void Update();
    static void UpdateStatic();

    // Negative counts read as 0.
    void OnDeserialized() override;

    engine::Dictionary<std::string, std::int32_t> emplAvailableDict;
    engine::Dictionary<std::string, engine::DateTime> startSearchingTimeDict;

    static constexpr auto Fields = SAVED_TABLE(HRDataManager, engine::serial::Saved,
        SAVED_FIELD(HRDataManager, emplAvailableDict),
        SAVED_FIELD(HRDataManager, startSearchingTimeDict));

private:
    // The count under the key after the first query's starting count is stored.
    std::int32_t& AvailableQtyRef(const ManDescription& manDescription);
    // One key's completed search; false when the key has no entry.
    bool UpdateKey(const std::string& key, std::vector<std::string>& finished);

    // Not saved: the catalogue by pool key, and the entries whose search an advert ended.
    engine::Dictionary<std::string, std::shared_ptr<ManDescription>> manDescriptionDict;
    std::vector<std::string> advertRewardedEmplList;
};
