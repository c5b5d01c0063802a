/*
 * Keeps a list of named builders and runs them to make both template objects and instances.
 * Template builds on demand and remembers the result through a handle; both Instantiate overloads
 * here end in Build, the one by name going through Template first. What differs is the
 * surroundings: a template is built with kNoScene as target, an instance inside a BuildScope.
 */
#include "engine/object/Prefabs.h"

#include <exception>
#include <utility>

#include "engine/log/Log.h"
#include "engine/object/Destruction.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/SceneTable.h"

namespace engine {

bool Prefabs::Register(std::string name, Builder builder) {
    if (Find(name)) {
        Log::Error("Template '" + name + "' is already registered");
        return false;
    }
    registrations_.push_back({std::move(name), std::move(builder), {}});
    return true;
}

bool Prefabs::Contains(std::string_view name) { return Find(name) != nullptr; }

bool Prefabs::Unregister(std::string_view name) {
    const auto found = std::find_if(registrations_.begin(), registrations_.end(),
                                    [name](const Registration& registration) { return registration.name == name; });
    if (found == registrations_.end()) return false;
    // Read before the erase, which destroys the registration and its handle.
    GameObject* built = found->built.Get();
    registrations_.erase(found);
    if (built) Destroy(built);
    return true;
}

Prefabs::Registration* Prefabs::Find(std::string_view name) {
    for (Registration& registration : registrations_)
        if (registration.name == name) return &registration;
    return nullptr;
}

GameObject* Prefabs::Template(std::string_view name) {
    Registration* registration = Find(name);
    if (!registration) {
        Log::Error("Template '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    // Also true when the earlier template object was destroyed or its build failed, so the next
    // request builds it again.
    if (!registration->built) {
        // Root objects the builder creates get kNoScene as well, and Lifecycle never treats those
        // as live, so no Awake runs.
        SceneTable::TargetScope outsideScenes(SceneTable::kNoScene);
        GameObject* built = Build(*registration, nullptr);
        // Looked up again because the builder may have registered templates and moved the list,
        // leaving the old pointer dangling.
        Find(name)->built = built;
        return built;
    }
    return registration->built.Get();
}

GameObject* Prefabs::Build(Registration& registration, GameObject* parent) {
    // The builder may register templates, so the registration is copied before the list can move.
    const std::string name = registration.name;
    const Builder builder = registration.builder;
    GameObject& root = GameObject::Create(name, parent);
    const Handle<GameObject> handle(root);
    try {
        builder(root);
    } catch (const std::exception& error) {
        Log::Error("Building template '" + name + "' failed: " + error.what());
        DestroyImmediate(handle.Get());
        return nullptr;
    }
    // Read through the handle, so a builder that destroyed its own root yields nullptr.
    return handle.Get();
}

GameObject* Prefabs::Instantiate(std::string_view name, GameObject* parent) {
    GameObject* original = Template(name);
    return original ? Instantiate(*original, parent) : nullptr;
}

GameObject* Prefabs::Instantiate(const GameObject& original, GameObject* parent) {
    for (Registration& registration : registrations_) {
        // Matched by identity, not name: an instance passed as the original is refused.
        if (registration.built.Get() != &original) continue;
        // Closes on return, after SetName, so Awake already sees the "(Clone)" name. Inside a
        // scene build the hooks wait for that outer scope instead.
        Lifecycle::BuildScope build;
        GameObject* instance = Build(registration, parent);
        if (instance) instance->SetName(original.Name() + "(Clone)");
        return instance;
    }
    Log::Error("Instantiate: '" + original.Name() + "' is not a template");
    return nullptr;
}

void Prefabs::Reset() { registrations_.clear(); }

}  // namespace engine
