#pragma once
// Each test starts with an empty world on a 1920 x 1080 screen whose canvas units are pixels. Frame() runs one
// headless frame of 1/60 s: layout, the component hooks, and the UI drawn into a recording renderer. Gestures go
// through UiProbe, so they take the EventSystem path the mouse takes, a frame between their steps.
#include <gtest/gtest.h>

#include <string>

#include "engine/log/CapturingSink.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/ObjectWorld.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

class WidgetTest : public ::testing::Test {
protected:
    static constexpr PixelSize Screen{1920, 1080};
    static constexpr float FrameDelta = 1.0f / 60.0f;

    WidgetTest()
        : probe({[](const PointerInput& input) { EventSystem::Current().ProcessPointer(input); },
                 [this] { Frame(); }}) {
        ObjectWorld::Reset();
        EventSystem::Reset();
        Time::Reset();
        UiScreen::SetSize(Screen);
        canvas = &GameObject::Create("Canvas").AddComponent<Canvas>();
        UiSystem::RebuildLayout();
    }
    // Before the fixtures' own members go: destroying the world still runs listeners that may refer to them.
    void TearDown() override {
        ObjectWorld::Reset();
        EventSystem::Reset();
        Time::Reset();
    }

    void Frame() {
        Time::BeginFrame(FrameDelta);
        UiSystem::BeginFrame(Screen);
        Lifecycle::RunStarts();
        Lifecycle::RunUpdates();
        Lifecycle::RunLateUpdates();
        renderer.ClearCommands();
        UiSystem::Draw(renderer);
        ObjectWorld::EndFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    GameObject& Root() { return canvas->GetGameObject(); }

    // A rectangle of `size` whose top-left corner is `topLeft` pixels from its parent's top-left corner.
    static RectTransform& Place(const std::string& name, GameObject& parent, Vector2 topLeft, Vector2 size) {
        RectTransform& rect = RectTransform::Create(name, &parent);
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition({topLeft.x, -topLeft.y});
        return rect;
    }
    // Stretched over its parent, `inset` in from every edge.
    static RectTransform& Fill(const std::string& name, GameObject& parent, float inset = 0.0f) {
        RectTransform& rect = RectTransform::Create(name, &parent);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsetMin({inset, inset});
        rect.SetOffsetMax({-inset, -inset});
        return rect;
    }

    static void Send(const PointerInput& input) { EventSystem::Current().ProcessPointer(input); }

    CapturingSink log;
    RecordingRenderer renderer{Screen};
    Canvas* canvas = nullptr;
    UiProbe probe;
};

}  // namespace engine::testing
