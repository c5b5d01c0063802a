/*
 * Turns anchors, pivot, sizeDelta and anchored position into a local rectangle and a Transform
 * position, and maps points between local space, UI world space and the screen. Reads are lazy:
 * Refresh() fills the cached rectangle, and LocalPosition() adopts an outside write to the
 * Transform before writing the computed position back. Setters adopt before they change a field,
 * then place the rectangle and end in NotifyChanged(), which marks the layout and raises
 * Changed(). The shared sizeVersion_ makes every cache stale at once.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

#include "engine/object/Transform.h"
#include "engine/ui/Axis.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiAffine.h"
#include "engine/ui/UiScreen.h"

namespace engine {
namespace {

// The map from the object's local space into UI world space. The topmost rectangle of a tree (a canvas root) is
// placed in world space directly, whatever objects without rectangles lie above it.
UiAffine ObjectToWorld(const GameObject& object) {
    const RectTransform* rect = RectTransform::Of(object);
    const Transform& transform = object.GetTransform();
    const Vector3 local = rect ? rect->LocalPosition() : transform.LocalPosition();
    const UiAffine placement =
        UiAffine::FromPlacement(local.XY(), transform.LocalScale().XY(), transform.LocalRotationZ());
    const GameObject* parent = object.Parent();
    if (!parent || (rect && !rect->ParentRect())) return placement;
    return ObjectToWorld(*parent) * placement;
}

}  // namespace

// The object may already have children whose caches say they have no parent rectangle; a new
// version makes them look again.
RectTransform::RectTransform() { ++sizeVersion_; }

RectTransform::~RectTransform() {
    // Children's caches may still point at this rectangle, so they must go stale.
    ++sizeVersion_;
    LayoutRebuilder::Forget(*this);
}

void RectTransform::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(GetGameObject()); }

void RectTransform::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(GetGameObject()); }

RectTransform& RectTransform::Create(std::string name, GameObject* parent) {
    return GameObject::Create(std::move(name), parent).AddComponent<RectTransform>();
}

RectTransform& RectTransform::Require(GameObject& object) {
    if (RectTransform* rect = Of(object)) return *rect;
    return object.AddComponent<RectTransform>();
}

// Calling Rect() on the parent refreshes it first, and so on upwards, so stale caches fill from
// the top down. Both versions count, since a new parent can change the result without any size
// having changed.
void RectTransform::Refresh() const {
    if (cache_.sizeVersion == sizeVersion_ && cache_.hierarchyVersion == GameObject::HierarchyVersion()) return;
    const GameObject* parentObject = GetGameObject().Parent();
    cache_.parent = parentObject ? Of(*parentObject) : nullptr;
    cache_.rect = RectIn(cache_.parent ? cache_.parent->Rect() : engine::Rect{});
    cache_.sizeVersion = sizeVersion_;
    cache_.hierarchyVersion = GameObject::HierarchyVersion();
}

RectTransform* RectTransform::ParentRect() const {
    Refresh();
    return cache_.parent;
}

engine::Rect RectTransform::ParentFrame() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Rect() : engine::Rect{};
}

// In a parent 200 wide with anchors 0 and 1, a sizeDelta of -20 gives a width of 180, and a pivot
// of 0.5 puts the left edge at -90.
engine::Rect RectTransform::RectIn(const engine::Rect& parent) const {
    const Vector2 size = Times({parent.width, parent.height}, anchorMax_ - anchorMin_) + sizeDelta_;
    const Vector2 min = Times(pivot_, size) * -1.0f;
    return {min.x, min.y, size.x, size.y};
}

engine::Rect RectTransform::Rect() const {
    Refresh();
    return cache_.rect;
}

Vector2 RectTransform::Size() const {
    const engine::Rect rect = Rect();
    return {rect.width, rect.height};
}

// The point in the parent's space where an anchored position of zero puts the pivot. With a parent
// from -100 to 100, anchors 0 and 0.5 and pivot 0.5, the fraction is 0.25 and the point -50.
Vector2 RectTransform::AnchorReference(const engine::Rect& parent) const {
    const Vector2 anchorPoint = anchorMin_ + Times(anchorMax_ - anchorMin_, pivot_);
    return Vector2{parent.x, parent.y} + Times({parent.width, parent.height}, anchorPoint);
}

// writtenPosition_ tells an outside write from a position that is merely out of date. After a
// parent's resize the Transform still holds the last written value, so the anchored position is
// kept; any other value is turned back into an anchored position.
void RectTransform::AdoptTransformPosition(const engine::Rect& parent) const {
    const Vector3 local = GetTransform().LocalPosition();
    if (local == writtenPosition_) return;
    anchoredPosition_ = local.XY() - AnchorReference(parent);
    writtenPosition_ = local;
}

Vector3 RectTransform::PlaceIn(const engine::Rect& parent) const {
    AdoptTransformPosition(parent);
    const Vector2 position = AnchorReference(parent) + anchoredPosition_;
    const Vector3 local{position.x, position.y, GetTransform().LocalPosition().z};
    GetTransform().SetLocalPosition(local);
    writtenPosition_ = local;
    return local;
}

Vector3 RectTransform::LocalPosition() const { return PlaceIn(ParentFrame()); }

void RectTransform::SetLocalPosition(Vector3 position) {
    const Vector3 before = LocalPosition();
    GetTransform().SetLocalPosition(position);
    // Reading the position again is what adopts the value just written.
    if (LocalPosition() != before) NotifyChanged(false);
}

Vector2 RectTransform::AnchoredPosition() const {
    AdoptTransformPosition(ParentFrame());
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const engine::Rect parent = ParentFrame();
    AdoptTransformPosition(parent);
    if (anchoredPosition_ == position) return;
    anchoredPosition_ = position;
    PlaceIn(parent);
    NotifyChanged(false);
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, anchorMax_); }

void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(anchorMin_, anchor); }

// Adoption comes before the change because an outside position belongs to the old anchors and
// pivot; measured against the new ones it would give a different anchored position.
template <class Change>
void RectTransform::Reshape(Change change) {
    const engine::Rect parent = ParentFrame();
    AdoptTransformPosition(parent);
    change();
    PlaceIn(parent);
    NotifyChanged(true);
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    if (anchorMin == anchorMin_ && anchorMax == anchorMax_) return;
    Reshape([&] {
        anchorMin_ = anchorMin;
        anchorMax_ = anchorMax;
    });
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == pivot_) return;
    Reshape([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    Reshape([&] { sizeDelta_ = sizeDelta; });
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Times(sizeDelta_, pivot_); }

Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + Times(sizeDelta_, Vector2{1, 1} - pivot_); }

// Keeps the opposite corner in place. With sizeDelta 100, pivot 0.5 and position 0, an offset of
// -40 is a change of 10: sizeDelta becomes 90 and the position 5, so offsetMax stays 5 + 45 = 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - OffsetMin();
    const Vector2 position = anchoredPosition_ + Times(change, Vector2{1, 1} - pivot_);
    SetSizeAndPosition(sizeDelta_ - change, position);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    SetSizeAndPosition(sizeDelta_ + change, anchoredPosition_ + Times(change, pivot_));
}

// Callers must already have adopted the Transform's position, as reading AnchoredPosition() or an
// offset does. Otherwise PlaceIn() could replace the position set here with an outside write.
void RectTransform::SetSizeAndPosition(Vector2 sizeDelta, Vector2 position) {
    const bool sizeChanged = sizeDelta != sizeDelta_;
    if (!sizeChanged && position == AnchoredPosition()) return;
    sizeDelta_ = sizeDelta;
    anchoredPosition_ = position;
    PlaceIn(ParentFrame());
    NotifyChanged(sizeChanged);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 sizeDelta = sizeDelta_;
    const engine::Rect parent = ParentFrame();
    const float parentSize = axis == 0 ? parent.width : parent.height;
    Along(sizeDelta, axis) = size - parentSize * (Along(anchorMax_, axis) - Along(anchorMin_, axis));
    SetSizeDelta(sizeDelta);
}

// With both anchors on one edge the size no longer follows the parent along this axis, so
// sizeDelta is the size itself. Changed() can be raised twice, for the anchors and then for size
// and position.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool farEdge = edge == Edge::Top || edge == Edge::Right;
    const float anchor = farEdge ? 1.0f : 0.0f;
    Vector2 anchorMin = anchorMin_;
    Vector2 anchorMax = anchorMax_;
    Along(anchorMin, axis) = anchor;
    Along(anchorMax, axis) = anchor;
    SetAnchors(anchorMin, anchorMax);

    Vector2 sizeDelta = sizeDelta_;
    Along(sizeDelta, axis) = size;
    Vector2 position = AnchoredPosition();
    const float pivot = Along(pivot_, axis);
    // At the right edge, inset 10, size 100 and pivot 0.5 give -10 - 50 = -60, so the rectangle
    // spans -110 to -10 from that edge.
    Along(position, axis) = farEdge ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    SetSizeAndPosition(sizeDelta, position);
}

UiAffine RectTransform::LocalToWorld() const { return ObjectToWorld(GetGameObject()); }

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const UiAffine toWorld = LocalToWorld();
    const engine::Rect r = Rect();
    const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
    std::array<Vector3, 4> world;
    for (int i = 0; i < 4; ++i) {
        const Vector2 point = toWorld.Apply(corners[i]);
        world[i] = {point.x, point.y, 0.0f};
    }
    return world;
}

engine::Rect RectTransform::ScreenRect() const { return ScreenBounds(GetWorldCorners()); }

engine::Rect RectTransform::ScreenBounds(const std::array<Vector3, 4>& worldCorners) {
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // The smallest float is lowest(); min() is a tiny positive number and would beat negative
    // screen coordinates.
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : worldCorners) {
        const Vector2 screen = UiScreen::WorldToScreen(corner);
        min = {std::min(min.x, screen.x), std::min(min.y, screen.y)};
        max = {std::max(max.x, screen.x), std::max(max.y, screen.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

std::optional<Vector2> RectTransform::ScreenToLocalPoint(Vector2 screenPoint) const {
    const std::optional<UiAffine> toLocal = LocalToWorld().Inverse();
    if (!toLocal) return std::nullopt;
    return toLocal->Apply(UiScreen::ScreenToWorld(screenPoint).XY());
}

Vector2 RectTransform::LocalToScreenPoint(Vector2 localPoint) const {
    const Vector2 world = LocalToWorld().Apply(localPoint);
    return UiScreen::WorldToScreen({world.x, world.y, 0.0f});
}

// Tests in local space, so a rotated rectangle is hit by its true shape; points on the edges count
// as inside.
bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const std::optional<Vector2> local = ScreenToLocalPoint(screenPoint);
    if (!local) return false;
    const engine::Rect r = Rect();
    return local->x >= r.x && local->x <= r.XMax() && local->y >= r.y && local->y <= r.YMax();
}

void RectTransform::NotifyChanged(bool sizeChanged) {
    // The layout root above this rectangle holds every rectangle a change of its size reaches.
    if (sizeChanged)
        LayoutRebuilder::MarkLayoutForRebuild(GetGameObject());
    else
        LayoutRebuilder::MarkMoved(GetGameObject());
    RaiseChanged(sizeChanged);
}

void RectTransform::RaiseChanged(bool sizeChanged) {
    // Counted before the handlers run, so a handler that reads a size gets the new one.
    if (sizeChanged) ++sizeVersion_;
    changed_.Raise();
    if (!sizeChanged) return;
    // Copied so that a handler may add or reparent children during the loop. A child without a
    // rectangle ends the walk there, as rectangles below it take no size from above.
    const std::vector<GameObject*> children = GetGameObject().Children();
    for (GameObject* child : children)
        if (RectTransform* rect = Of(*child)) rect->RaiseChanged(true);
}

}  // namespace engine
