#pragma once
// The sum of every hired employee's daily salary, in silver and in gold, under the staff lists; recomputed twice a
// second.
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"

class SalaryInfoPanelController final : public engine::Behaviour {
public:
    static constexpr float TIME_DELAY = 0.5f;

    engine::Handle<engine::Text> rubSalaryText;
    engine::Handle<engine::Text> goldSalaryText;
    float timeCounter = 0.0f;
    float rubSalarySum = 0.0f;
    float goldSalarySum = 0.0f;

    void Start() override { UpdateInfo(); }
    void Update() override;
    void UpdateInfo();
};
