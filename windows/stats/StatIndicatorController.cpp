/*
 * Drives one gauge: Init stores a title and a value function, and Update polls that function on a
 * timer, passing the reading to the needle, the percentage text and its colour. Before Init has
 * run, updates draw nothing.
 */
#include "windows/stats/StatIndicatorController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "engine/time/Time.h"

void StatIndicatorController::Init(const std::string& title, GetValue getValue) {
    try {
        if (engine::Text* live = titleText.Get()) live->SetText(title);
        getValueMethod = std::move(getValue);
        isInited = true;
        UpdateView();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StatIndicatorController.Init() | {0}", error.what()));
    }
}

void StatIndicatorController::Update() {
    try {
        updateTimeCounter += engine::Time::DeltaTime();
        if (updateTimeCounter <= UPDATE_INTERVAL) return;
        UpdateView();
        // Set back to zero rather than reduced by the interval, so one long frame leads to a
        // single redraw, not several.
        updateTimeCounter = 0.0f;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StatIndicatorController.Update() | {0}", error.what()));
    }
}

void StatIndicatorController::UpdateView() {
    try {
        if (!isInited || !getValueMethod) return;
        // A value that is no number would turn the needle nowhere; it reads as no load.
        const float read = getValueMethod();
        const float value = std::isfinite(read) ? read : 0.0f;
        // A value of 0.25 turns the needle to -45 degrees; 1.3 would give -234 and is held at
        // -180. The text below is not limited and would show 130.
        if (engine::RectTransform* arrow = arrowRT.Get())
            arrow->GetTransform().SetLocalRotationZ(
                std::clamp(FULL_LOAD_ARROW_ROTATION_VALUE * value, FULL_LOAD_ARROW_ROTATION_VALUE, 0.0f));
        const float percent = value * 100.0f;
        if (engine::Text* live = percentText.Get()) {
            live->SetText(Singleton::Int2PercentStr(static_cast<std::int32_t>(std::lround(percent))));
            live->SetColor(ColorOf(percent));
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StatIndicatorController.UpdateView() | {0}", error.what()));
    }
}

// The limits are exclusive and meet the unrounded percent: 75 still takes step 3, while 75.3 takes
// step 4 though its text is rounded to 75.
engine::Color StatIndicatorController::ColorOf(float percent) const {
    if (percent > PERCENT_TEXT_COLOR_STEP_4) return percentTextColorStep4;
    if (percent > PERCENT_TEXT_COLOR_STEP_3) return percentTextColorStep3;
    if (percent > PERCENT_TEXT_COLOR_STEP_2) return percentTextColorStep2;
    return percentTextColorStep1;
}
