#pragma once
// The fixture of every game suite. Each test starts and ends with an empty world, empty preferences, no input, the
// game's statics at their start-up values (ResetGameState) and a test clock, and captures the log. Step runs one
// frame of the given length and moves the clock with it, as the headless loop does. A test that swaps a global
// service holds a scoped binding for it.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameState.h"
#include "engine/app/AppLifecycle.h"
#include "engine/app/Input.h"
#include "engine/log/CapturingSink.h"
#include "engine/prefs/Preferences.h"
#include "engine/routine/World.h"
#include "engine/scene/SceneInput.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"
#include "engine/time/TestClock.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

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

private:
    // The world goes first: its objects' destroy hooks may still use the game's services.
    static void ResetAll() {
        engine::ResetWorld();
        engine::Input::Reset();
        engine::AppLifecycle::Reset();
        engine::EventSystem::Reset();
        engine::SceneInput::Reset();
        engine::Screen::Reset();
        engine::Preferences::DeleteAll();
        ResetGameState();
    }
};

}  // namespace joinery::testing
