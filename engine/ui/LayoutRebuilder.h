#pragma once
// Runs the layout controllers (see LayoutController.h). A pass runs only the controllers under rectangles marked
// since the last one: what sizes or places a rectangle (its size, anchors, pivot, a move under a group, its object
// switched on or off, a layout property, a text) marks the layout root above it, the topmost object reached through
// parents that run controllers. A change of parent or of sibling order anywhere runs every controller. A pass's own
// changes mark again, so the next pass settles them; a settled layout costs nothing. Code that changed a layout and
// needs its sizes at once rebuilds the part under one rectangle.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Component.h"

namespace engine {

class GameObject;
class RectTransform;

class LayoutRebuilder {
public:
    // Runs the controllers under the marked rectangles; returns how many ran.
    static int RebuildDirty();
    static void RebuildAll();
    // The controllers on the rectangle's object and below it.
    static void ForceRebuildLayoutImmediate(RectTransform& root);

    // Nothing changed a size or the hierarchy since the last pass, so what it placed is where it put it.
    static bool LaidOut();

    // The object's size, its layout properties or its being in the layout changed.
    static void MarkLayoutForRebuild(const GameObject& object);
    // Only the group that places the object cares about a move.
    static void MarkMoved(const GameObject& object);
    // A rectangle going away leaves the marks.
    static void Forget(RectTransform& rect);

private:
    static bool UnderMarked(const GameObject& object);

    static inline std::vector<RectTransform*> marked_;
    static inline std::uint64_t laidOutHierarchy_ = ~std::uint64_t{0};
    static inline std::uint64_t laidOutSizes_ = ~std::uint64_t{0};
};

// Sets a property the layout reads, marking the owner's layout when the value changes.
template <class T, class U>
void SetLayoutProperty(const Component& owner, T& field, U&& value) {
    if (field == value) return;
    field = std::forward<U>(value);
    LayoutRebuilder::MarkLayoutForRebuild(owner.GetGameObject());
}

}  // namespace engine
