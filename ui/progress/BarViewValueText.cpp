/*
 * Turns the bar's shown fraction into a line of text; the target fraction is ignored.
 * CanUpdateView compares the rounded value with the last one it accepted, so steps too small to
 * change the number are dropped. UpdateView refreshes the cached translations and joins the parts.
 * A forced update skips CanUpdateView and leaves lastDisplayValue as it was.
 */
#include "ui/progress/BarViewValueText.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"

namespace Tamrisk::ProgressBar {
namespace {

// The tolerance grows with the values but stays at least 1e-6, so numbers near zero can still
// match. NaN fails the comparison, which is how the initial lastDisplayValue gets the first update
// through.
bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}

// Works from the right so that an insertion does not shift the places still to come: "1234567"
// gets a comma at 4, then at 1, giving "1,234,567". The index is signed so that strings of up to
// three digits end the loop at once.
std::string Grouped(std::string digits) {
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

}  // namespace

bool BarViewValueText::CanUpdateView(float current, float) {
    const float shown = GetRoundedDisplayValue(current);
    if (current >= 0.0f && Approximately(shown, lastDisplayValue)) return false;
    // Answering true also records the value as drawn, so a caller that gets true has to follow
    // with UpdateView or the change is lost.
    lastDisplayValue = shown;
    return true;
}

void BarViewValueText::UpdateView(float current, float) {
    try {
        // One refresh here serves all three parts, which is why they are asked with false below.
        Translate();
        // Showing only the maximum is a full bar.
        const float fraction = ShowsOnlyMax(current) ? 1.0f : current;
        std::string shown = PrefixTranslated(false) + FormatNumber(GetRoundedDisplayValue(fraction));
        const std::string unit = NumberUnitTranslated(false);
        shown += unit;
        if (showMaxValue) shown += " / " + FormatNumber(maxValue) + unit;
        shown += SuffixTranslated(false);
        if (text) text->SetText(std::move(shown));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("BarViewValueText.UpdateView() | {0}", error.what()));
    }
}

void BarViewValueText::Translate() {
    const SystemLanguage language = LangManager::Instance().CurrentLanguage();
    // The labels are compared along with the language, so changing the prefix, suffix or unit at
    // run time also brings a new lookup.
    if (language == currentLanguage && prefixTranslatedLabelValue == prefix && suffixTranslatedLabelValue == suffix &&
        numberUnitTranslatedLabelValue == numberUnit)
        return;
    currentLanguage = language;
    prefixTranslated = LangManager::Translate(prefix);
    suffixTranslated = LangManager::Translate(suffix);
    numberUnitTranslated = LangManager::Translate(numberUnit);
    prefixTranslatedLabelValue = prefix;
    suffixTranslatedLabelValue = suffix;
    numberUnitTranslatedLabelValue = numberUnit;
}

std::string BarViewValueText::Shown(const std::string& raw, const std::string& translated, bool doTranslate) {
    if (!translate) return raw;
    if (doTranslate) Translate();
    return translated;
}

std::string BarViewValueText::PrefixTranslated(bool doTranslate) {
    return Shown(prefix, prefixTranslated, doTranslate);
}

std::string BarViewValueText::SuffixTranslated(bool doTranslate) {
    return Shown(suffix, suffixTranslated, doTranslate);
}

std::string BarViewValueText::NumberUnitTranslated(bool doTranslate) {
    return Shown(numberUnit, numberUnitTranslated, doTranslate);
}

float BarViewValueText::CurrentValue(float value) const { return ShowsOnlyMax(value) ? maxValue : value; }

float BarViewValueText::GetDisplayValue(float fraction) const {
    // A fraction that is not finite counts as empty, since clamp alone would pass NaN into the
    // text. From 20 to 120, a fraction of 0.5 gives 70.
    const float held = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
    return minValue + (maxValue - minValue) * held;
}

float BarViewValueText::GetRoundedDisplayValue(float fraction) const {
    const double scale = std::pow(10.0, Decimals());
    // Scales up, rounds and scales back: with one decimal 12.34 becomes 123.4, then 123, then
    // 12.3. With none, 2.5 becomes 2.
    return static_cast<float>(std::nearbyint(static_cast<double>(GetDisplayValue(fraction)) * scale) / scale);
}

std::string BarViewValueText::FormatNumber(float number) const {
    if (!std::isfinite(number)) return "0";
    // The sign is left off until the end, because grouping would count it as a digit and turn
    // "-123" into "-,123".
    std::string plain = fmt::format("{0:.{1}f}", std::abs(static_cast<double>(number)), Decimals());
    // Without decimals there is no point to find, and substr then takes the whole string.
    const std::size_t point = plain.find('.');
    std::string whole = Grouped(plain.substr(0, point));
    if (point != std::string::npos) whole += plain.substr(point);
    // "-0" is no number a player reads.
    const bool negative = number < 0.0f && plain.find_first_not_of("0.") != std::string::npos;
    // With two decimals -0.004 is printed as "0.00", which holds no other digit, so it gets no
    // minus.
    return negative ? "-" + whole : whole;
}

bool BarViewValueText::ShowsOnlyMax(float current) const {
    // forceShowOnlyMaxValue does nothing by itself; together with showOnlyMaxValue it extends the
    // effect from an exactly empty bar to any fill.
    return showOnlyMaxValue && (current == 0.0f || forceShowOnlyMaxValue);
}

int BarViewValueText::Decimals() const { return std::clamp(numDecimals, 0, MAX_DECIMALS); }

}  // namespace Tamrisk::ProgressBar
