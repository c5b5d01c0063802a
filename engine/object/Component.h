#pragma once
// The base of everything attached to a game object. Components are made only through GameObject::AddComponent,
// which is why the owner is known from the constructor on. The world calls the hooks:
//   Awake      once, when the object is first active in a scene (at AddComponent when it already is);
//   OnEnable   each time the component starts running (object active in a scene and component enabled);
//   Start      once, on the first frame after Awake on which the component runs, before its first Update;
//   Update, LateUpdate  every frame while running;
//   OnDisable  each time it stops running (disabled, deactivated or destroyed);
//   OnDestroy  once at destruction, only when Awake ran.
// Inside a scene load or an instantiation, Awake and OnEnable wait until the whole tree is built.
// Exceptions thrown by a hook are logged and do not stop the others.
#include <type_traits>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

class ComponentType;
class GameObject;
class Transform;

class Component : public Object {
public:
    Component();
    ~Component() override = default;

    GameObject& GetGameObject() const { return *owner_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable: enabled, awake and on an object active in a loaded scene.
    bool IsActiveAndEnabled() const { return running_; }
    // Destroy was called on it or its object; it stays usable until the end of the frame.
    bool IsDestroyPending() const;
    // The class it was made as (see ComponentType.h).
    ComponentType* MadeAs() const { return type_; }

    // Shortcuts to the owner's look-ups.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Whether a component type has an Update or LateUpdate of its own (or from a base between it and Component);
    // the world calls only those. An override that cannot be seen from here (private) counts as one.
    template <class T>
    static constexpr bool HasOwnUpdate() {
        if constexpr (requires { &T::Update; }) return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        return true;
    }
    template <class T>
    static constexpr bool HasOwnLateUpdate() {
        if constexpr (requires { &T::LateUpdate; })
            return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        return true;
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // For engine layers above this one: the component stopped taking part in the world as a whole, because its
    // object left the active hierarchy or the component is being destroyed. Disabling alone does not halt.
    virtual void OnHalted() {}

private:
    friend class Lifecycle;
    friend class Destruction;
    friend class GameObject;

    GameObject* owner_;
    ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool running_ = false;
    bool live_ = false;  // hooks were told its object is active in a scene
    bool destroying_ = false;
    bool destroyHooksDone_ = false;
    bool destroyPending_ = false;
    bool updates_ = true;  // has an Update of its own
    bool lateUpdates_ = true;
};

}  // namespace engine

#include "engine/object/GameObject.h"
