// Quitting from the settings on a test clock: the saving screen, the wait for a change of the state to end, the
// backups, and the app's quit, with the save guard as it was found.
#include "windows/settings/QuitSequence.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/GameManager.h"
#include "engine/app/AppLifecycle.h"
#include "core/preload/PreloaderOverlays.h"
#include "core/preload/SaveDataPreloader.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "tests/core/save/SaveFolderTest.h"

namespace windows::testing {
namespace {

class QuitSequenceTest : public core::testing::SaveFolderTest {
protected:
    static constexpr float Frame = 0.25f;

    QuitSequenceTest() {
        PreloaderOverlays::Register();
        PreloaderOverlays::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"));
        gameData->doneOrderCounter = 7;
    }

    // Frames of the sequence until it ends or `seconds` have passed; each frame may change the save guard first.
    void Run(float seconds, const std::function<void(float elapsed)>& beforeFrame = {}) {
        for (float elapsed = 0.0f; sequence.quit && elapsed <= seconds; elapsed += Frame) {
            if (beforeFrame) beforeFrame(elapsed);
            Step(Frame);
            sequence.Step(Frame);
            if (sequence.quit) {
                EXPECT_TRUE(SaveDataPreloader::Instance()->IsActive());
            }
        }
    }

    engine::Theme theme;
    QuitSequence sequence;
};

TEST_F(QuitSequenceTest, AChangeEndingWithinTheWaitIsBackedUpThenTheAppQuits) {
    GameManager::canSave = false;
    sequence.Start();
    Run(10.0f, [](float elapsed) {
        if (elapsed >= 3.0f) GameManager::canSave = true;
    });
    EXPECT_FALSE(sequence.quit);
    EXPECT_EQ(CounterIn(BkpFile()), 7);
    EXPECT_EQ(engine::AppLifecycle::QuitRequests(), 1);
    EXPECT_FALSE(SaveDataPreloader::Instance()->IsActive());
    EXPECT_TRUE(GameManager::canSave);
}

TEST_F(QuitSequenceTest, AStateStillHalfChangedAfterFiveSecondsIsNotBackedUpButTheAppStillQuits) {
    Plant(BkpFile(), 3, core::testing::At(11, 0));
    GameManager::canSave = false;
    sequence.Start();
    Run(4.5f);
    EXPECT_TRUE(sequence.quit) << "still waiting";
    EXPECT_EQ(engine::AppLifecycle::QuitRequests(), 0);
    Run(3.0f);
    EXPECT_FALSE(sequence.quit);
    EXPECT_EQ(CounterIn(BkpFile()), 3) << "the last good backup stays";
    EXPECT_TRUE(log.Contains("the backups are kept as they are"));
    EXPECT_EQ(engine::AppLifecycle::QuitRequests(), 1);
    EXPECT_FALSE(GameManager::canSave) << "as it was found";
}

TEST_F(QuitSequenceTest, TheFirstQuitWaitsTwoFramesAndALaterOneNone) {
    sequence.Start();
    sequence.Step(Frame);
    EXPECT_TRUE(sequence.quit);
    sequence.Step(Frame);
    EXPECT_FALSE(sequence.quit);
    sequence.Start();
    sequence.Step(Frame);
    EXPECT_FALSE(sequence.quit);
    EXPECT_EQ(engine::AppLifecycle::QuitRequests(), 2);
}

}  // namespace
}  // namespace windows::testing
