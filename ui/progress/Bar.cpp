/*
 * Turns a value and its maximum into a target fraction and moves the shown fraction there in even
 * steps. SetValue stores the target and, unless told to be instant, leaves the movement to Update,
 * which rests once both fractions are equal. Both reach the views through UpdateViews.
 */
#include "ui/progress/Bar.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "core/utils/DebugQuor.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "ui/progress/BarView.h"

namespace Tamrisk::ProgressBar {

void Bar::SetValue(float value, float maxValue, bool instant) {
    try {
        value_ = value;
        maxValue_ = maxValue;
        const float fraction = maxValue > 0.0f ? value / maxValue : 0.0f;
        // clamp would let NaN through, so a fraction that is not finite counts as an empty bar.
        target_ = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
        if (!instant) return;
        current_ = target_;
        UpdateViews(true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Bar.SetValue() | {0}", error.what()));
    }
}

void Bar::Update() {
    try {
        if (current_ == target_) return;
        const float step = fillSeconds_ > 0.0f ? engine::Time::DeltaTime() / fillSeconds_ : 1.0f;
        // min and max stop exactly on the target, which lets the equality test above end the
        // movement. With 0.5 seconds to fill and a 0.1 second frame the step is 0.2, so 0.9 on its
        // way to 1.0 lands on 1.0.
        current_ = current_ < target_ ? std::min(current_ + step, target_) : std::max(current_ - step, target_);
        UpdateViews(false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Bar.Update() | {0}", error.what()));
    }
}

void Bar::UpdateViews(bool force) {
    for (BarView* view : GetComponentsInChildren<BarView>(true))
        if (force || view->CanUpdateView(current_, target_)) view->UpdateView(current_, target_);
}

}  // namespace Tamrisk::ProgressBar
