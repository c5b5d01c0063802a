#pragma once
// Object templates by name. A template is registered as a builder that fills a given root object. The template
// object itself is built once, on first use; it lives in no scene, so its components never wake or update, yet the
// searches over every object find it. Instantiating runs the builder again on a fresh root named after the template
// with "(Clone)" appended, under the given parent or in the scene that new objects go to, then wakes the new tree.
// An instance therefore comes from the builder, not from the template object's current state.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace engine {

class Prefabs {
public:
    using Builder = std::function<void(GameObject& root)>;

    // A name registered twice keeps its first builder (logged, false).
    static bool Register(std::string name, Builder builder);
    static bool Contains(std::string_view name);
    // Forgets the builder and destroys its template object at the end of the frame; instances made from it stay.
    // False for a name that is not registered.
    static bool Unregister(std::string_view name);

    // nullptr (logged) for a name that is not registered.
    static GameObject* Template(std::string_view name);
    static GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);
    // The original must be a template object; anything else gives nullptr (logged).
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // For a component on a template object: the matching component of the new instance.
    template <class T>
        requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T& original, GameObject* parent = nullptr);

    static void Reset();

private:
    struct Registration {
        std::string name;
        Builder builder;
        Handle<GameObject> built;
    };

    static Registration* Find(std::string_view name);
    static GameObject* Build(Registration& registration, GameObject* parent);

    static inline std::vector<Registration> registrations_;
};

template <class T>
    requires std::is_base_of_v<Component, T>
T* Prefabs::Instantiate(const T& original, GameObject* parent) {
    const auto siblings = original.GetGameObject().template GetComponents<T>();
    const auto position = std::find(siblings.begin(), siblings.end(), &original) - siblings.begin();
    GameObject* instance = Instantiate(original.GetGameObject(), parent);
    if (!instance) return nullptr;
    const auto matching = instance->GetComponents<T>();
    return position < static_cast<std::ptrdiff_t>(matching.size()) ? matching[position] : nullptr;
}

}  // namespace engine
