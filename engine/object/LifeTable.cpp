/*
 * Hands out slots to engine objects, taking the most recently released one before growing the
 * table.
 */
#include "engine/object/LifeTable.h"

namespace engine {

ObjectId LifeTable::Acquire() {
    if (freeSlots_.empty()) {
        generations_.push_back(0);
        return {static_cast<std::uint32_t>(generations_.size() - 1), 0};
    }
    const std::uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    return {slot, generations_[slot]};
}

void LifeTable::Release(ObjectId id) {
    if (!IsAlive(id)) return;
    // Id {3, 0} dies here; slot 3 is next handed out as {3, 1}.
    ++generations_[id.slot];
    freeSlots_.push_back(id.slot);
}

}  // namespace engine
