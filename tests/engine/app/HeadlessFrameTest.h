#pragma once
// A headless application on a 640 x 360 screen whose canvas holds a 200 x 100 panel in its middle, for tests of what
// the frame loop does with input. Each test starts and ends on an empty world and fresh input state.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/Input.h"
#include "engine/routine/World.h"
#include "engine/scene/SceneInput.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class HeadlessFrameTest : public ::testing::Test {
protected:
    HeadlessFrameTest() {
        Clean();
        auto backend = std::make_unique<HeadlessBackend>(DateTime(2024, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc),
                                                         HeadlessBackend::DefaultFrameDelta, PixelSize{640, 360});
        backend_ = backend.get();
        app_ = std::make_unique<Application>(std::move(backend));
    }
    ~HeadlessFrameTest() override {
        app_.reset();
        Clean();
    }

    // The panel spans 220..420 x 130..230 on screen.
    template <typename PanelGraphic>
    static void AddPanel() {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        RectTransform& panel = RectTransform::Create("Panel", &canvas);
        panel.SetSizeDelta({200, 100});
        panel.GetGameObject().AddComponent<PanelGraphic>();
    }

    HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<Application> app_;

private:
    static void Clean() {
        ResetWorld();
        Input::Reset();
        EventSystem::Reset();
        SceneInput::Reset();
        Screen::Reset();
    }
};

}  // namespace engine
