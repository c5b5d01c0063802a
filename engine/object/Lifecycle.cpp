/*
 * Moves components through their hooks by comparing stored flags with the state of their object
 * and calling whichever hook closes the gap. Refresh requests go straight to RefreshNow or, while
 * a BuildScope is open, wait in heldRefreshes_ until the outermost scope ends. RefreshNow also
 * queues each newly awoken component in pendingStarts_; RunStarts works through that queue, and
 * the per-frame hooks skip a component until it is marked started. The lists hold handles, because
 * a hook may destroy components still waiting in them.
 */
#include "engine/object/Lifecycle.h"

#include <string>
#include <utility>

#include "engine/log/RunGuarded.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/SceneTable.h"

namespace engine {
namespace {

// Walks depth first: a root R with children A and B, and C under A, gives the components of R, A,
// C, B. The full list is taken before RefreshTree runs a hook, so hooks can change the tree
// freely.
void CollectTree(GameObject& object, std::vector<Handle<Component>>& found) {
    for (Component* component : object.GetComponents<Component>()) found.emplace_back(component);
    for (GameObject* child : object.Children()) CollectTree(*child, found);
}

}  // namespace

void Lifecycle::Invoke(Component& component, void (Component::*hook)(), const char* hookName) {
    RunGuarded([&] { (component.*hook)(); },
               [&] { return std::string(hookName) + " of '" + component.GetGameObject().Name() + "'"; });
}

void Lifecycle::Refresh(Component& component) {
    if (buildDepth_ > 0) {
        heldRefreshes_.emplace_back(component);
        return;
    }
    RefreshNow(component);
}

void Lifecycle::RefreshTree(GameObject& root) {
    std::vector<Handle<Component>> components;
    CollectTree(root, components);
    for (const auto& handle : components)
        if (Component* component = handle.Get()) Refresh(*component);
}

// An enabled component on an active scene object gets Awake, then OnEnable; deactivating the
// object later gives OnDisable, then OnHalted. A disabled one gets Awake alone, and a further call
// with nothing changed runs no hook.
void Lifecycle::RefreshNow(Component& component) {
    const Handle<Component> self(component);
    const auto isLive = [&component] {
        const GameObject& owner = component.GetGameObject();
        return !component.destroying_ && !owner.destroying_ && owner.ActiveInHierarchy() &&
               owner.sceneId_ != SceneTable::kNoScene;
    };
    // Flags change before each hook, so a hook that changes the object again sees a consistent state.
    if (isLive()) {
        component.live_ = true;
        if (!component.awoken_) {
            component.awoken_ = true;
            pendingStarts_.push_back(self);
            Invoke(component, &Component::Awake, "Awake");
            // Awake may have destroyed the component, so its members can't be read without this
            // check.
            if (!self) return;
        }
    }
    // Worked out afresh, because Awake may have disabled the component or deactivated its object.
    const bool shouldRun = isLive() && component.awoken_ && component.enabled_;
    if (shouldRun != component.running_) {
        component.running_ = shouldRun;
        if (shouldRun)
            Invoke(component, &Component::OnEnable, "OnEnable");
        else
            Invoke(component, &Component::OnDisable, "OnDisable");
        if (!self) return;
    }
    if (component.live_ && !isLive()) {
        component.live_ = false;
        Invoke(component, &Component::OnHalted, "OnHalted");
    }
}

void Lifecycle::RunOnDestroy(Component& component) {
    // The flag is set even if Awake never ran; OnDestroy is then skipped for good.
    if (std::exchange(component.destroyHooksDone_, true) || !component.awoken_) return;
    Invoke(component, &Component::OnDestroy, "OnDestroy");
}

Lifecycle::BuildScope::~BuildScope() {
    if (--buildDepth_ > 0) return;
    // No scope is open while these run, so what their hooks change is refreshed at once.
    auto held = std::exchange(heldRefreshes_, {});
    for (const auto& handle : held)
        if (Component* component = handle.Get()) RefreshNow(*component);
}

void Lifecycle::RunStarts() {
    // Components awoken by a Start below land in the fresh list and wait for the next call.
    auto due = std::exchange(pendingStarts_, {});
    for (const auto& handle : due) {
        Component* component = handle.Get();
        if (!component || component->started_) continue;
        if (!component->running_ || component->IsDestroyPending()) {
            // A component that isn't running keeps its place in the queue until it is enabled and
            // active, or gone.
            pendingStarts_.push_back(handle);
            continue;
        }
        component->started_ = true;
        Invoke(*component, &Component::Start, "Start");
    }
}

void Lifecycle::RunFrameHook(void (Component::*hook)(), bool Component::*has, const char* hookName) {
    // Objects made during the walk have not started yet; the count is taken once.
    const std::size_t count = ObjectRegistry::SlotCount();
    for (std::size_t slot = 0; slot < count; ++slot) {
        GameObject* object = ObjectRegistry::At(slot);
        if (!object || object->IsDestroyPending()) continue;
        // Size and slot are read again on each step, since a hook may add components or remove the
        // object.
        for (std::size_t index = 0; index < object->components_.size() && ObjectRegistry::At(slot) == object; ++index) {
            Component* component = object->components_[index].get();
            if (component && component->*has && component->started_ && component->running_ &&
                !component->destroyPending_)
                Invoke(*component, hook, hookName);
        }
    }
}

void Lifecycle::RunUpdates() { RunFrameHook(&Component::Update, &Component::updates_, "Update"); }

void Lifecycle::RunLateUpdates() { RunFrameHook(&Component::LateUpdate, &Component::lateUpdates_, "LateUpdate"); }

void Lifecycle::Reset() {
    heldRefreshes_.clear();
    pendingStarts_.clear();
}

}  // namespace engine
