#pragma once
// A progress bar driven with a value and a maximum: its shown fraction moves towards the target at a steady speed,
// and every view on the bar or under it hears of each step (asked first with CanUpdateView, unless forced).
#include "engine/routine/Behaviour.h"

namespace Tamrisk::ProgressBar {

class Bar : public engine::Behaviour {
public:
    // The bar moves a full length in this many seconds.
    static constexpr float DEFAULT_FILL_SECONDS = 0.5f;

    float Value() const { return value_; }
    float MaxValue() const { return maxValue_; }
    // The target becomes value / maxValue, clamped to 0..1 (0 when maxValue is not positive); with instant the
    // bar stands there at once and every view is updated.
    void SetValue(float value, float maxValue, bool instant = false);
    float CurrentFraction() const { return current_; }
    float TargetFraction() const { return target_; }
    void SetFillSeconds(float seconds) { fillSeconds_ = seconds; }

protected:
    void Start() override { UpdateViews(true); }
    void Update() override;

private:
    void UpdateViews(bool force);

    float value_ = 0.0f;
    float maxValue_ = 1.0f;
    float current_ = 0.0f;
    float target_ = 0.0f;
    float fillSeconds_ = DEFAULT_FILL_SECONDS;
};

}  // namespace Tamrisk::ProgressBar
