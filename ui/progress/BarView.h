#pragma once
// One view of a progress bar: the bar calls it with its shown and target fractions of a full bar.
#include "engine/object/Component.h"

namespace Tamrisk::ProgressBar {

class BarView : public engine::Component {
public:
    // Whether the view has something new to show; an unforced update asks first.
    virtual bool CanUpdateView(float current, float target) = 0;
    virtual void UpdateView(float current, float target) = 0;
};

}  // namespace Tamrisk::ProgressBar
