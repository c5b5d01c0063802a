#pragma once
// Makes an animator's boolean parameter seen: while it is on, the object swells and shrinks around its own scale;
// when it goes off the object is put back. The game's hint icons use it ("IconMove", "ImproveActive").
#include <string>

#include "engine/math/Vector.h"
#include "engine/routine/Behaviour.h"

class AnimatorBoolPulse : public engine::Behaviour {
public:
    static constexpr float DEFAULT_AMPLITUDE = 0.12f;
    // Radians per second.
    static constexpr float DEFAULT_SPEED = 6.0f;

    std::string parameter;
    float amplitude = DEFAULT_AMPLITUDE;
    float speed = DEFAULT_SPEED;

    bool IsPulsing() const { return pulsing_; }

protected:
    void Update() override;

private:
    bool pulsing_ = false;
    float phase_ = 0.0f;
    engine::Vector3 restScale_{1.0f, 1.0f, 1.0f};
};
