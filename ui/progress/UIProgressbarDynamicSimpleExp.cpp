/*
 * Writes the bar's text as experience reached out of experience needed. The shown fraction is
 * shared with the base bar: Update lowers it at once when the target has dropped and leaves rises
 * to the base easing, while the text multiplies it by expValue4Lvl.
 */
#include "ui/progress/UIProgressbarDynamicSimpleExp.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"

namespace {

// Experience needs are far below this; a larger value would not fit the text's whole number.
constexpr float MaxShownExp = 2.0e9f;

// Casting a float outside the integer's range is undefined, so the value is clamped first and NaN
// or infinity becomes 0.
std::int32_t ShownWhole(float value) {
    return std::isfinite(value) ? static_cast<std::int32_t>(std::clamp(value, -MaxShownExp, MaxShownExp)) : 0;
}

}  // namespace

void UIProgressbarDynamicSimpleExp::SetExpValue4Lvl(float value) {
    expValue4Lvl = value;
    UpdateControls();
}

std::int32_t UIProgressbarDynamicSimpleExp::ExpValueCur() const {
    // A quarter of a need of 150 is 37.5 and shows as 38.
    return ShownWhole(std::ceil(currentAmount * expValue4Lvl));
}

std::string UIProgressbarDynamicSimpleExp::BuildPercentString(float) {
    return fmt::format("{0}/{1}", Singleton::Int2Str(ExpValueCur(), false),
                       Singleton::Int2Str(ShownWhole(std::trunc(expValue4Lvl)), false));
}

void UIProgressbarDynamicSimpleExp::Update() {
    try {
        if (fillAmount < currentAmount) {
            // This makes both fills equal, so the base Update below finds nothing left to move.
            currentAmount = fillAmount;
            UpdateControls();
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIProgressbarDynamicSimpleExp.Update() | {0}", error.what()));
    }
    UIProgressbarDynamic::Update();
}
