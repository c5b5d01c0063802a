#pragma once
// Each test starts and ends with an empty world and fresh frame time; Step runs one frame of the given length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/CapturingSink.h"
#include "engine/routine/Behaviour.h"
#include "engine/routine/World.h"
#include "engine/time/Time.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class RoutineWorldTest : public ::testing::Test {
protected:
    RoutineWorldTest() { ResetWorld(); }
    // Before the fixture's members go: routines and hooks may still refer to them.
    void TearDown() override { ResetWorld(); }

    static void Step(float seconds = 0.25f) {
        Time::BeginFrame(seconds);
        StepWorld();
    }

    static Behaviour& MakeOwner(const std::string& name) {
        return GameObject::Create(name).AddComponent<Behaviour>();
    }

    Journal journal;
    CapturingSink log;
};

// Counts its own destruction, to show that a routine's frame was freed.
class FrameGuard {
public:
    explicit FrameGuard(int& destroyed) : destroyed_(destroyed) {}
    ~FrameGuard() { ++destroyed_; }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;

private:
    int& destroyed_;
};

}  // namespace engine::testing
