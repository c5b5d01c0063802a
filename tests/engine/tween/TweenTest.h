#pragma once
// The routine world's fixture with a few reads for tweens. Tweens are made linear unless a test is about easing, so
// the values they give can be read off the time.
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/routine/RoutineWorldTest.h"

namespace engine::testing {

class TweenTest : public RoutineWorldTest {
protected:
    static void Steps(int count, float seconds = 0.25f) {
        for (int i = 0; i < count; ++i) Step(seconds);
    }

    static float X(const GameObject& object) { return object.GetTransform().Position().x; }
};

// A linear move along x, read back with X.
inline TweenHandle MoveX(GameObject& object, float x, float duration) {
    return Tweens::MoveTo(object, {x, 0, 0}, duration).SetEase(Ease::Linear);
}

}  // namespace engine::testing
