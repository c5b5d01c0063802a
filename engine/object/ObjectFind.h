#pragma once
// Searches over every object the world holds, in creation order; within an object, in the order its components
// were added.
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectRegistry.h"

namespace engine {

namespace detail {

template <class T, class Accept>
std::vector<T*> CollectObjectsOfType(Accept accept) {
    std::vector<T*> found;
    for (std::size_t slot = 0; slot < ObjectRegistry::SlotCount(); ++slot) {
        const GameObject* object = ObjectRegistry::At(slot);
        if (!object || !accept(*object)) continue;
        for (T* component : object->GetComponents<T>()) found.push_back(component);
    }
    return found;
}

}  // namespace detail

// Everything: loaded scenes, surviving objects and templates, inactive ones included. Callers that want scene
// objects only filter with GameObject::IsInLoadedScene.
template <class T>
std::vector<T*> FindObjectsOfTypeAll() {
    return detail::CollectObjectsOfType<T>([](const GameObject&) { return true; });
}

// Objects in loaded scenes (surviving ones included, templates never); inactive ones only when asked.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return detail::CollectObjectsOfType<T>([includeInactive](const GameObject& object) {
        return object.IsInLoadedScene() && (includeInactive || object.ActiveInHierarchy());
    });
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    const std::vector<T*> found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine
