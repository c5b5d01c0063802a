// Routines and their waits: when they resume within a frame, scaled and unscaled seconds, conditions, nesting and
// awaiting operations.
#include "engine/routine/Routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/SceneManager.h"
#include "engine/routine/Behaviour.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "tests/engine/object/Recorder.h"
#include "tests/engine/routine/RoutineWorldTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

using RoutineTest = RoutineWorldTest;

// Starts coroutines on a Behaviour and steps the world by hand, checking in which frame, and where
// within it, they go on. StartCoroutine runs a routine up to its first wait, and each Step then
// resumes those whose wait is over. The routines write to the journal or store Time::FrameCount()
// in a variable of the test, by reference, so these must outlive every resume. The world is reset
// before a test, so its first Step is frame 1.
Routine ThreeSteps(Journal& journal) {
    journal.push_back("routine.1");
    co_await NextFrame();
    journal.push_back("routine.2");
    co_await NextFrame();
    journal.push_back("routine.3");
}

Routine ResumeAfterScaled(float seconds, std::int64_t& frame) {
    co_await WaitForSeconds(seconds);
    frame = Time::FrameCount();
}

Routine ResumeAfterRealtime(float seconds, std::int64_t& frame) {
    co_await WaitForSecondsRealtime(seconds);
    frame = Time::FrameCount();
}

Routine ResumeWhen(std::function<bool()> condition, std::int64_t& frame) {
    // The by-value parameter lives in the coroutine's frame, so the condition outlasts the
    // StartCoroutine expression that made it. Taken by reference, the temporary would be gone by
    // the first resume.
    co_await WaitUntil(std::move(condition));
    frame = Time::FrameCount();
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenResumesBetweenUpdateAndLateUpdate) {
    GameObject& object = GameObject::Create("object");
    object.AddComponent<Recorder>(journal, "r");
    Behaviour& owner = object.AddComponent<Behaviour>();
    journal.clear();

    const RoutineHandle routine = owner.StartCoroutine(ThreeSteps(journal));
    EXPECT_THAT(journal, ElementsAre("routine.1"));
    Step();
    Step();
    // Step 1 gives Start, Update, routine.2 and LateUpdate; step 2 gives Update, routine.3 and
    // LateUpdate. Reaching the end of the body in step 2 marks the handle done and takes the
    // routine off the scheduler's count.
    EXPECT_THAT(journal, ElementsAre("routine.1", "r.Start", "r.Update", "routine.2", "r.LateUpdate", "r.Update",
                                     "routine.3", "r.LateUpdate"));
    EXPECT_TRUE(routine.IsDone());
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutineStartedDuringUpdateFirstResumesOnTheNextFrame) {
    GameObject& object = GameObject::Create("object");
    Recorder& recorder = object.AddComponent<Recorder>(journal, "r");
    Behaviour& owner = object.AddComponent<Behaviour>();
    Step();
    bool started = false;
    recorder.On("Update", [&] {
        // exchange sets the flag and returns its old value, so just the first Update starts a
        // routine; otherwise the second frame would add another routine.1.
        if (!std::exchange(started, true)) owner.StartCoroutine(ThreeSteps(journal));
    });
    journal.clear();
    Step();
    Step();
    EXPECT_THAT(journal, ElementsAre("r.Update", "routine.1", "r.LateUpdate", "r.Update", "routine.2", "r.LateUpdate"));
}

TEST_F(RoutineTest, ScaledSecondsStretchWithTheTimeScaleAndRealtimeSecondsDoNot) {
    const struct {
        float timeScale;
        std::int64_t scaledFrame;  // 0: not resumed within 20 frames
        std::int64_t realtimeFrame;
    } cases[] = {
        {1.0f, 4, 4},
        {0.5f, 8, 4},
        {2.0f, 2, 4},
        {0.0f, 0, 4},
    };
    // The wait is 1 second and a frame 0.25. At scale 0.5 each frame adds 0.125 scaled seconds, so
    // the wait ends on frame 8; at scale 2 it adds 0.5 and ends on frame 2; at scale 0 it adds
    // nothing. These fractions are exact in binary, so rounding cannot shift a result by a frame.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeScale);
        // Must come before SetTimeScale, since the reset also puts the scale back to 1.
        ResetWorld();
        Time::SetTimeScale(c.timeScale);
        Behaviour& owner = MakeOwner("owner");
        std::int64_t scaledFrame = 0;
        std::int64_t realtimeFrame = 0;
        owner.StartCoroutine(ResumeAfterScaled(1.0f, scaledFrame));
        owner.StartCoroutine(ResumeAfterRealtime(1.0f, realtimeFrame));
        for (int frame = 0; frame < 20; ++frame) Step(0.25f);
        EXPECT_EQ(scaledFrame, c.scaledFrame);
        EXPECT_EQ(realtimeFrame, c.realtimeFrame);
    }
}

TEST_F(RoutineTest, EveryWaitLastsAtLeastOneFrame) {
    Behaviour& owner = MakeOwner("owner");
    // Starts at -1 because FrameCount() is 0 before the first Step, and a routine that resumed too
    // early would store that 0.
    std::int64_t zeroSeconds = -1;
    std::int64_t alreadyTrue = -1;
    owner.StartCoroutine(ResumeAfterScaled(0.0f, zeroSeconds));
    owner.StartCoroutine(ResumeWhen([] { return true; }, alreadyTrue));
    EXPECT_EQ(zeroSeconds, -1);
    EXPECT_EQ(alreadyTrue, -1);
    Step();
    EXPECT_EQ(zeroSeconds, 1);
    EXPECT_EQ(alreadyTrue, 1);
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFirstFrameTheConditionHolds) {
    Behaviour& owner = MakeOwner("owner");
    std::int64_t resumed = 0;
    owner.StartCoroutine(ResumeWhen([] { return Time::FrameCount() >= 3; }, resumed));
    for (int frame = 0; frame < 5; ++frame) Step();
    EXPECT_EQ(resumed, 3);
}

TEST_F(RoutineTest, ThrowingConditionEndsTheRoutineAndIsLogged) {
    Behaviour& owner = MakeOwner("owner");
    std::int64_t resumed = 0;
    // The explicit bool return type is needed: a lambda that just throws deduces void, which
    // std::function<bool()> does not accept.
    const RoutineHandle routine =
        owner.StartCoroutine(ResumeWhen([]() -> bool { throw std::runtime_error("no answer"); }, resumed));
    Step();
    EXPECT_TRUE(routine.IsDone());
    EXPECT_EQ(resumed, 0);
    EXPECT_TRUE(log.Contains("Routine of 'owner' failed: no answer"));
}

Routine Child(Journal& journal, bool fail) {
    journal.push_back("child.begin");
    co_await NextFrame();
    co_await NextFrame();
    if (fail) throw std::runtime_error("child broke");
    journal.push_back("child.end");
}

Routine Parent(Journal& journal, bool childFails, bool catchFailure) {
    journal.push_back("parent.before");
    try {
        // The child runs in place up to its first wait. An exception that leaves it in a later
        // frame comes out of this expression, inside the try block.
        co_await Child(journal, childFails);
    } catch (const std::runtime_error& error) {
        if (!catchFailure) throw;
        journal.push_back(std::string("parent.caught ") + error.what());
    }
    journal.push_back("parent.after " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, NestedRoutineRunsInsideItsParentWhichGoesOnInTheSameFrame) {
    MakeOwner("owner").StartCoroutine(Parent(journal, false, false));
    EXPECT_THAT(journal, ElementsAre("parent.before", "child.begin"));
    Step();
    Step();
    EXPECT_THAT(journal, ElementsAre("parent.before", "child.begin", "child.end", "parent.after 2"));
}

TEST_F(RoutineTest, NestedRoutineFailureReachesTheParent) {
    MakeOwner("owner").StartCoroutine(Parent(journal, true, true));
    Step();
    Step();
    EXPECT_THAT(journal, ElementsAre("parent.before", "child.begin", "parent.caught child broke", "parent.after 2"));

    journal.clear();
    const RoutineHandle uncaught = MakeOwner("other").StartCoroutine(Parent(journal, true, false));
    Step();
    Step();
    EXPECT_THAT(journal, ElementsAre("parent.before", "child.begin"));
    EXPECT_TRUE(uncaught.IsDone());
    EXPECT_TRUE(log.Contains("Routine of 'other' failed: child broke"));
}

Routine LoadHeld(Journal& journal, std::vector<float>& progress) {
    const auto operation = SceneManager::LoadSceneAsync("Workshop");
    operation->SetAllowSceneActivation(false);
    while (operation->Progress() < 0.9f) {
        progress.push_back(operation->Progress());
        co_await NextFrame();
    }
    operation->SetAllowSceneActivation(true);
    co_await operation;
    journal.push_back("active " + SceneManager::GetActiveScene().Name());
}

TEST_F(RoutineTest, AwaitsABackgroundSceneLoadThroughHeldActivation) {
    SceneManager::Register("Workshop", [] { GameObject::Create("workshop"); });
    Behaviour& preloader = MakeOwner("preloader");
    // Keeps the routine's owner through the scene change, so the routine is still there to write
    // its entry once Workshop is active.
    DontDestroyOnLoad(preloader.GetGameObject());
    std::vector<float> progress;
    preloader.StartCoroutine(LoadHeld(journal, progress));
    // The first reading is taken at frame 0, inside StartCoroutine. Frame 1 reads 0 again, frames
    // 2 and 3 read 0.3 and 0.6, and on frame 4 the loop finds 0.9 reached and allows activation.
    // The last two frames leave room for the load to finish.
    for (int frame = 0; frame < 6; ++frame) Step();
    // The routine runs before the frame's end, where the load advances.
    EXPECT_THAT(progress, ElementsAre(0.0f, 0.0f, ::testing::FloatEq(0.3f), ::testing::FloatEq(0.6f)));
    EXPECT_THAT(journal, ElementsAre("active Workshop"));
}

Routine WaitForOther(Behaviour& owner, Journal& journal) {
    // Awaits the handle of a separately scheduled routine, unlike Parent, whose child runs inside
    // it. Both awaited bodies end on frame 2, but this waiter goes on at frame 3.
    co_await owner.StartCoroutine(ThreeSteps(journal));
    journal.push_back("waiter " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, AwaitsAnotherStartedRoutine) {
    Behaviour& owner = MakeOwner("owner");
    owner.StartCoroutine(WaitForOther(owner, journal));
    for (int frame = 0; frame < 4; ++frame) Step();
    // The waiter, started first, is checked before the routine it waits for, so it sees the end a frame later.
    EXPECT_THAT(journal, ElementsAre("routine.1", "routine.2", "routine.3", "waiter 3"));
}

}  // namespace
}  // namespace engine::testing
