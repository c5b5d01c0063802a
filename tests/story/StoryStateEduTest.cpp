// The tutorial's switches: the end of the tutorial on a running and on an ended game, the hiring locks, the reports
// of lessons, and the start and finish of triggered lessons.
#include "story/StoryStateEdu.h"

#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "story/StoryStateEduTrigger.h"
#include "story/StoryStateEdu_Machine.h"
#include "story/StoryStateEdu_Worker.h"
#include "story/StoryStateHintManager.h"
#include "tests/story/StoryTest.h"

namespace story::testing {
namespace {

using WFStatus = StoryState::WFStatus;

// Drives the static switches of StoryStateEdu and StoryStateEduTrigger and reads the outcome back
// from the flags on gameData and from the status of the scripted states. A test usually loads the
// story states first, sets what a lesson or trigger should answer through Scripts(), makes the
// call and then checks who moved. The scripted lessons are the known set unless a test binds the
// game's own types for its duration. The tutorial flag isEducationActive decides most outcomes:
// lessons move while it is on, triggers start once it is off.
class StoryStateEduTest : public StoryTest {};

TEST_F(StoryStateEduTest, EndingARunningTutorialOpensTheSwitchesAndCompletesLessonsButNotTriggers) {
    StoryState::LoadStoryStates();
    State<LessonA>().Activate();
    State<TriggerX>().Activate();
    // LessonB and LessonC were never activated, yet the end completes them as well as the active
    // LessonA. Without the forcing argument TriggerX keeps its Active status.
    StoryStateEdu::DoneEducation(false);

    EXPECT_FALSE(gameData->isEducationActive);
    EXPECT_FALSE(gameData->isOrderPorfitLocked);
    EXPECT_FALSE(gameData->isProductStoreLocked);
    // This switch stays on after the end, because the triggers take over where the lessons stop.
    EXPECT_TRUE(gameData->isEduTriggerActive);
    for (const StoryStateType& lesson : {Type<LessonA>(), Type<LessonB>(), Type<LessonC>()})
        EXPECT_TRUE(StoryState::IsStoryDone(lesson)) << lesson.name;
    EXPECT_TRUE(StoryState::IsStoryActive(Type<TriggerX>()));
}

TEST_F(StoryStateEduTest, ForcedOnARunningTutorialTheTriggersAreCompletedToo) {
    StoryState::LoadStoryStates();
    State<TriggerX>().Activate();
    StoryStateEdu::DoneEducation(true);
    EXPECT_FALSE(gameData->isEducationActive);
    EXPECT_TRUE(StoryState::IsStoryDone(Type<TriggerX>()));
    EXPECT_TRUE(StoryState::IsStoryDone(Type<LessonB>()));
}

TEST_F(StoryStateEduTest, ForcedOnAnEndedTutorialOnlyTheTriggersThatAreNotDoneMove) {
    StoryState::LoadStoryStates();
    StoryStateEdu::DoneEducation(false);
    gameData->isOrderPorfitLocked = true;  // a mark: an ended tutorial no longer touches the switches
    StoryStateEdu::DoneEducation(false);
    // The second unforced call finds the tutorial already ended, so the trigger has still not
    // moved. Only the forced call below completes it.
    EXPECT_EQ(State<TriggerX>().Status(), WFStatus::NotActive);

    StoryStateEdu::DoneEducation(true);
    EXPECT_TRUE(StoryState::IsStoryDone(Type<TriggerX>()));
    // The mark set above survives, so the forced call went to the triggers without running through
    // the switches again.
    EXPECT_TRUE(gameData->isOrderPorfitLocked);
    EXPECT_FALSE(gameData->isEducationActive);
}

TEST_F(StoryStateEduTest, EndingTheTutorialOfAFreshGameLeavesHiringAndOrderProfitOpen) {
    // The hiring locks follow the game's own lessons, which the scripted set does not contain, so
    // this test binds the real types before asking about them.
    StoryStateTypes::Binding game = StoryStateTypes::Use(StoryStateTypes::Game());
    EXPECT_TRUE(StoryStateEdu::IsWorkerLocked());
    EXPECT_TRUE(StoryStateEdu::IsEngineerLocked());
    StoryStateEdu::DoneEducation(true);
    EXPECT_FALSE(StoryStateEdu::IsWorkerLocked());
    EXPECT_FALSE(StoryStateEdu::IsEngineerLocked());
    EXPECT_FALSE(gameData->isOrderPorfitLocked);
    EXPECT_FALSE(StoryStateEdu::IsEduActive());
}

TEST_F(StoryStateEduTest, HiringOpensStepByStepWithTheLessons) {
    StoryStateTypes::Binding game = StoryStateTypes::Use(StoryStateTypes::Game());
    StoryState::LoadStoryStates();
    // Each lesson opens one step: with Machine1 done workers can be hired while engineers stay
    // locked, and the Worker lesson then opens the engineers.
    StoryState::SetStoryDone(Type<StoryStateEdu_Machine1>());
    EXPECT_FALSE(StoryStateEdu::IsWorkerLocked());
    EXPECT_TRUE(StoryStateEdu::IsEngineerLocked());
    StoryState::SetStoryDone(Type<StoryStateEdu_Worker>());
    EXPECT_FALSE(StoryStateEdu::IsEngineerLocked());
    EXPECT_FALSE(StoryStateEdu::IsMachineShopLocked());
}

TEST_F(StoryStateEduTest, ReportsReachOnlyActiveLessonsAndNothingAfterTheTutorialsEnd) {
    StoryState::LoadStoryStates();
    Scripts()["LessonB"].validateActivate = true;
    // LessonA is still NotActive here, so the report is dropped. The same call completes it
    // further down, once it is active, although its validateDone script is false: this flag does
    // not consult ValidateDone.
    StoryStateEdu::SetStoryDoneEdu(Type<LessonA>(), true);
    EXPECT_FALSE(StoryState::IsStoryDone(Type<LessonA>()));
    StoryStateEdu::ActivateStoryEdu(Type<LessonA>(), true);  // LessonA may not; nothing moves
    EXPECT_EQ(State<LessonA>().Status(), WFStatus::NotActive);
    // With false the lesson's own ValidateActivate is not asked, so LessonA starts although its
    // script refuses.
    StoryStateEdu::ActivateStoryEdu(Type<LessonA>(), false);
    StoryStateEdu::SetStoryDoneEdu(Type<LessonA>(), true);
    EXPECT_TRUE(StoryState::IsStoryDone(Type<LessonA>()));
    // LessonA is done by now, and LessonB ends up active without being named in a call: it follows
    // in the chain (sort number 20 after 10) and its script allows activation.
    StoryStateEdu::ActivateStoryEdu(Type<LessonA>(), true);
    EXPECT_EQ(State<LessonB>().Status(), WFStatus::Active);

    // The flag is cleared by hand because DoneEducation would complete LessonB and LessonC,
    // leaving no unchanged status to check. Both calls below pass false, so it is the ended
    // tutorial that stops them.
    gameData->isEducationActive = false;
    StoryStateEdu::SetStoryDoneEdu(Type<LessonB>(), false);
    StoryStateEdu::ActivateStoryEdu(Type<LessonC>(), false);
    EXPECT_EQ(State<LessonB>().Status(), WFStatus::Active);
    EXPECT_EQ(State<LessonC>().Status(), WFStatus::NotActive);
}

TEST_F(StoryStateEduTest, WithoutASavedGameTheSwitchesAreOffAndTheEndDoesNothing) {
    // With the manager gone the queries must answer false instead of reading a saved game.
    // DoneEducation and ShowLastEduMessage have no result to check here; they only have to return
    // normally.
    Singleton::Instance().gameDataManager.reset();
    EXPECT_FALSE(StoryStateEdu::IsEduActive());
    EXPECT_FALSE(StoryStateEduTrigger::IsEduTriggerActive());
    EXPECT_FALSE(StoryStateEdu::IsWorkerLocked());
    StoryStateEdu::DoneEducation(true);
    StoryStateEdu::ShowLastEduMessage();
    EXPECT_FALSE(StoryStateEduTrigger::DoStart(Type<TriggerX>(), false));
}

TEST_F(StoryStateEduTest, TheClosingHintIsAskedForOnceAfterTheEnd) {
    // Asked too early, while the tutorial still runs, the hint is neither shown nor recorded, so
    // the later request can succeed.
    StoryStateEdu::ShowLastEduMessage();
    EXPECT_FALSE(StoryStateEdu::IsLastInfoShown());
    StoryStateEdu::DoneEducation(false);
    StoryStateEdu::ShowLastEduMessage();
    EXPECT_TRUE(StoryStateEdu::IsLastInfoShown());
    EXPECT_TRUE(StoryStateHintManager::IsHintShown(StoryStateHintManager::HintType::EduLastInfo));
    ASSERT_EQ(gameData->storyStateMessageQueue.Count(), 1u);
    EXPECT_EQ(gameData->storyStateMessageQueue.begin()->first->ActivateTxt(), LangManager::Translate("LBLW0225"));
    // The repeated request finds the hint recorded as shown and leaves the queue at one message.
    StoryStateEdu::ShowLastEduMessage();
    EXPECT_EQ(gameData->storyStateMessageQueue.Count(), 1u);
}

TEST_F(StoryStateEduTest, ATriggerStartsOnlyAfterTheTutorialAndOnlyOnce) {
    StoryState::LoadStoryStates();
    // Refused because the tutorial is still running, even though the second argument skips the
    // trigger's own check.
    EXPECT_FALSE(StoryStateEduTrigger::DoStart(Type<TriggerX>(), false));
    StoryStateEdu::DoneEducation(false);
    Scripts()["TriggerX"].validateActivate = false;
    // With true the trigger's ValidateActivate decides, and the script says no. The next call
    // passes false and starts it in the same state.
    EXPECT_FALSE(StoryStateEduTrigger::DoStart(Type<TriggerX>(), true));
    EXPECT_TRUE(StoryStateEduTrigger::DoStart(Type<TriggerX>(), false));
    EXPECT_TRUE(StoryStateEduTrigger::IsStoryActiveEduTrigger(Type<TriggerX>()));
    // An active trigger is not started twice, so the answer is false though nothing went wrong.
    EXPECT_FALSE(StoryStateEduTrigger::DoStart(Type<TriggerX>(), false));
    // A lesson is no trigger, whatever its state.
    EXPECT_FALSE(StoryStateEduTrigger::DoStart(Type<LessonA>(), false));

    // The return value does not tell whether the trigger was completed: it is false here, and the
    // next check finds the trigger done.
    EXPECT_FALSE(StoryStateEduTrigger::DoFinish(Type<TriggerX>(), true, false));
    EXPECT_TRUE(StoryState::IsStoryDone(Type<TriggerX>()));

    gameData->isEduTriggerActive = false;
    EXPECT_FALSE(StoryStateEduTrigger::IsStoryActiveEduTrigger(Type<TriggerX>()));
}

TEST_F(StoryStateEduTest, AMasteredFeatureClosesItsTriggerSilentlyAndAnEarlyFinishClosesItForGood) {
    StoryStateEdu::DoneEducation(false);
    Scripts()["TriggerX"].alreadyEducated = true;
    // False has a side effect in this case: the trigger is marked done without ever having been
    // active.
    EXPECT_FALSE(StoryStateEduTrigger::DoStart(Type<TriggerX>(), false));
    EXPECT_TRUE(StoryState::IsStoryDone(Type<TriggerX>()));

    // Emptying the list forgets that TriggerX was done, so the second half starts from an
    // untouched trigger.
    gameData->storyStateList.Clear();
    Scripts()["TriggerX"].alreadyEducated = false;
    StoryStateEduTrigger::DoFinish(Type<TriggerX>(), true, false);  // not active: nothing
    EXPECT_FALSE(StoryState::IsStoryDone(Type<TriggerX>()));
    // With false as its second argument the finish does not require an active trigger. It marks
    // TriggerX done in advance, which is why the start below is refused.
    StoryStateEduTrigger::DoFinish(Type<TriggerX>(), false, false);
    EXPECT_TRUE(StoryState::IsStoryDone(Type<TriggerX>()));
    EXPECT_FALSE(StoryStateEduTrigger::DoStart(Type<TriggerX>(), false));
}

}  // namespace
}  // namespace story::testing
