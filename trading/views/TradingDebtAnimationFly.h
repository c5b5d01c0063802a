#pragma once
// The cost of what went into the trash: "-" and the amount fly from where the text stands to its target, then hide.
#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"

class TradingDebtAnimationFly : public engine::Behaviour {
public:
    static constexpr float FLY_SECONDS = 1.0f;

    void StartAnimation(std::int32_t value);

    engine::Handle<engine::Text> value;
    engine::Handle<engine::GameObject> targetPosition;
    engine::Vector3 startPosition;

protected:
    void Start() override;
};
