#pragma once
// Each test starts and ends with an empty world, fresh frame time and input, and an 800 x 600 screen. MakeCamera
// gives a main camera at the origin of size 3: 100 pixels per world unit, world (0, 0) at screen (400, 300).
#include <gtest/gtest.h>

#include <string>

#include "engine/log/CapturingSink.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/ObjectWorld.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/SceneInput.h"
#include "engine/scene/Screen.h"
#include "engine/time/Time.h"

namespace engine::testing {

class SceneTest : public ::testing::Test {
protected:
    SceneTest() { Clean(); }
    void TearDown() override { Clean(); }

    // One frame of the given length: fresh scene input first, then the object world's phases.
    static void Step(float seconds = 1.0f / 60.0f) {
        Time::BeginFrame(seconds);
        Lifecycle::RunStarts();
        Lifecycle::RunUpdates();
        Lifecycle::RunLateUpdates();
        ObjectWorld::EndFrame();
        SceneInput::BeginFrame();
    }

    static Camera2D& MakeCamera(const std::string& name = "Main Camera") {
        Camera2D& camera = GameObject::Create(name).AddComponent<Camera2D>();
        camera.SetOrthographicSize(3.0f);
        return camera;
    }

    CapturingSink log;

private:
    static void Clean() {
        ObjectWorld::Reset();
        Time::Reset();
        SceneInput::Reset();
        Screen::Reset();
        Screen::SetSize({800, 600});
    }
};

}  // namespace engine::testing
