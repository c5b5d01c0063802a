#pragma once
// The base of the groups that place the active children of their object that have rectangles and do not ignore
// layout. Children are placed from the top-left corner of the group's rectangle inside its padding, x to the right
// and y downwards; the child alignment places what is smaller than the room.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/RectOffset.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset padding) { SetLayoutProperty(*this, padding_, padding); }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { SetLayoutProperty(*this, childAlignment_, alignment); }

    // What the group needs for its children, as worked out by the last layout pass.
    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }

    void CalculateLayoutInputHorizontal() override;

    // What the last layout pass placed, for walks that skip the children lying outside a view.
    struct PlacedChildren {
        int axis;       // 0: left to right, 1: top to bottom, each after the one before and none overlapping
        float longest;  // the longest child along the axis
        const std::vector<RectTransform*>& rects;
        const std::vector<std::size_t>& siblings;  // their sibling indices, rising
        const std::vector<std::size_t>& others;    // sibling indices of the children the group leaves alone
    };
    // Nothing when the group does not place in one row, or sizes or children changed since the last pass.
    std::optional<PlacedChildren> PlacedInOrder() const;

protected:
    const std::vector<RectTransform*>& RectChildren() const { return children_; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
    // The axis the children follow one another along without overlapping, if they do.
    virtual std::optional<int> FlowAxis() const { return std::nullopt; }
    // Called by the group as it places a child along the flow.
    void NotePlacedLength(float length) { longest_ = std::max(longest_, length); }
    float PaddingAlong(int axis) const { return axis == 0 ? padding_.Horizontal() : padding_.Vertical(); }
    // Fraction of the free room that goes before the children: 0, 0.5 or 1.
    float AlignmentOnAxis(int axis) const;
    // Where children that need `requiredSpace` (padding excluded) start, from the left or the top.
    float StartOffset(int axis, float requiredSpace) const;
    // Places `child` at `position` from the left or top edge, `size` long (the size is left as it is when absent).
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

private:
    void CollectChildren();

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children_;
    std::vector<std::size_t> childSiblings_;
    std::vector<std::size_t> otherSiblings_;
    std::uint64_t collectedHierarchy_ = ~std::uint64_t{0};
    std::size_t collectedCount_ = 0;
    float longest_ = 0.0f;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
