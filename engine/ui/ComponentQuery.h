#pragma once
// The components of an object that take part in the UI now (active and enabled) and implement an interface.
// Casting to an interface is the costly part of a walk over the UI: As (GameObject.h) works it out once per class.
#include <vector>

#include "engine/object/ComponentType.h"
#include "engine/object/GameObject.h"

namespace engine {

template <class Interface, class Visit>
void ForEachEnabled(const GameObject& object, Visit visit) {
    object.ForEachComponent([&visit](Component& component) {
        if (!component.IsActiveAndEnabled()) return;
        if (auto* found = As<Interface>(component)) visit(*found);
    });
}

template <class Interface>
std::vector<Interface*> EnabledComponents(const GameObject& object) {
    std::vector<Interface*> found;
    ForEachEnabled<Interface>(object, [&found](Interface& each) { found.push_back(&each); });
    return found;
}

template <class Interface>
bool HasEnabled(const GameObject& object) {
    bool found = false;
    object.ForEachComponent([&found](Component& component) {
        found = found || (component.IsActiveAndEnabled() && As<Interface>(component));
    });
    return found;
}

}  // namespace engine
