/*
 * Works out how much room a row or column needs and shares out the room it gets. Both axes go
 * through the same two methods: along the line of children sizes add up, across it the largest
 * child counts. The totals stored by the input step decide in the placing step how far children
 * grow or shrink, so input must come first for each axis.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/Axis.h"
#include "engine/ui/RectTransform.h"

namespace engine {
LayoutSizes HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    LayoutSizes sizes;
    if (controlSize_[axis]) {
        sizes = LayoutUtility::GetSizes(child, axis);
    } else {
        // The child keeps its own size, so min and preferred are equal and its share cannot
        // shrink.
        const float size = Along(child.SizeDelta(), axis);
        sizes = {size, size, 0.0f};
    }
    if (forceExpand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float padding = PaddingAlong(axis);
    const bool acrossRow = vertical_ != (axis == 1);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    for (const RectTransform* child : RectChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        if (acrossRow) {
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing_;
            totalPreferred += sizes.preferred + spacing_;
            totalFlexible += sizes.flexible;
        }
    }
    // Each child added a spacing, but there is one gap fewer than children; an empty group added
    // none.
    if (!acrossRow && !RectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = Along(GetRectTransform().Size(), axis);
    const float alignment = AlignmentOnAxis(axis);
    const bool acrossRow = vertical_ != (axis == 1);

    if (acrossRow) {
        const float innerSize = size - PaddingAlong(axis);
        for (RectTransform* child : RectChildren()) {
            const LayoutSizes sizes = SizesOf(*child, axis);
            // Without a flexible size the child stops at its preferred size: in 100 of inner room,
            // one that prefers 60 gets 60, or 100 when flexible.
            const float required = std::clamp(innerSize, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            const float start = StartOffset(axis, required);
            if (controlSize_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float offsetInCell = (required - Along(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float position = axis == 0 ? Padding().left : Padding().top;
    float flexibleMultiplier = 0.0f;
    // Room beyond the preferred total goes to the flexible children by weight: 400 against 300
    // with a flexible total of 2 gives 50 per unit. With no flexible child the whole run is
    // aligned instead.
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0)
            position = StartOffset(axis, TotalPreferred(axis) - PaddingAlong(axis));
        else
            flexibleMultiplier = surplus / TotalFlexible(axis);
    }
    // Between the two totals, children move the same fraction from min to preferred: 200 between
    // 100 and 300 gives 0.5. Equal totals are skipped to avoid dividing by zero.
    float minToPreferred = 0.0f;
    if (TotalMin(axis) != TotalPreferred(axis))
        minToPreferred = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);

    for (RectTransform* child : RectChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        const float childSize =
            sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleMultiplier;
        if (controlSize_[axis]) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offsetInCell = (childSize - Along(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        NotePlacedLength(std::max(childSize, Along(child->SizeDelta(), axis)));
        position += childSize + spacing_;
    }
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call gathers the children both axes use, so it must run before the sums.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

}  // namespace engine
