#pragma once
// The preferences' write as one write of an AtomicBatch, for a caller that makes several files durable together
// (the save with its mirror): the values as they are when staged, put in place when the caller publishes the write.
#include <cstddef>
#include <optional>

#include "engine/platform/AtomicBatch.h"

namespace engine {

class PreferencesInBatch {
public:
    // The write's number in `batch`; none when the store is not open or the write cannot be staged, which is
    // logged as a failed Preferences::Save() is.
    static std::optional<std::size_t> Stage(AtomicBatch& batch);
    // After the caller published the write: true when it is on disk, the store then clean unless a value changed
    // since it was staged; a failure is logged as a failed Preferences::Save() is.
    static bool Published(const AtomicBatch& batch, std::size_t write);
};

}  // namespace engine
