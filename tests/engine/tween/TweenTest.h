#pragma once
// Each test starts and ends with an empty world; Step runs one frame of the given length. Tweens are made linear
// unless a test is about easing, so the values they give can be read off the time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/CapturingSink.h"
#include "engine/object/GameObject.h"
#include "engine/routine/World.h"
#include "engine/time/Time.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class TweenTest : public ::testing::Test {
protected:
    TweenTest() { ResetWorld(); }
    void TearDown() override { ResetWorld(); }

    static void Step(float seconds = 0.25f) {
        Time::BeginFrame(seconds);
        StepWorld();
    }
    static void Steps(int count, float seconds = 0.25f) {
        for (int i = 0; i < count; ++i) Step(seconds);
    }

    static float X(const GameObject& object) { return object.GetTransform().Position().x; }

    Journal journal;
    CapturingSink log;
};

}  // namespace engine::testing
