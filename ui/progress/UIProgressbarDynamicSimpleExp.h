#pragma once
// An experience bar: "current/needed" instead of a percentage. It rises with the easing but drops at once.
#include <cstdint>
#include <string>

#include "ui/progress/UIProgressbarDynamicSimple.h"

class UIProgressbarDynamicSimpleExp : public UIProgressbarDynamicSimple {
public:
    float ExpValue4Lvl() const { return expValue4Lvl; }
    // Redraws at once.
    void SetExpValue4Lvl(float value);
    // The shown experience: the shown fill of the level's need, rounded up.
    std::int32_t ExpValueCur() const;
    std::string BuildPercentString(float percent) override;

    float expValue4Lvl = 0.0f;

protected:
    void Update() override;
};
