#pragma once
// One bonus line of a head employee as the panel shows it: the value now and after the next improvement, their texts
// built once on first read and again after any value changes.
#include <string>
#include <string_view>

class HeadEmplImprovementDescription {
public:
    static constexpr std::string_view PERCENT_UNIT = "%";

    float CurrentValue() const { return currentValue_; }
    void SetCurrentValue(float value);
    float NextValue() const { return nextValue_; }
    void SetNextValue(float value);
    const std::string& UnitStr() const { return unitStr_; }
    void SetUnitStr(std::string value);
    bool IsIntParm() const { return isIntParm_; }
    void SetIsIntParm(bool value);
    bool IsInited() const { return isInited_; }

    const std::string& CurrentValueStr();
    const std::string& NextValueStr();

    // The translated label of the line.
    std::string ImprovementLabel;

private:
    void InitStr();
    std::string ValueStr(float value) const;

    float currentValue_ = 0.0f;
    float nextValue_ = 0.0f;
    std::string unitStr_;
    bool isIntParm_ = true;
    bool isInited_ = false;
    std::string currentValueStr_;
    std::string nextValueStr_;
};
