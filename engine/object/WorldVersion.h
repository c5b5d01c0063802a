#pragma once
// A count that moves whenever a search over the world could find something new: a component attached, an object
// moved to another scene, a scene loaded or unloaded. A cache of "nothing found" stays true while it stands still.
#include <cstdint>

namespace engine {

class WorldVersion {
public:
    static std::uint64_t Current() { return version_; }
    static void Bump() { ++version_; }

private:
    static inline std::uint64_t version_ = 1;
};

}  // namespace engine
