#pragma once
// A bar with one look at every fill.
#include "ui/progress/UIProgressbarDynamic.h"

class UIProgressbarDynamicSimple : public UIProgressbarDynamic {
public:
    ProgressLvl CalcProgressLvl(float) override { return ProgressLvl::First; }
    void InitViewByLvl(ProgressLvl) override {}
};
