/*
 * Gathers the children a layout group arranges, keeps the group's size totals and places children
 * from the top-left corner. The horizontal input step refreshes the child list for the rest of the
 * pass, so a derived group that overrides that step must call the base one.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Axis.h"
#include "engine/ui/ComponentQuery.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool Ignored(const GameObject& child) {
    bool ignored = false;
    ForEachEnabled<const ILayoutIgnorer>(child,
                                         [&ignored](const ILayoutIgnorer& each) { ignored |= each.IgnoreLayout(); });
    return ignored;
}

}  // namespace

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::CollectChildren() {
    children_.clear();
    childSiblings_.clear();
    otherSiblings_.clear();
    longest_ = 0.0f;
    const std::vector<GameObject*>& children = GetGameObject().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = *children[i];
        if (!child.ActiveInHierarchy()) continue;
        RectTransform* rect = RectTransform::Of(child);
        if (!rect) continue;
        // Left out of layout but remembered by index; inactive children and those without a
        // RectTransform are in neither list.
        if (Ignored(child)) {
            otherSiblings_.push_back(i);
            continue;
        }
        children_.push_back(rect);
        childSiblings_.push_back(i);
    }
    collectedHierarchy_ = GameObject::HierarchyVersion();
    collectedCount_ = children.size();
}

std::optional<LayoutGroup::PlacedChildren> LayoutGroup::PlacedInOrder() const {
    const std::optional<int> axis = FlowAxis();
    // The saved indices point into the child list as it was, so they are given out only while the
    // layout is done and the hierarchy unchanged.
    if (!axis || !LayoutRebuilder::LaidOut() || collectedHierarchy_ != GameObject::HierarchyVersion() ||
        collectedCount_ != GetGameObject().ChildCount())
        return std::nullopt;
    return PlacedChildren{*axis, longest_, children_, childSiblings_, otherSiblings_};
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFraction(childAlignment_);
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    const float available = Along(GetRectTransform().Size(), axis);
    // Padding 10 on both sides, 400 wide and 300 required leave 80; at a fraction of 0.5 the start
    // is 10 + 40 = 50. A negative surplus moves the start back by the same fraction.
    const float surplus = available - (requiredSpace + PaddingAlong(axis));
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    Vector2 sizeDelta = child.SizeDelta();
    // Size goes first, because placing reads it back to allow for the pivot.
    Along(sizeDelta, axis) = size;
    child.SetSizeDelta(sizeDelta);
    SetChildAlongAxis(child, axis, position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // Pinned to the top-left corner along the axis: x grows to the right, y downwards.
    Vector2 anchorMin = child.AnchorMin();
    Vector2 anchorMax = child.AnchorMax();
    Along(anchorMin, axis) = axis == 0 ? 0.0f : 1.0f;
    Along(anchorMax, axis) = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchors(anchorMin, anchorMax);
    const float size = Along(child.SizeDelta(), axis);
    const float pivot = Along(child.Pivot(), axis);
    Vector2 anchored = child.AnchoredPosition();
    // The anchored position is the pivot's: position 20, size 100 and pivot 0.5 give 70 for x and,
    // as y points up, -70 for y.
    Along(anchored, axis) = axis == 0 ? position + size * pivot : -position - size * (1.0f - pivot);
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine
