/*
 * Runs the game's first scene from the privacy policy to the switch to the main scene, and checks
 * the start-up settings made by PreloadIniter. The fixture registers a stand-alone main scene that
 * merely counts how often it is built, so a test can tell whether the load went through.
 * Acceptance is kept in the preferences, which must be set before the scene is built for the
 * policy window to be skipped. Once the main scene is in, the controller is gone, so later checks
 * use the counter and the preferences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lang/LangTextLabel.h"
#include "core/preload/PreloadIniter.h"
#include "core/preload/PreloaderController.h"
#include "core/preload/PreloaderWindows.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/FormCheck.h"
#include "engine/look/Theme.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Font.h"
#include "engine/scene/Screen.h"
#include "engine/scene/ScreenSleep.h"
#include "engine/text/Text.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/GameTest.h"

namespace {

constexpr std::string_view MainScene = "PreloaderTestMain";

class PreloaderTest : public joinery::testing::GameTest {
protected:
    PreloaderTest() {
        PreloaderWindows::Register();
        engine::SceneManager::Register(std::string(MainScene), [this] { ++mainSceneBuilt; });
    }

    // The first scene as the game builds it, loading `scene`.
    PreloaderController& Build(std::string scene) {
        engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
        auto& controller = engine::GameObject::Create("Preloader").AddComponent<PreloaderController>();
        // Set before the first Step, so the controller has its scene name by the time frames run.
        controller.sceneName = std::move(scene);
        PreloaderWindows::Build(theme, canvas, controller);
        return controller;
    }
    // Each frame lasts a quarter of a second, so 20 frames are five seconds, enough for the load
    // and the switch.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Step(0.25f);
    }

    engine::Theme theme;
    int mainSceneBuilt = 0;
};

TEST_F(PreloaderTest, ThePolicyWindowWaitsForAcceptanceAndIsNotShownAgain) {
    PreloaderController& controller = Build(std::string(MainScene));
    Frames(10);
    // Any state other than NotVisible counts as shown. After 2.5 s without an answer the window is
    // still up and the load has not begun.
    EXPECT_NE(controller.privacyPolicyWindow->Visibility(), engine::UIView::VisibilityState::NotVisible);
    EXPECT_EQ(engine::ScreenSleep::Timeout(), engine::SleepTimeout::NeverSleep) << "the screen stays lit";
    EXPECT_FALSE(controller.loadingIsStarted);
    EXPECT_EQ(mainSceneBuilt, 0);

    controller.AcceptPrivacyPolicy();
    // The switch happens within these frames and takes the controller with it, so the reference
    // must not be used afterwards.
    Frames(20);
    EXPECT_EQ(engine::Preferences::GetInt(PreloaderController::PRIVACY_POLICY_PREFS_KEY), 1);
    EXPECT_EQ(mainSceneBuilt, 1);
}

TEST_F(PreloaderTest, AnyStoredAcceptanceGoesStraightToTheLoad) {
    // Even a stored 0 counts as acceptance: it is the presence of the key that matters, not its
    // value.
    engine::Preferences::SetInt(PreloaderController::PRIVACY_POLICY_PREFS_KEY, 0);
    PreloaderController& controller = Build(std::string(MainScene));
    // A single frame, so that the controller still exists for the checks that follow.
    Frames(1);
    EXPECT_EQ(controller.privacyPolicyWindow->Visibility(), engine::UIView::VisibilityState::NotVisible);
    EXPECT_EQ(engine::ScreenSleep::Timeout(), engine::SleepTimeout::NeverSleep);
    // The main scene replaces the first one, the controller with it.
    Frames(20);
    EXPECT_EQ(mainSceneBuilt, 1);
}

TEST_F(PreloaderTest, WithoutASceneNameNothingIsLoaded) {
    engine::Preferences::SetInt(PreloaderController::PRIVACY_POLICY_PREFS_KEY, 1);
    PreloaderController& controller = Build("");
    Frames(20);
    // The stored acceptance has cleared the way, so the start is allowed, yet the load itself does
    // not begin.
    EXPECT_TRUE(controller.canStart);
    EXPECT_FALSE(controller.loadingIsStarted);
    EXPECT_EQ(mainSceneBuilt, 0);
}

TEST_F(PreloaderTest, BothViewsFitEveryScreen) {
    const std::vector<std::string> problems = engine::form::FormCheck::Registered(theme);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(PreloaderTest, TheLoadShowsItsPercentageBeforeTheSwitch) {
    EXPECT_EQ(PreloaderController::PercentText(0.0f), "0%");
    // Progress is measured against 0.9, not 1: 0.45 / 0.9 gives 50%, and 0.9 is already shown as
    // 100%.
    EXPECT_EQ(PreloaderController::PercentText(0.45f), "50%");
    EXPECT_EQ(PreloaderController::PercentText(0.9f), "100%");
}

TEST_F(PreloaderTest, TheDragThresholdFollowsTheScreenDensity) {
    struct Case {
        float dpi;
        std::int32_t threshold;
    };
    // The cases fit a fixed 15 up to 300 dpi and, above that, a tenth of the density cut to a
    // whole number and held at 50: 301 gives 30, 480 gives 48, and 640 would give 64 but stays at
    // 50.
    for (const Case c : {Case{96, 15}, Case{300, 15}, Case{301, 30}, Case{480, 48}, Case{640, 50}}) {
        engine::Screen::SetDpi(c.dpi);
        // The initer of the previous round changed this shared threshold. Without the reset, the
        // default it remembers would be that changed value and not 10.
        engine::EventSystem::Current().SetDragThreshold(10.0f);
        auto& initer = engine::GameObject::Create("Initer").AddComponent<PreloadIniter>();
        Step();
        EXPECT_EQ(initer.CustomPixelDragThreshold, c.threshold) << c.dpi;
        EXPECT_EQ(initer.DefaultPixelDragThreshold, 10);
        EXPECT_TRUE(initer.IsPixelDragThresholdModified);
        EXPECT_FLOAT_EQ(engine::EventSystem::Current().DragThreshold(), static_cast<float>(c.threshold));
    }
}

TEST_F(PreloaderTest, TextsOutsideTheLabelsAndTheDisplayFaceTurnBold) {
    // The font is set while the object is still active; deactivation comes last, so the hidden
    // text differs from the plain one in nothing but its state.
    const auto text = [](const char* name, const char* font, bool active) -> engine::Text& {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto& text = object.AddComponent<engine::Text>();
        text.SetFont(font);
        object.SetActive(active);
        return text;
    };
    engine::Text& plain = text("plain", engine::Font::DefaultFamily, true);
    engine::Text& hidden = text("hidden", engine::Font::DefaultFamily, false);
    engine::Text& display = text("display", engine::Font::DisplayFamily, true);
    engine::Text& labelled = text("labelled", engine::Font::DefaultFamily, true);
    labelled.GetGameObject().AddComponent<LangTextLabel>();
    // Set again after the label is attached, so the check starts from the default face whatever
    // attaching did to it.
    labelled.SetFont(engine::Font::DefaultFamily);
    // Created after all four texts, so they are already in the scene when its work runs in the
    // Step.
    engine::GameObject::Create("Initer").AddComponent<PreloadIniter>();
    Step();
    EXPECT_EQ(plain.Font(), engine::Font::BoldFamily);
    EXPECT_EQ(hidden.Font(), engine::Font::BoldFamily) << "inactive texts too";
    EXPECT_EQ(display.Font(), engine::Font::DisplayFamily);
    EXPECT_EQ(labelled.Font(), engine::Font::DefaultFamily) << "its label chooses its face";
}

}  // namespace
