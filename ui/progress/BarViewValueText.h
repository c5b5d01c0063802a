#pragma once
// The value of a progress bar as text: a prefix, the value between minValue (empty bar) and maxValue (full bar)
// with numDecimals decimals in grouped digits, a unit, optionally " / " and the maximum, and a suffix. With
// translate the prefix, unit and suffix are label keys, translated once per language and key.
#include <limits>
#include <string>

#include "core/lang/SystemLanguage.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "ui/progress/BarView.h"

namespace Tamrisk::ProgressBar {

class BarViewValueText : public BarView {
public:
    // More decimals than any bar shows are refused in favour of this many.
    static constexpr int MAX_DECIMALS = 6;

    bool CanUpdateView(float current, float target) override;
    void UpdateView(float current, float target) override;

    void Translate();
    std::string PrefixTranslated(bool doTranslate);
    std::string SuffixTranslated(bool doTranslate);
    std::string NumberUnitTranslated(bool doTranslate);
    // maxValue while the bar shows only its maximum, else the value.
    float CurrentValue(float value) const;
    // minValue to maxValue across the bar; the fraction is held to 0..1.
    float GetDisplayValue(float fraction) const;
    // Rounded to numDecimals decimals, halves to the even neighbour.
    float GetRoundedDisplayValue(float fraction) const;
    // Grouped by threes with ",", "." before numDecimals decimals.
    std::string FormatNumber(float number) const;

    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value) { maxValue = value; }
    const std::string& NumberUnit() const { return numberUnit; }
    void SetNumberUnit(std::string unit) { numberUnit = std::move(unit); }

    engine::Handle<engine::Text> text;
    std::string prefix;
    float minValue = 0.0f;
    float maxValue = 100.0f;
    int numDecimals = 0;
    bool showMaxValue = false;
    std::string numberUnit = "%";
    std::string suffix;
    bool translate = false;
    bool showOnlyMaxValue = false;
    bool forceShowOnlyMaxValue = false;
    SystemLanguage currentLanguage = SystemLanguage::Unknown;
    std::string prefixTranslated;
    std::string suffixTranslated;
    std::string numberUnitTranslated;
    std::string prefixTranslatedLabelValue;
    std::string suffixTranslatedLabelValue;
    std::string numberUnitTranslatedLabelValue;
    // Nothing written yet, so the first update always draws.
    float lastDisplayValue = std::numeric_limits<float>::quiet_NaN();

private:
    bool ShowsOnlyMax(float current) const;
    int Decimals() const;
    std::string Shown(const std::string& raw, const std::string& translated, bool doTranslate);
};

}  // namespace Tamrisk::ProgressBar
