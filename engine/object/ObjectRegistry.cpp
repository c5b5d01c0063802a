/*
 * Keeps each object at the slot recorded in its registryIndex_, so Remove needs no search; removal
 * only empties the slot, and Compact later closes the gaps and renumbers.
 */
#include "engine/object/ObjectRegistry.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace engine {

GameObject& ObjectRegistry::Add(std::unique_ptr<GameObject> object) {
    object->registryIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    return *objects_.back();
}

// Ownership passes to the caller, and the other objects keep their indices.
std::unique_ptr<GameObject> ObjectRegistry::Remove(GameObject& object) {
    hasGaps_ = true;
    return std::move(objects_[object.registryIndex_]);
}

std::size_t ObjectRegistry::LiveCount() {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& object) { return object != nullptr; }));
}

void ObjectRegistry::Compact() {
    if (!hasGaps_) return;
    // With slots A, empty, C, erasing moves C from 2 to 1, so its index must be rewritten.
    std::erase(objects_, nullptr);
    for (std::size_t slot = 0; slot < objects_.size(); ++slot) objects_[slot]->registryIndex_ = slot;
    hasGaps_ = false;
}

}  // namespace engine
