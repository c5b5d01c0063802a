#pragma once
// Children in a row or a column with spacing between them. With control child size the group sets the children's
// sizes from their min, preferred and flexible sizes (see ILayoutElement); force expand gives each child a
// flexible size of at least 1, so spare room is shared out.
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { SetLayoutProperty(*this, spacing_, spacing); }
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool expand) { SetLayoutProperty(*this, forceExpand_[0], expand); }
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool expand) { SetLayoutProperty(*this, forceExpand_[1], expand); }
    bool ChildControlWidth() const { return controlSize_[0]; }
    void SetChildControlWidth(bool control) { SetLayoutProperty(*this, controlSize_[0], control); }
    bool ChildControlHeight() const { return controlSize_[1]; }
    void SetChildControlHeight(bool control) { SetLayoutProperty(*this, controlSize_[1], control); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    // A negative spacing may lay children over one another.
    std::optional<int> FlowAxis() const override {
        if (spacing_ < 0.0f) return std::nullopt;
        return vertical_ ? 1 : 0;
    }

private:
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

    LayoutSizes SizesOf(const RectTransform& child, int axis) const;

    bool vertical_;
    float spacing_ = 0.0f;
    bool forceExpand_[2] = {true, true};
    bool controlSize_[2] = {true, true};
};

}  // namespace engine
