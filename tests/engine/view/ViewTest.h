#pragma once
// The UI fixture with a whole world behind it: each test starts and ends with an empty world (tweens included) and
// Step runs one frame of the given length. Panel makes a 400 x 300 box at (100, 100) on the canvas.
#include <gtest/gtest.h>

#include <string>

#include "engine/routine/World.h"
#include "engine/time/Time.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {

class ViewTest : public UiTest {
protected:
    ViewTest() {
        ResetWorld();
        canvas = &MakeCanvas("Canvas");
    }
    void TearDown() override { ResetWorld(); }

    static void Step(float seconds = 0.05f) {
        Time::BeginFrame(seconds);
        StepWorld();
    }
    static void Steps(int count, float seconds = 0.05f) {
        for (int i = 0; i < count; ++i) Step(seconds);
    }

    Box& Panel(const std::string& name) { return MakeBox(name, canvas->GetGameObject(), {100, 100}, {400, 300}); }

    Canvas* canvas = nullptr;
};

}  // namespace engine::testing
