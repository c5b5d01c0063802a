/*
 * Keeps the two values of a bonus line and builds their texts only when one is read. Each setter
 * just clears isInited_, and the next text read rebuilds both strings together, so any new field
 * that affects the text must clear the flag too.
 */
#include "personnel/HeadEmplImprovementDescription.h"

#include <fmt/format.h>

#include "core/Singleton.h"

void HeadEmplImprovementDescription::SetCurrentValue(float value) {
    currentValue_ = value;
    isInited_ = false;
}

void HeadEmplImprovementDescription::SetNextValue(float value) {
    nextValue_ = value;
    isInited_ = false;
}

void HeadEmplImprovementDescription::SetUnitStr(std::string value) {
    unitStr_ = std::move(value);
    isInited_ = false;
}

void HeadEmplImprovementDescription::SetIsIntParm(bool value) {
    isIntParm_ = value;
    isInited_ = false;
}

const std::string& HeadEmplImprovementDescription::CurrentValueStr() {
    if (!isInited_) InitStr();
    return currentValueStr_;
}

const std::string& HeadEmplImprovementDescription::NextValueStr() {
    if (!isInited_) InitStr();
    return nextValueStr_;
}

void HeadEmplImprovementDescription::InitStr() {
    currentValueStr_ = ValueStr(currentValue_);
    nextValueStr_ = ValueStr(nextValue_);
    isInited_ = true;
}

std::string HeadEmplImprovementDescription::ValueStr(float value) const {
    // The unit is joined without a space: 12.5 with IsIntParm off and a unit of % reads 12.5%.
    return (isIntParm_ ? Singleton::Float2StrInt(value, true) : fmt::format("{}", value)) + unitStr_;
}
