/*
 * Keeps the tree of game objects consistent: parent and child links, the cached active state,
 * scene ids and the component lists are changed here. SetActive and SetParent first recompute
 * activeInHierarchy_ down the tree and then let Lifecycle refresh it, so hooks see settled flags.
 * Changes of parent and sibling order raise hierarchyVersion_, which tells caches to drop what
 * they hold. ObjectRegistry owns the objects, so parent_ and children_ are plain pointers that
 * have to be unlinked when an object dies.
 */
#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneTable.h"
#include "engine/object/WorldVersion.h"

namespace engine {

GameObject::GameObject(std::string name, std::uint32_t sceneId) : name_(std::move(name)), sceneId_(sceneId) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    const std::uint32_t sceneId = parent ? parent->sceneId_ : SceneTable::CreationTarget();
    GameObject& object = ObjectRegistry::Add(std::unique_ptr<GameObject>(new GameObject(std::move(name), sceneId)));
    if (parent) {
        object.parent_ = parent;
        object.destroying_ = parent->destroying_;  // made by a destroy hook: it never wakes and goes with the tree
        parent->children_.push_back(&object);
        object.UpdateHierarchyState();
    }
    return object;
}

GameObject* GameObject::Find(std::string_view name) {
    for (std::size_t slot = 0; slot < ObjectRegistry::SlotCount(); ++slot) {
        GameObject* object = ObjectRegistry::At(slot);
        if (object && object->name_ == name && object->activeInHierarchy_ && object->IsInLoadedScene()) return object;
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateHierarchyState();
    Lifecycle::RefreshTree(*this);
}

void GameObject::UpdateHierarchyState() {
    // Parent before children: each child reads the value just computed here. Under an inactive
    // parent, a child whose own flag is true still gets false.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (GameObject* child : children_) child->UpdateHierarchyState();
}

GameObject& GameObject::Root() {
    GameObject* object = this;
    while (object->parent_) object = object->parent_;
    return *object;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* object = this; object; object = object->parent_)
        if (object == &ancestor) return true;
    return false;
}

void GameObject::SetSceneTree(std::uint32_t sceneId) {
    WorldVersion::Bump();
    sceneId_ = sceneId;
    for (GameObject* child : children_) child->SetSceneTree(sceneId);
}

bool GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    // IsChildOf also accepts the object itself, so this one test stops both self-parenting and a
    // cycle, on which Root and the recursive walks would never end.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: '" + parent->name_ + "' is '" + name_ + "' or below it");
        return false;
    }
    // Read while the old parent is still linked; written back below once the new one is in place.
    const Vector3 position = transform_.Position();
    const float rotation = transform_.RotationZ();
    const Vector3 scale = transform_.LossyScale();

    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    ++hierarchyVersion_;
    if (parent) {
        parent->children_.push_back(this);
        SetSceneTree(parent->sceneId_);
    }
    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotationZ(rotation);
        transform_.SetLossyScale(scale);
    }
    UpdateHierarchyState();
    Lifecycle::RefreshTree(*this);
    return true;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

int GameObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int before = SiblingIndex();
    // The index counts places with the object taken out. In A, B, C, moving A to 5 clamps to 2 and
    // gives B, C, A.
    std::erase(siblings, this);
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    if (clamped != before) ++hierarchyVersion_;
}

Scene GameObject::GetScene() const { return Scene(sceneId_); }

bool GameObject::IsInLoadedScene() const { return SceneTable::IsLoaded(sceneId_); }

// Walks up, because Destroy flags only the object it was called on.
bool GameObject::IsDestroyPending() const {
    for (const GameObject* object = this; object; object = object->parent_)
        if (object->destroyPending_) return true;
    return false;
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
    WorldVersion::Bump();
    Component& attached = *component;
    components_.push_back(std::move(component));
    // Comes last, so that a look-up made by any hook run from here already finds the component in
    // the list.
    Lifecycle::Refresh(attached);
    return attached;
}

std::unique_ptr<Component> GameObject::DetachComponent(Component& component) {
    // Moving the pointer out leaves a null slot instead of erasing it, so the vector keeps its
    // size and iterators stay valid.
    for (auto& slot : components_)
        if (slot.get() == &component) return std::move(slot);
    return nullptr;
}

// Shifts later components down, so no walk over components_ may be under way.
void GameObject::CompactComponents() { std::erase(components_, nullptr); }

}  // namespace engine
