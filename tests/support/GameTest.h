#pragma once
// The fixture of every game suite. Each test starts and ends with an empty world, empty preferences, no input, the
// game's statics at their start-up values (ResetGameState) and a test clock, and captures the log. Step runs one
// frame of the given length and moves the clock with it, as the headless loop does. A test that swaps a global
// service holds a scoped binding for it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/CapturingSink.h"
#include "engine/routine/World.h"
#include "engine/time/Clock.h"
#include "engine/time/TestClock.h"
#include "engine/time/Time.h"
#include "tests/support/WorldReset.h"

namespace joinery::testing {

class GameTest : public ::testing::Test {
protected:
    GameTest() {
        ResetAll();
        engine::Clock::Install(clock);
    }
    // Before the fixture's members go: hooks and routines may still refer to them.
    void TearDown() override {
        ResetAll();
        engine::Clock::Install(nullptr);
    }

    void Step(float seconds = 0.25f) {
        clock->AdvanceSeconds(seconds);
        engine::Time::BeginFrame(seconds);
        engine::StepWorld();
    }

    std::shared_ptr<engine::TestClock> clock = std::make_shared<engine::TestClock>(
        engine::DateTime(2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    engine::CapturingSink log;

    // A test that plays a restart of the game closes the preferences first, so that they come back from disk.
    static void ResetAll() { ResetWorldAndGame(); }
};

}  // namespace joinery::testing
