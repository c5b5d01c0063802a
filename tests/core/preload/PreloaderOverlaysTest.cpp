/*
 * Checks when the loading overlays close: on request, by their own time limit, or early through
 * their progress. The fixture registers the windows, builds them on one canvas and only then
 * fetches the three controllers through Instance(), so the build has to come first. Tests show an
 * overlay, let time pass in small steps and look just before and just after the expected moment,
 * which pins each limit to a window of at most one second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/preload/CommonPreloaderController.h"
#include "core/preload/LoadScenePreloaderController.h"
#include "core/preload/LoadSceneProgressController.h"
#include "core/preload/PreloaderOverlays.h"
#include "core/preload/SaveDataPreloader.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/FormCheck.h"
#include "engine/look/Theme.h"
#include "tests/support/GameTest.h"
#include "ui/UiWindows.h"

namespace {

class PreloaderOverlaysTest : public joinery::testing::GameTest {
protected:
    PreloaderOverlaysTest() {
        UiWindows::Register(theme);
        PreloaderOverlays::Register();
        canvas = &engine::form::FormBuilder::MakeCanvas("Canvas");
        UiWindows::BuildOverlay(theme, *canvas);
        PreloaderOverlays::Build(theme, *canvas);
        common = CommonPreloaderController::Instance();
        saving = SaveDataPreloader::Instance();
        loading = LoadScenePreloaderController::Instance();
    }
    // Runs time in steps of 0.1 s, rounding up to a whole step. The small tolerance absorbs float
    // error in the sum, so 0.5 gives five steps and not a sixth.
    void For(float seconds) {
        for (float passed = 0.0f; passed < seconds - 1e-4f; passed += 0.1f) Step(0.1f);
    }

    engine::Theme theme;
    engine::GameObject* canvas = nullptr;
    CommonPreloaderController* common = nullptr;
    SaveDataPreloader* saving = nullptr;
    LoadScenePreloaderController* loading = nullptr;
    int actions = 0;
};

TEST_F(PreloaderOverlaysTest, ARequestedHideWaitsForTheMinimumTimeThenRunsItsAction) {
    ASSERT_TRUE(common);
    common->Show("Checking the version", CommonPreloaderController::TIMEOUT_DEFAULT, 0.0f);
    For(0.1f);
    // Asked for 0.1 s after Show. The overlay is still there at 0.6 s and gone by 1.1 s, so the
    // minimum time ends between the two.
    common->Hide([this] { ++actions; }, false);
    For(0.5f);
    EXPECT_TRUE(common->IsActive());
    For(0.5f);
    EXPECT_FALSE(common->IsActive());
    EXPECT_EQ(actions, 1);

    common->Show("again", CommonPreloaderController::TIMEOUT_DEFAULT, 0.0f);
    // With true as the last argument the overlay closes and its action runs inside the call, with
    // no Step between. The counter carries on from the first half, hence 2.
    common->Hide([this] { ++actions; }, true);
    EXPECT_FALSE(common->IsActive());
    EXPECT_EQ(actions, 2);
}

TEST_F(PreloaderOverlaysTest, AnOverlayNeverAskedToHideGoesAfterItsHideTime) {
    common->Show("", 0.0f, CommonPreloaderController::HIDE_TIME);
    // The checks at 29.5 s and 30.5 s enclose HIDE_TIME; changing that constant means changing
    // these waits.
    For(29.5f);
    EXPECT_TRUE(common->IsActive());
    For(1.0f);
    EXPECT_FALSE(common->IsActive());
}

TEST_F(PreloaderOverlaysTest, TheSavingOverlayGivesUpAfter15Seconds) {
    ASSERT_TRUE(saving);
    saving->Show();
    For(14.5f);
    EXPECT_TRUE(saving->IsActive());
    For(1.0f);
    EXPECT_FALSE(saving->IsActive());
}

TEST_F(PreloaderOverlaysTest, TheCloudRestoreWindowClosesItselfAfterFourSeconds) {
    ASSERT_TRUE(loading);
    loading->Show();
    For(3.5f);
    EXPECT_TRUE(loading->IsActive());
    For(1.0f);
    EXPECT_FALSE(loading->IsActive());

    // Its progress may close it sooner.
    loading->Show();
    // Well short of the four seconds, so the closing below can only come from HidePreloader.
    For(1.0f);
    auto* progress = loading->GetComponent<LoadSceneProgressController>();
    ASSERT_TRUE(progress);
    progress->HidePreloader();
    EXPECT_FALSE(loading->IsActive());
}

TEST_F(PreloaderOverlaysTest, TheOverlaysFitEveryScreen) {
    // The check covers what the fixture's constructor registered, and the list of problems is
    // printed when it is not empty.
    const std::vector<std::string> problems = engine::form::FormCheck::Registered(theme);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
