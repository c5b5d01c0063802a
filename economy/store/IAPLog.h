#pragma once
// The ids of the last granted purchases, saved with the game as GameDataManager's iapLog, so that a purchase the
// store delivers again is not granted twice. The guard always consults the log, whatever the remote switch
// useIAPListener says: a redelivered purchase granted again would be money the player never paid.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/Table.h"

class IAPLog final : public engine::serial::Saved {
public:
    // An entry is dropped only when more than LOG_LEN are held before a new one: the log holds LOG_LEN + 1.
    static constexpr std::size_t LOG_LEN = 10;

    // Into the live game's log; nothing without one. A failure is logged.
    static void Save(std::string_view purchId);
    // The live game's log holds the id; false without one or on a failure (logged).
    static bool Exists(std::string_view purchId);

    void Add(std::string purchId);
    bool CheckExists(std::string_view purchId) const;
    std::int32_t Count() const { return static_cast<std::int32_t>(purchIdList.size()); }
    // A loaded list longer than the log ever holds keeps its newest entries (logged).
    void MendLoaded();

    // Oldest first.
    std::vector<std::string> purchIdList;

    static constexpr auto Fields = SAVED_TABLE(IAPLog, engine::serial::Saved, SAVED_FIELD(IAPLog, purchIdList));
};
