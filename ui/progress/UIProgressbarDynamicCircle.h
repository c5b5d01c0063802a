#pragma once
// A ring that takes one of five colours by level; its sprites stay as they are.
#include "ui/progress/UIProgressbarDynamic.h"

class UIProgressbarDynamicCircle : public UIProgressbarDynamic {
public:
    ProgressLvl CalcProgressLvl(float percent) override;
    void InitViewByLvl(ProgressLvl level) override;
    engine::Color GetColorByLvl(ProgressLvl level) const;

    float fourthLimitValue = 75.0f;
    float fifthLimitValue = 90.0f;
    engine::Color redColor = engine::Color::White();
    engine::Color orangeColor = engine::Color::White();
    engine::Color yellowColor = engine::Color::White();
    engine::Color blueColor = engine::Color::White();
    engine::Color greenColor = engine::Color::White();
};
