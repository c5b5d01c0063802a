#pragma once
// A gauge of the statistics window: a needle turning from 0 to -180 degrees and a percentage coloured by four steps,
// redrawn once a second from a value function (0..1 expected).
#include <functional>

#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"

class StatIndicatorController : public engine::Behaviour {
public:
    using GetValue = std::function<float()>;

    static constexpr float FULL_LOAD_ARROW_ROTATION_VALUE = -180.0f;
    static constexpr float PERCENT_TEXT_COLOR_STEP_2 = 25.0f;
    static constexpr float PERCENT_TEXT_COLOR_STEP_3 = 50.0f;
    static constexpr float PERCENT_TEXT_COLOR_STEP_4 = 75.0f;
    static constexpr float UPDATE_INTERVAL = 1.0f;

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> percentText;
    engine::Handle<engine::RectTransform> arrowRT;
    engine::Color percentTextColorStep1 = engine::Color::White();
    engine::Color percentTextColorStep2 = engine::Color::White();
    engine::Color percentTextColorStep3 = engine::Color::White();
    engine::Color percentTextColorStep4 = engine::Color::White();

    void Init(const std::string& title, GetValue getValueMethod);
    void UpdateView();
    void Update() override;

private:
    engine::Color ColorOf(float percent) const;

    GetValue getValueMethod;
    bool isInited = false;
    float updateTimeCounter = 0.0f;
};
