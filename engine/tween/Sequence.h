#pragma once
// Tweens on one timeline. Append puts a tween after everything so far, Join starts it together with the step
// added last, AppendInterval leaves a pause. The sequence owns its steps; a step whose linked object is gone is
// skipped and the rest plays on.
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();

    // False (logged) once the sequence has begun, and for a step that loops forever.
    bool CanTake(const Tween& step) const;
    // Steps are checked with CanTake first.
    void Append(std::unique_ptr<Tween> step);
    void Join(std::unique_ptr<Tween> step);
    // Ignored (logged) once the sequence has begun.
    void AppendInterval(float seconds);

protected:
    void Apply(float easedProgress) override;

private:
    void Insert(std::unique_ptr<Tween> step, float start);

    struct Step {
        std::unique_ptr<Tween> tween;
        float start;
    };
    std::vector<Step> steps_;
    float lastStart_ = 0.0f;
};

}  // namespace engine
