#pragma once
// Sizes its own rectangle to what its content needs (the min or preferred size its layout elements offer, such as a
// layout group's total), so a scrolled list grows with its tiles.
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

class ContentSizeFitter final : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode mode) { SetLayoutProperty(*this, fit_[0], mode); }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode mode) { SetLayoutProperty(*this, fit_[1], mode); }

    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }
    bool ControlsOwnRect() const override { return true; }

private:
    void FitAlongAxis(int axis);

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
