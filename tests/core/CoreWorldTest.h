#pragma once
// Each test starts and ends with an empty world, empty preferences and a test clock; Step runs one frame of the
// given length and moves the clock with it, as the headless loop does.
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/CapturingSink.h"
#include "engine/prefs/Preferences.h"
#include "engine/routine/World.h"
#include "engine/time/Clock.h"
#include "engine/time/TestClock.h"
#include "engine/time/Time.h"

namespace core::testing {

class CoreWorldTest : public ::testing::Test {
protected:
    CoreWorldTest() {
        engine::ResetWorld();
        engine::Preferences::DeleteAll();
        engine::Clock::Install(clock);
    }
    // Before the fixture's members go: hooks and routines may still refer to them.
    void TearDown() override {
        engine::ResetWorld();
        engine::Preferences::DeleteAll();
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
};

}  // namespace core::testing
