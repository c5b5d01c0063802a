#pragma once
// Each test starts and ends with an empty world; Step runs one frame of the object world without routines.
#include <gtest/gtest.h>

#include "engine/log/CapturingSink.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/ObjectWorld.h"

namespace engine::testing {

class ObjectWorldTest : public ::testing::Test {
protected:
    ObjectWorldTest() { ObjectWorld::Reset(); }
    // Before the fixture's members go: destroy hooks may still write to them.
    void TearDown() override { ObjectWorld::Reset(); }

    static void Step() {
        Lifecycle::RunStarts();
        Lifecycle::RunUpdates();
        Lifecycle::RunLateUpdates();
        ObjectWorld::EndFrame();
    }

    CapturingSink log;
};

}  // namespace engine::testing
