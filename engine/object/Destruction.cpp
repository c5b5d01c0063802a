/*
 * Tears down objects and components in stages: hooks run first, then the target is marked dead,
 * then its memory waits in graveyard_ until CollectGarbage. Mark only queues a target, and
 * FlushMarked feeds the queue to the same DestroyNow that DestroyImmediate uses. The destroying_
 * flag stops hooks from re-entering a teardown, and liveness is checked again after hooks because
 * a hook can destroy other things. CollectGarbage frees and compacts, so it must wait until
 * nothing walks the lists.
 */
#include "engine/object/Destruction.h"

#include <algorithm>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/ObjectRegistry.h"

namespace engine {

void Destroy(GameObject* object) {
    if (object && object->IsAlive()) Destruction::Mark(*object);
}

void Destroy(Component* component) {
    if (component && component->IsAlive()) Destruction::Mark(*component);
}

void DestroyImmediate(GameObject* object) {
    if (object && object->IsAlive()) Destruction::DestroyNow(*object);
}

void DestroyImmediate(Component* component) {
    if (component && component->IsAlive()) Destruction::DestroyNow(*component);
}

void Destruction::Mark(GameObject& object) {
    // A target is queued once however often it is marked. A child and its parent can both be
    // queued; if the parent goes first, the child's handle reads empty in FlushMarked.
    if (object.destroyPending_ || object.destroying_) return;
    object.destroyPending_ = true;
    marked_.push_back({object, {}});
}

void Destruction::Mark(Component& component) {
    if (component.destroyPending_ || component.destroying_) return;
    component.destroyPending_ = true;
    marked_.push_back({{}, component});
}

void Destruction::FlushMarked() {
    // By index and by copy: destroy hooks may mark more.
    for (std::size_t index = 0; index < marked_.size(); ++index) {
        const MarkedTarget target = marked_[index];
        if (GameObject* object = target.object.Get()) DestroyNow(*object);
        if (Component* component = target.component.Get()) DestroyNow(*component);
    }
    marked_.clear();
}

void Destruction::CollectDue(GameObject& object, std::vector<Handle<Component>>& due) {
    // Set on the whole tree, so a hook that destroys one of its objects returns early from
    // DestroyNow and leaves it to the running teardown.
    object.destroying_ = true;
    for (const auto& component : object.components_)
        if (component && !component->destroyHooksDone_) due.emplace_back(*component);
    for (GameObject* child : object.children_) CollectDue(*child, due);
}

void Destruction::RunDestroyHooks(GameObject& root) {
    // Hooks may add children or components to the dying tree; those go with it, so repeat until none is left.
    for (;;) {
        std::vector<Handle<Component>> due;
        CollectDue(root, due);
        if (due.empty()) return;
        // Two passes: the whole batch is refreshed before the first OnDestroy in it runs.
        for (const auto& handle : due) {
            if (Component* component = handle.Get()) {
                component->destroying_ = true;
                Lifecycle::RefreshNow(*component);
            }
        }
        for (const auto& handle : due)
            if (Component* component = handle.Get()) Lifecycle::RunOnDestroy(*component);
    }
}

// Children go first, still linked to their parent; only the top of the tree is unlinked, by
// DestroyNow.
void Destruction::Release(GameObject& object) {
    for (GameObject* child : object.children_) Release(*child);
    for (const auto& component : object.components_)
        if (component) component->MarkDestroyed();
    object.MarkDestroyed();
    graveyard_.push_back(ObjectRegistry::Remove(object));
}

void Destruction::DestroyNow(GameObject& object) {
    if (object.destroying_ || !object.IsAlive()) return;
    object.destroying_ = true;
    RunDestroyHooks(object);
    // A hook may have destroyed the parent, whose own teardown then released this object too.
    if (!object.IsAlive()) return;
    if (GameObject* parent = object.parent_) {
        std::erase(parent->children_, &object);
        ++GameObject::hierarchyVersion_;
    }
    object.parent_ = nullptr;
    Release(object);
}

void Destruction::DestroyNow(Component& component) {
    if (component.destroying_ || !component.IsAlive()) return;
    component.destroying_ = true;
    Lifecycle::RefreshNow(component);
    Lifecycle::RunOnDestroy(component);
    // A hook may have destroyed the whole object meanwhile.
    if (!component.IsAlive()) return;
    GameObject& owner = component.GetGameObject();
    component.MarkDestroyed();
    graveyard_.push_back(owner.DetachComponent(component));
    // DetachComponent left an empty slot behind. The owner may be listed twice or die before
    // collection: compacting again changes nothing, and a dead handle is skipped.
    withGaps_.emplace_back(owner);
}

void Destruction::DestroyEverything() {
    // Destroy hooks may create objects; repeat until the world is empty.
    while (ObjectRegistry::LiveCount() > 0) {
        std::vector<Handle<GameObject>> roots;
        for (std::size_t slot = 0; slot < ObjectRegistry::SlotCount(); ++slot) {
            GameObject* object = ObjectRegistry::At(slot);
            // Roots only, as children go with them; held by handle because a hook of one root may
            // destroy another.
            if (object && !object->Parent()) roots.emplace_back(object);
        }
        for (const auto& handle : roots)
            if (GameObject* object = handle.Get()) DestroyNow(*object);
    }
    marked_.clear();
    CollectGarbage();
}

void Destruction::CollectGarbage() {
    for (const auto& handle : withGaps_)
        if (GameObject* object = handle.Get()) object->CompactComponents();
    withGaps_.clear();
    ObjectRegistry::Compact();
    // Detached first: destructors (stopping routines, say) must not find the list half cleared.
    auto dead = std::exchange(graveyard_, {});
    dead.clear();
}

}  // namespace engine
