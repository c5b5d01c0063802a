#pragma once
// Each test starts with an empty world, no registered windows and a 1920 x 1080 screen, on which the game's canvas
// is one canvas unit to a pixel, so screen rectangles read in the units descriptions are written in. The theme
// holds every name the parts paint with. Frame() runs one headless frame, as the game does.
#include <gtest/gtest.h>

#include <string>

#include "engine/form/Form.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/Part.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/log/CapturingSink.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/ObjectWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"

namespace engine::form::testing {

inline Theme TestTheme() {
    std::string error;
    std::optional<Theme> theme = Theme::Parse(R"({
        "colors": {"panel": "#F6EFE4FF", "tile": "#FFFDF8FF", "tileIcon": "#EFE4D3FF", "text": "#3B2A1EFF",
                   "textOnColor": "#FFFFFFFF", "tab": "#D8C6AEFF", "tabSelected": "#8B5A2BFF",
                   "buttonBlue": "#3E99F1FF", "buttonRed": "#F14444FF", "track": "#E2D4C0FF",
                   "progress": "#7AC343FF", "toggleOn": "#7AC343FF", "sliderFill": "#3E99F1FF",
                   "handle": "#FFFFFFFF", "divider": "#E3D5C2FF", "scrollbar": "#B79E84FF",
                   "overlay": "#140E0A73"},
        "fontSizes": {"body": 20, "button": 20, "title": 30},
        "spacing": {"panelRadius": 18, "tileRadius": 12, "controlRadius": 12, "trackRadius": 6, "handleRadius": 17,
                    "scrollbarRadius": 4, "dividerRadius": 1}
    })",
                                              error);
    EXPECT_TRUE(theme) << error;
    return theme.value_or(Theme{});
}

class FormTest : public ::testing::Test {
protected:
    static constexpr PixelSize Screen{1920, 1080};

    FormTest() : probe({[](const PointerInput& input) { EventSystem::Current().ProcessPointer(input); },
                        [this] { Frame(); }}) {
        Clean();
        UiScreen::SetSize(Screen);
        canvas = &FormBuilder::MakeCanvas("Canvas");
        UiSystem::RebuildLayout();
    }
    // Before the fixture's members go: destroying the world still runs listeners that may refer to them.
    void TearDown() override { Clean(); }

    static void Clean() {
        ObjectWorld::Reset();
        EventSystem::Reset();
        Time::Reset();
        WindowDescriptions::Clear();
    }

    void Frame() {
        Time::BeginFrame(1.0f / 60.0f);
        UiSystem::BeginFrame(Screen);
        Lifecycle::RunStarts();
        Lifecycle::RunUpdates();
        Lifecycle::RunLateUpdates();
        UiSystem::RebuildLayout();
        ObjectWorld::EndFrame();
    }

    // The parts in a box of `size` at the canvas's top-left corner, laid out.
    Form& BuildIn(const Part& root, Vector2 size) {
        Form& form = FormBuilder(theme).Build(root, *canvas, "Box");
        RectTransform& rect = *RectTransform::Of(form.GetGameObject());
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition({0, 0});
        UiSystem::RebuildLayout();
        return form;
    }
    static Rect RectOf(const Form& form, std::string_view id) {
        return RectTransform::Of(form.GetObject(id))->ScreenRect();
    }

    CapturingSink log;
    Theme theme = TestTheme();
    GameObject* canvas = nullptr;
    UiProbe probe;
};

}  // namespace engine::form::testing
