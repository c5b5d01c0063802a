#pragma once
// Calls the component hooks: keeps each component's hook state in step with its object, and runs the per-frame
// phases. Exceptions thrown by hooks are logged here.
#include <vector>

#include "engine/object/Handle.h"

namespace engine {

class Component;
class GameObject;

class Lifecycle {
public:
    // Brings the component's hooks up to date with its flags and its object (Awake, OnEnable, OnDisable, OnHalted).
    // While a build scope is open this waits until the outermost scope closes.
    static void Refresh(Component& component);
    // The same for every component of the object and its children, parents first.
    static void RefreshTree(GameObject& root);
    // Ignores build scopes; destruction needs the hooks at once.
    static void RefreshNow(Component& component);
    static void RunOnDestroy(Component& component);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();

    // Holds Awake and OnEnable back while a tree of objects is put together, so they see the finished tree, as a
    // scene load or an instantiation would.
    class BuildScope {
    public:
        BuildScope() { ++buildDepth_; }
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    static void Reset();

private:
    static void Invoke(Component& component, void (Component::*hook)(), const char* hookName);
    // Components without the hook of their own are passed over.
    static void RunFrameHook(void (Component::*hook)(), bool Component::*has, const char* hookName);

    static inline int buildDepth_ = 0;
    static inline std::vector<Handle<Component>> heldRefreshes_;
    static inline std::vector<Handle<Component>> pendingStarts_;
};

}  // namespace engine
