// Story states: the chain built at each start, processing by status, activation and completion, following the
// chain past done states, and what the queries answer without a saved game.
#include "story/StoryState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "story/StoryStateEdu_Machine.h"
#include "story/StoryStateEdu_Notification.h"
#include "tests/story/StoryTest.h"

namespace story::testing {
namespace {

using WFStatus = StoryState::WFStatus;

// Runs the chain and status rules of StoryState against the scripted lessons. Tests set a lesson's
// answers in Scripts() under its class name, drive it through the static calls or its own methods,
// and read back the status. LoadStoryStates builds the chain that ActivateStory follows, so the
// tests that walk the chain call it first. StoryTest clears the scripts in its constructor, so
// answers do not carry over from one test to the next.
class StoryStateTest : public StoryTest {};

TEST_F(StoryStateTest, ANewGameChainsTheClassesBySortNumberAndActivatesOnlyThoseThatMay) {
    // Must be set before LoadStoryStates, which asks the question while it processes the states.
    // The other lessons have no such answer and stay NotActive.
    Scripts()["LessonA"].validateActivate = true;
    StoryState::LoadStoryStates();

    EXPECT_EQ(State<LessonA>().Status(), WFStatus::Active);
    EXPECT_EQ(State<LessonB>().Status(), WFStatus::NotActive);
    EXPECT_EQ(State<LessonC>().Status(), WFStatus::NotActive);
    EXPECT_EQ(State<TriggerX>().Status(), WFStatus::NotActive);
    EXPECT_EQ(State<LessonA>().nextStoryStateType, Type<LessonB>());
    EXPECT_EQ(State<LessonB>().nextStoryStateType, Type<LessonC>());
    EXPECT_EQ(State<LessonC>().nextStoryStateType, Type<TriggerX>());
    EXPECT_FALSE(State<TriggerX>().hasNext);
    // The twin of LessonB's sort number is logged and left out; the abstract base is never made.
    EXPECT_TRUE(log.Contains("StoryState.LoadStoryStates() loop 1 error"));
    EXPECT_FALSE(gameData->storyStateList.ContainsKey("LessonTwin"));
    EXPECT_FALSE(gameData->storyStateList.ContainsKey("ScriptedLesson"));
}

TEST_F(StoryStateTest, ProcessingCompletesAnActiveStateWhoseGoalWasMetAndLeavesDoneOnesAlone) {
    // Writing the field sets the starting point without the further steps of Activate or SetDone.
    State<LessonA>().status = WFStatus::Active;
    State<LessonB>().status = WFStatus::Done;
    Scripts()["LessonA"].validateDone = true;
    // LessonB would pass activation, so its staying Done shows that a finished state is not
    // started over.
    Scripts()["LessonB"].validateActivate = true;
    StoryState::LoadStoryStates();
    EXPECT_EQ(State<LessonA>().Status(), WFStatus::Done);
    EXPECT_EQ(State<LessonB>().Status(), WFStatus::Done);
}

TEST_F(StoryStateTest, ActivatingAStateWhoseGoalIsMetCompletesItAtOnceAndEachStatusChangeIsRaised) {
    Scripts()["LessonA"].validateDone = true;
    LessonA& lesson = State<LessonA>();
    int changes = 0;
    lesson.OnChangeStatus.Subscribe([&] { ++changes; });
    lesson.Activate();
    EXPECT_EQ(lesson.Status(), WFStatus::Done);
    // One change to Active and one to Done. SetDone on the finished lesson below changes no
    // status, so it raises nothing and the count stays at 2.
    EXPECT_EQ(changes, 2);
    lesson.SetDone(true);
    EXPECT_EQ(changes, 2);
}

TEST_F(StoryStateTest, ActivateStoryFollowsTheChainPastDoneStatesToTheFirstThatIsNotDone) {
    StoryState::LoadStoryStates();
    State<LessonA>().SetDone(false);
    State<LessonB>().SetDone(false);
    Scripts()["LessonC"].validateActivate = true;

    // The walk passes A and B, both done, validates C and activates it, then ends without reaching
    // TriggerX. The return value is the state that was asked for, LessonA, not the one that became
    // active.
    StoryState* found = StoryState::ActivateStory(Type<LessonA>(), true, true);
    EXPECT_EQ(found, &State<LessonA>());
    EXPECT_EQ(State<LessonC>().Status(), WFStatus::Active);
    EXPECT_EQ(State<TriggerX>().Status(), WFStatus::NotActive);
}

TEST_F(StoryStateTest, ActivateStoryStopsAtAStateThatFailsValidationOrIsAlreadyActive) {
    StoryState::LoadStoryStates();
    State<LessonA>().SetDone(false);
    // LessonB has no validateActivate answer, so the walk stops there. It does not skip a waiting
    // state to try LessonC.
    StoryState::ActivateStory(Type<LessonA>(), true, true);
    EXPECT_EQ(State<LessonB>().Status(), WFStatus::NotActive);
    EXPECT_EQ(State<LessonC>().Status(), WFStatus::NotActive);

    // Without validation the waiting state becomes active; asked again, nothing moves on.
    StoryState::ActivateStory(Type<LessonA>(), false, true);
    EXPECT_EQ(State<LessonB>().Status(), WFStatus::Active);
    // LessonB is now Active rather than Done, so the walk from A ends at it.
    StoryState::ActivateStory(Type<LessonA>(), false, true);
    EXPECT_EQ(State<LessonC>().Status(), WFStatus::NotActive);
    // Without activateNextIfDone a done state stays where it is.
    State<LessonB>().SetDone(false);
    StoryState::ActivateStory(Type<LessonB>(), false, false);
    EXPECT_EQ(State<LessonC>().Status(), WFStatus::NotActive);
}

TEST_F(StoryStateTest, SetStoryDoneIfActiveChangesOnlyAnActiveState) {
    // LessonA is still NotActive here, so this call must leave it alone; the same call after
    // Activate completes it.
    StoryState::SetStoryDoneIfActive(Type<LessonA>());
    EXPECT_FALSE(StoryState::IsStoryDone(Type<LessonA>()));
    State<LessonA>().Activate();
    EXPECT_TRUE(StoryState::IsAnyStoryActive());
    StoryState::SetStoryDoneIfActive(Type<LessonA>());
    EXPECT_TRUE(StoryState::IsStoryDone(Type<LessonA>()));
    EXPECT_FALSE(StoryState::IsAnyStoryActive());
}

TEST_F(StoryStateTest, ASaveWhoseLastLessonIsDoneWhileTheTutorialRunsEndsTheTutorialAtTheNextStart) {
    // A save whose last lesson is done while the tutorial still runs.
    StoryStateTypes::Binding game = StoryStateTypes::Use(StoryStateTypes::Game());
    // FindOrCreate makes the state before any start has run. Only this last lesson is set to Done,
    // so Machine1 being done at the end is the work of LoadStoryStates.
    StoryState::FindOrCreate(Type<StoryStateEdu_Notification>())->status = WFStatus::Done;
    ASSERT_TRUE(gameData->isEducationActive);
    StoryState::LoadStoryStates();
    EXPECT_FALSE(gameData->isEducationActive);
    EXPECT_FALSE(gameData->isOrderPorfitLocked);
    EXPECT_TRUE(StoryState::IsStoryDone(Type<StoryStateEdu_Machine1>()));
    // The closing hint is asked for once, at the first start after the end.
    EXPECT_TRUE(gameData->isEduLastInfoShown);
}

TEST_F(StoryStateTest, WithoutASavedGameEveryQueryIsFalseAndEveryCommandDoesNothing) {
    // From here on FindOrCreate answers null, so the State helper, which dereferences that answer,
    // cannot be used in this test.
    Singleton::Instance().gameDataManager.reset();
    EXPECT_EQ(StoryState::FindOrCreate(Type<LessonA>()), nullptr);
    EXPECT_FALSE(StoryState::IsStoryDone(Type<LessonA>()));
    EXPECT_FALSE(StoryState::IsStoryActive(Type<LessonA>()));
    EXPECT_FALSE(StoryState::IsAnyStoryActive());
    EXPECT_EQ(StoryState::ActivateStory(Type<LessonA>(), false, true), nullptr);
    StoryState::SetStoryDone(Type<LessonA>());
    StoryState::LoadStoryStates();
    EXPECT_TRUE(log.Contains("PlayersTargetState.FindOrCreate()"));
}

TEST_F(StoryStateTest, ViewsAreInitialisedOncePerStatus) {
    LessonA& lesson = State<LessonA>();
    lesson.UpdateView();
    // A NotActive lesson initialises no view. Activate and the UpdateView after it add one between
    // them, and SetDone brings the count to 2 with no UpdateView call here.
    EXPECT_EQ(Scripts()["LessonA"].views, 0);
    lesson.Activate();
    lesson.UpdateView();
    EXPECT_EQ(Scripts()["LessonA"].views, 1);
    lesson.SetDone(false);
    EXPECT_EQ(Scripts()["LessonA"].views, 2);
}

}  // namespace
}  // namespace story::testing
