#pragma once
// Delivery of one UI event to the components that take it. A handler that throws is logged; the others still run.
#include <exception>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ComponentQuery.h"

namespace engine::ExecuteEvents {

// The nearest object at or above `start` that takes the event; nullptr when none does.
template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* object = start; object; object = object->Parent())
        if (HasEnabled<Handler>(*object)) return object;
    return nullptr;
}

// Calls `call(handler)` on every handler on the object; false when it has none.
template <class Handler, class Call>
bool Execute(GameObject* object, Call call) {
    if (!object) return false;
    const std::vector<Handler*> handlers = EnabledComponents<Handler>(*object);
    for (Handler* handler : handlers) {
        try {
            call(*handler);
        } catch (const std::exception& error) {
            Log::Error(std::string("UI event handler on '") + object->Name() + "' failed: " + error.what());
        }
    }
    return !handlers.empty();
}

// Execute on the nearest object at or above `start` that takes the event; returns that object.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call call) {
    GameObject* target = GetEventHandler<Handler>(start);
    Execute<Handler>(target, call);
    return target;
}

}  // namespace engine::ExecuteEvents
