#pragma once
// A new game with the scripted states as the known set. WithWindow builds the main engineer's window and the hint
// bubble on a canvas, as the scene has them.
#include <memory>

#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "story/MainEngineerMessageWindowController.h"
#include "story/StoryStateTypes.h"
#include "story/StoryWindows.h"
#include "tests/core/save/GameDataTest.h"
#include "tests/story/ScriptedStoryStates.h"
#include "ui/InfoCloudDialog.h"
#include "ui/UiWindows.h"

namespace story::testing {

class StoryTest : public core::testing::GameDataTest {
protected:
    StoryTest() { Scripts().clear(); }

    void WithWindow() {
        UiWindows::Register(theme);
        StoryWindows::Register();
        engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
        window = MainEngineerMessageWindowController::Build(theme, canvas);
        bubble = InfoCloudDialog::Build(theme, canvas);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(bubble, nullptr);
    }
    // Long enough for any show or hide animation to end.
    void Settle() {
        for (int frame = 0; frame < 8; ++frame) Step(0.25f);
    }
    template <class T>
    static StoryStateType Type() {
        return StoryStateType::Of<T>();
    }
    template <class T>
    T& State() {
        return dynamic_cast<T&>(*StoryState::FindOrCreate(Type<T>()));
    }

    StoryStateTypes::Binding scripted = StoryStateTypes::Use(ScriptedTypes());
    engine::Theme theme;
    MainEngineerMessageWindowController* window = nullptr;
    InfoCloudDialog* bubble = nullptr;
};

}  // namespace story::testing
