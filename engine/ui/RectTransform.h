#pragma once
// The rectangle of a UI object, placed inside its parent's rectangle by anchors, a pivot and offsets.
//
// Anchors are fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right). The pivot is the fraction of
// this rectangle that sits at the anchored position; it is also the centre of the object's scale and rotation,
// which come from the object's Transform. Sizes follow the usual rule:
//     size = parentSize * (anchorMax - anchorMin) + sizeDelta
//     offsetMin = anchoredPosition - sizeDelta * pivot,  offsetMax = anchoredPosition + sizeDelta * (1 - pivot)
// A rectangle whose parent has none (a canvas root) is placed in world space: its anchored position is its local
// position. The Transform's local position is kept in step (written on every read of the geometry), and a local
// position written to the Transform directly is taken over as the new anchored position on the next read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"

namespace engine {

class UiAffine;

class RectTransform final : public Component {
public:
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform();
    ~RectTransform() override;

    // A new object with a rectangle, under `parent` (or a root of the scene new objects go to).
    static RectTransform& Create(std::string name, GameObject* parent = nullptr);
    // The object's rectangle, added when it has none.
    static RectTransform& Require(GameObject& object);
    static RectTransform* Of(const GameObject& object) { return object.GetComponent<RectTransform>(); }

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    // Both anchors at once, for stretching (0,0)-(1,1) or pinning to a point.
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The pivot's position in the parent's space (the parent's pivot is its origin); z is the Transform's.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);

    // In local space: the pivot is the origin, y up.
    engine::Rect Rect() const;
    Vector2 Size() const;
    // Changes sizeDelta so that the size along the axis (0 horizontal, 1 vertical) becomes `size`.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Anchors to one parent edge and places the rectangle `inset` in from it, `size` long along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Bottom-left, top-left, top-right, bottom-right, in UI world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The screen-pixel box around the world corners (origin top-left, y down).
    engine::Rect ScreenRect() const;
    static engine::Rect ScreenBounds(const std::array<Vector3, 4>& worldCorners);
    // The point in local space (pivot origin, y up) under a screen point; nothing when the rectangle is flattened
    // by a zero scale.
    std::optional<Vector2> ScreenToLocalPoint(Vector2 screenPoint) const;
    Vector2 LocalToScreenPoint(Vector2 localPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The rectangle of the parent object, if it has one.
    RectTransform* ParentRect() const;
    // Local space to UI world space, through every parent.
    UiAffine LocalToWorld() const;

    // Counts every change of any rectangle's size, and rectangles made and destroyed.
    static std::uint64_t SizeVersion() { return sizeVersion_; }

    // Raised after the size or placement of this rectangle changed: through its own setters, or because the size of
    // a parent changed. Handlers run synchronously, inside the setter that caused the change.
    Event<>& Changed() { return changed_; }

protected:
    // Switching the object on or off adds it to or takes it from the layout it is in.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiTreeWalk;
    friend class LayoutRebuilder;

    // The parent's local rectangle; empty at a root, which places the pivot at the local position.
    engine::Rect ParentFrame() const;
    // This rectangle inside a parent rectangle (both in their own local spaces).
    engine::Rect RectIn(const engine::Rect& parent) const;
    Vector2 AnchorReference(const engine::Rect& parent) const;
    // Takes over a local position written to the Transform behind this rectangle's back.
    void AdoptTransformPosition(const engine::Rect& parent) const;
    // Writes the pivot position inside this parent rectangle to the Transform; returns it.
    Vector3 PlaceIn(const engine::Rect& parent) const;
    // Applies a change of anchors, pivot or size, keeping the anchored position; the size counts as changed.
    template <class Change>
    void Reshape(Change change);
    void SetSizeAndPosition(Vector2 sizeDelta, Vector2 position);
    void NotifyChanged(bool sizeChanged);
    void RaiseChanged(bool sizeChanged);
    // Brings the cache up to date when any rectangle's size or the hierarchy changed since it was filled.
    void Refresh() const;

    // Sizes depend on every rectangle above, so they are cached until any size or parent changes anywhere;
    // moving a rectangle keeps every cache.
    struct Cache {
        std::uint64_t sizeVersion = ~std::uint64_t{0};
        std::uint64_t hierarchyVersion = ~std::uint64_t{0};
        RectTransform* parent = nullptr;
        engine::Rect rect;
    };
    static inline std::uint64_t sizeVersion_ = 0;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    mutable Vector3 writtenPosition_;  // what this rectangle last wrote to the Transform
    mutable Cache cache_;
    Event<> changed_;
    std::size_t layoutMark_ = 0;  // its place in the layout's marks, plus one; 0 when not marked
};

}  // namespace engine
