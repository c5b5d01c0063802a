/*
 * Eases a shown fill towards a stored target. Update takes one step with GetNextValue and, if the
 * fill moved, calls UpdateControls, which writes the text and fill and calls InitViewByLvl when
 * the level differs from currentLvl. Subclasses change the levels, text and look through the
 * virtual methods and keep this cycle. ResetProgress empties the shown fill but not the target, so
 * later updates climb towards it again.
 */
#include "ui/progress/UIProgressbarDynamic.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "engine/time/Time.h"

void UIProgressbarDynamic::SetFillAmount(float value) {
    fillAmount = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

UIProgressbarDynamic::ProgressLvl UIProgressbarDynamic::CalcProgressLvl(float percent) {
    // A limit belongs to the level below it: with the defaults 50 is still First, 50.5 is Second
    // and 80.5 is Third.
    if (percent <= secondLimitValue) return ProgressLvl::First;
    if (percent <= thirdLimitValue) return ProgressLvl::Second;
    return ProgressLvl::Third;
}

std::string UIProgressbarDynamic::BuildPercentString(float percent) {
    if (percent >= 100.0f && !fullText.empty()) return fullText;
    // Cutting off shows 99.6 as 99%, so 100% waits for a full bar; rounding up shows 0.2 as 1%, so
    // a bar just begun does not read as empty.
    const float whole = ceilPercent ? std::ceil(percent) : std::trunc(percent);
    return fmt::format("{0}%", Singleton::Int2Str(static_cast<std::int32_t>(whole), false));
}

// reverseLvls swaps the first and third looks around the second. Levels without a case of their
// own, None among them, are treated as First.
int UIProgressbarDynamic::LookOf(ProgressLvl level) const {
    switch (level) {
        case ProgressLvl::Second:
            return 2;
        case ProgressLvl::Third:
            return reverseLvls ? 1 : 3;
        default:
            return reverseLvls ? 3 : 1;
    }
}

const std::string& UIProgressbarDynamic::GetProgressBackgroundSpriteByLvl(ProgressLvl level) const {
    switch (LookOf(level)) {
        case 2:
            return secondLimitBackgroundSprite;
        case 3:
            return thirdLimitBackgroundSprite;
        default:
            return firstLimitBackgroundSprite;
    }
}

const std::string& UIProgressbarDynamic::GetProgressFullSpriteByLvl(ProgressLvl level) const {
    switch (LookOf(level)) {
        case 2:
            return secondLimitFullSprite;
        case 3:
            return thirdLimitFullSprite;
        default:
            return firstLimitFullSprite;
    }
}

engine::Color UIProgressbarDynamic::GetOutLineColorByProgressLvl(ProgressLvl level) const {
    switch (LookOf(level)) {
        case 2:
            return secondLimitColor;
        case 3:
            return thirdLimitColor;
        default:
            return firstLimitColor;
    }
}

void UIProgressbarDynamic::InitViewByLvl(ProgressLvl level) {
    if (backgroundImage) backgroundImage->SetSprite(GetProgressBackgroundSpriteByLvl(level));
    if (fullImage) fullImage->SetSprite(GetProgressFullSpriteByLvl(level));
    const engine::Color color = GetOutLineColorByProgressLvl(level);
    if (percentTextOutline) percentTextOutline->SetEffectColor(color);
    if (percentText && changeTextColor) percentText->SetColor(color);
}

float UIProgressbarDynamic::GetNextValue(float current, float target) const {
    if (current == target) return current;
    // The step is a share of the remaining gap, so the bar slows as it nears the target, and
    // minIncValue keeps it from crawling. With the defaults a gap of 0.5 gives 0.075, which is
    // 0.015 in a 0.02 second frame. Below a gap of about 0.067 the minimum of 0.01 takes over.
    const float step = std::max(std::abs(current - target) / 100.0f * updateSpeedPercent, minIncValue);
    const float move = step * engine::Time::DeltaTime() * updateSpeed;
    // Stopping exactly on the target is what lets Update see that nothing moves any more.
    return current < target ? std::min(current + move, target) : std::max(current - move, target);
}

void UIProgressbarDynamic::ResetProgress() {
    currentAmount = 0.0f;
    // CalcProgressLvl does not return None, so the next UpdateControls applies a look again even
    // if the level is First.
    currentLvl = ProgressLvl::None;
    InitViewByLvl(ProgressLvl::First);
    InitView();
}

void UIProgressbarDynamic::InitView() {
    if (percentText) percentText->SetText(BuildPercentString(CurrentAmountPercent()));
    if (fullImage) fullImage->SetFillAmount(currentAmount);
}

void UIProgressbarDynamic::UpdateControls() {
    // Text and fill change within a level too, so they are written before the level test can
    // return.
    InitView();
    const ProgressLvl level = CalcProgressLvl(CurrentAmountPercent());
    if (level == currentLvl) return;
    currentLvl = level;
    InitViewByLvl(level);
}

void UIProgressbarDynamic::Update() {
    try {
        const float next = GetNextValue(currentAmount, fillAmount);
        if (next == currentAmount) return;
        currentAmount = next;
        UpdateControls();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIProgressbarDynamic.Update() | {0}", error.what()));
    }
}
