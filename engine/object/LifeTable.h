#pragma once
// Slots with generations: every engine object takes a slot while it lives, so a handle can tell in O(1) whether
// the object it points to is still there without owning it.
#include <cstdint>
#include <vector>

namespace engine {

struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    friend bool operator==(ObjectId, ObjectId) = default;
};

class LifeTable {
public:
    static ObjectId Acquire();
    // The slot's generation moves on, so every id taken from it reads as dead from now on.
    static void Release(ObjectId id);

    static bool IsAlive(ObjectId id) {
        return id.slot != 0 && id.slot < generations_.size() && generations_[id.slot] == id.generation;
    }

private:
    // Slot 0 is never handed out: the default id is always dead.
    static inline std::vector<std::uint32_t> generations_{1};
    static inline std::vector<std::uint32_t> freeSlots_;
};

}  // namespace engine
