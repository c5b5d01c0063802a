// The machine window asks the saved state whether improvements are open: during the tutorial only while their
// lesson runs or once it is done; without a tutorial or a state, always.
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "story/StoryStateEdu_MachineImprove.h"
#include "story/StoryStateTypes.h"
#include "tests/core/save/GameDataTest.h"

namespace story::testing {
namespace {

// Sets the tutorial flag and the lesson's status directly in the game data, then reads the two
// static queries after each setting. The fixture has the story states loaded before a test starts,
// so the lesson whose status is changed already exists. A second test uses the same fixture to
// check how the game date is written and read back as text.
class MachineImprovementQueriesTest : public core::testing::GameDataTest {
protected:
    MachineImprovementQueriesTest() { StoryState::LoadStoryStates(); }
    static StoryState& Lesson() { return *StoryState::FindOrCreate(StoryStateType::Of<StoryStateEdu_MachineImprove>()); }

    // Members are initialised before the constructor body, so these story types are already in use
    // when LoadStoryStates runs.
    StoryStateTypes::Binding lessons = StoryStateTypes::Use(StoryStateTypes::Game());
};

TEST_F(MachineImprovementQueriesTest, ImprovementsWaitForTheirLessonOnlyDuringTheTutorial) {
    struct Case {
        const char* name;
        bool tutorial;
        StoryState::WFStatus lesson;
        bool unlocked;
        bool done;
    };
    const Case cases[] = {
        {"tutorial, lesson not begun", true, StoryState::WFStatus::NotActive, false, false},
        {"tutorial, lesson running", true, StoryState::WFStatus::Active, true, false},
        {"tutorial, lesson done", true, StoryState::WFStatus::Done, true, true},
        {"no tutorial", false, StoryState::WFStatus::NotActive, true, true},
    };
    for (const Case& c : cases) {
        gameData->isEducationActive = c.tutorial;
        Lesson().status = c.lesson;
        EXPECT_EQ(GameDataManager::IsMachineImprovementUnlocked(), c.unlocked) << c.name;
        EXPECT_EQ(GameDataManager::IsMachineImprovementDone(), c.done) << c.name;
    }
    // The static queries take no state as an argument, so clearing the singleton's pointer is
    // enough to give them none; both must then answer true instead of reading through null.
    Singleton::Instance().gameDataManager = nullptr;
    EXPECT_TRUE(GameDataManager::IsMachineImprovementUnlocked()) << "no state";
    EXPECT_TRUE(GameDataManager::IsMachineImprovementDone()) << "no state";
}

TEST_F(MachineImprovementQueriesTest, TheGameDateReadsBackAndABadTextKeepsIt) {
    gameData->SetGameDateTimeStr("2026-03-04 05:06:07");
    EXPECT_EQ(gameData->GameDateTimeStr(), "2026-03-04 05:06:07");
    // A text that is no date must not reset or half-change the stored one.
    gameData->SetGameDateTimeStr("the fourth of March");
    EXPECT_EQ(gameData->GameDateTimeStr(), "2026-03-04 05:06:07");
}

}  // namespace
}  // namespace story::testing
