#pragma once
// Owner of every game object, in creation order: the order of every "walk all objects" search and of the frame's
// hooks. A destroyed object leaves an empty slot until Compact, so walks that call hooks stay valid.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

class ObjectRegistry {
public:
    static GameObject& Add(std::unique_ptr<GameObject> object);
    static std::unique_ptr<GameObject> Remove(GameObject& object);

    static std::size_t SlotCount() { return objects_.size(); }
    static GameObject* At(std::size_t slot) { return objects_[slot].get(); }
    static std::size_t LiveCount();

    // Drops empty slots; only between walks.
    static void Compact();

private:
    static inline std::vector<std::unique_ptr<GameObject>> objects_;
    static inline bool hasGaps_ = false;
};

}  // namespace engine
