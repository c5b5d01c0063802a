#pragma once
// A game object: a named node of the scene tree with a tag, an active flag, a transform and components.
// The world owns every game object; code that keeps one across frames holds a Handle, not a pointer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"

namespace engine {

class Scene;
class GameObject;

void DontDestroyOnLoad(GameObject& object);

// The component as a T (a component class or an interface), or nullptr; the cast runs once per component class.
template <class T>
T* As(Component& component) {
    using Plain = std::remove_const_t<T>;
    ComponentType* type = component.MadeAs();
    if (!type) return dynamic_cast<T*>(&component);
    static const std::size_t question = ComponentType::NewQuestion();
    ComponentType::Answer& answer = type->AnswerTo(question);
    if (answer == ComponentType::Answer::Unknown)
        answer = dynamic_cast<Plain*>(&component) ? ComponentType::Answer::Yes : ComponentType::Answer::No;
    if (answer == ComponentType::Answer::No) return nullptr;
    // The class is known to be a T, so a component class needs no run-time cast.
    if constexpr (std::is_base_of_v<Component, Plain>)
        return static_cast<T*>(&component);
    else
        return dynamic_cast<T*>(&component);
}

class GameObject final : public Object {
public:
    // The object goes under the parent when one is given, else to the scene that new objects go to: the active
    // scene, or the scene or template being built.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // The first object with this name that is active in a loaded scene, in creation order.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and every parent too.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    GameObject* Parent() const { return parent_; }
    GameObject& Root();
    // Appends the object to the parent's children and moves it to the parent's scene (nullptr makes it a root of its
    // current scene). With worldPositionStays the world position, rotation and scale are kept, else the local ones.
    // Refuses (false, logged) to put an object under itself.
    bool SetParent(GameObject* parent, bool worldPositionStays = true);
    // True for the ancestor itself too.
    bool IsChildOf(const GameObject& ancestor) const;
    // Counts every change of parent or sibling order and every child destroyed anywhere, so layers that cache what depends on the hierarchy know when to drop it.
    static std::uint64_t HierarchyVersion() { return hierarchyVersion_; }
    const std::vector<GameObject*>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    // Throws std::out_of_range for an index past the last child.
    GameObject& GetChild(std::size_t index) const { return *children_.at(index); }
    // The first direct child with this name, inactive ones included.
    GameObject* FindChild(std::string_view name) const;
    // Order among the parent's children; roots are not ordered and report 0.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0)); }

    // Templates belong to no scene; their scene is not loaded.
    engine::Scene GetScene() const;
    bool IsInLoadedScene() const;
    // Destroy was called on it or a parent; it stays until the end of the frame.
    bool IsDestroyPending() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // Look-ups test every component of the object in the order they were added, enabled or not (each class is cast
    // once, see ComponentType.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Every component in the order added, enabled or not: for walks that sort an object's parts in one pass
    // without making a list per object.
    template <class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const auto& component : components_) visit(*component);
    }
    // This object first, then its children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

private:
    friend class Component;
    friend class Lifecycle;
    friend class Destruction;
    friend class ObjectRegistry;
    friend void DontDestroyOnLoad(GameObject& object);

    GameObject(std::string name, std::uint32_t sceneId);

    static GameObject* TakeComponentOwner() { return std::exchange(componentOwner_, nullptr); }
    Component& AttachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<Component> DetachComponent(Component& component);
    void CompactComponents();
    void UpdateHierarchyState();
    void SetSceneTree(std::uint32_t sceneId);
    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& found) const;

    static inline GameObject* componentOwner_ = nullptr;
    static inline std::uint64_t hierarchyVersion_ = 0;

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool destroying_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform transform_{*this};
    // A destroyed component leaves an empty slot until the end of the frame, so walks over the list stay valid.
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t sceneId_;
    std::size_t registryIndex_ = 0;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    struct OwnerScope {
        explicit OwnerScope(GameObject* owner) { componentOwner_ = owner; }
        ~OwnerScope() { componentOwner_ = nullptr; }
    } scope(this);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    // Named through Component: a component class may have members of the same names.
    Component& base = result;
    base.type_ = &ComponentType::Of<T>();
    base.updates_ = Component::HasOwnUpdate<T>();
    base.lateUpdates_ = Component::HasOwnLateUpdate<T>();
    AttachComponent(std::move(component));
    return result;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_)
        if (auto* found = (component ? As<T>(*component) : nullptr)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_)
        if (auto* typed = (component ? As<T>(*component) : nullptr)) found.push_back(typed);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const GameObject* child : children_)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(bool includeInactive, std::vector<T*>& found) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_)
        if (auto* typed = (component ? As<T>(*component) : nullptr)) found.push_back(typed);
    for (const GameObject* child : children_) child->CollectInChildren(includeInactive, found);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(includeInactive, found);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (!includeInactive && !object->activeInHierarchy_) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner_->GetComponents<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
