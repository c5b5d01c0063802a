// Routines live on their owner: destroying it or deactivating its object stops them and frees their frames;
// disabling the component does not. Stopping by handle and all at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/object/Destruction.h"
#include "engine/routine/Behaviour.h"
#include "engine/routine/RoutineScheduler.h"
#include "tests/engine/routine/RoutineWorldTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs until it is stopped. The guard is a local of the coroutine, so it is destroyed together
// with the frame, which is how the tests count freed frames. The name is taken by value and so
// lives in the frame; the journal and the counter are references and must outlive the routine.
Routine CountFrames(Journal& journal, std::string name, int& framesFreed) {
    const FrameGuard guard(framesFreed);
    for (int frame = 1;; ++frame) {
        co_await NextFrame();
        journal.push_back(name + " " + std::to_string(frame));
    }
}

// The outer frame waits on an inner one, so stopping must free both.
Routine Nested(Journal& journal, int& framesFreed) {
    const FrameGuard guard(framesFreed);
    co_await CountFrames(journal, "inner", framesFreed);
}

class RoutineOwnerTest : public RoutineWorldTest {
protected:
    int framesFreed = 0;
};

TEST_F(RoutineOwnerTest, DestroyingTheOwnerStopsItsRoutinesAtTheEndOfTheFrameAndFreesTheirFrames) {
    Behaviour& owner = MakeOwner("owner");
    owner.StartCoroutine(Nested(journal, framesFreed));
    Step();
    // Destruction waits for the end of the frame, so the next Step still logs "inner 2" before the
    // outer and inner frames are both freed. The Step after that adds nothing.
    Destroy(&owner.GetGameObject());
    Step();
    EXPECT_EQ(framesFreed, 2);
    Step();
    EXPECT_THAT(journal, ElementsAre("inner 1", "inner 2"));
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineOwnerTest, DestroyingOnlyTheComponentStopsItsRoutines) {
    Behaviour& owner = MakeOwner("owner");
    owner.StartCoroutine(CountFrames(journal, "a", framesFreed));
    // Takes effect at once, before any Step, so the routine never gets past its first wait.
    DestroyImmediate(&owner);
    Step();
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(framesFreed, 1);
}

TEST_F(RoutineOwnerTest, DeactivatingTheObjectStopsRoutinesForGoodButDisablingTheComponentDoesNot) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    // This one sits on a child object, so that the parent can later be switched off above it.
    Behaviour& disabled = child.AddComponent<Behaviour>();
    Behaviour& deactivated = MakeOwner("other");
    disabled.StartCoroutine(CountFrames(journal, "disabled", framesFreed));
    deactivated.StartCoroutine(CountFrames(journal, "deactivated", framesFreed));

    disabled.SetEnabled(false);
    deactivated.GetGameObject().SetActive(false);
    // Freed inside SetActive, with no Step in between. The count also shows that StartCoroutine
    // ran the body up to its first wait, since the guard exists only once the body has begun.
    EXPECT_EQ(framesFreed, 1);
    Step();
    // Reactivating does not bring the stopped routine back: the journal gains lines from the
    // disabled component only.
    deactivated.GetGameObject().SetActive(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("disabled 1", "disabled 2"));

    // A parent going inactive takes the child out of the hierarchy too.
    parent.SetActive(false);
    Step();
    EXPECT_THAT(journal, ElementsAre("disabled 1", "disabled 2"));
    EXPECT_EQ(framesFreed, 2);
}

TEST_F(RoutineOwnerTest, StopCoroutineStopsOnlyTheNamedRoutineOfItsOwnOwner) {
    Behaviour& owner = MakeOwner("owner");
    Behaviour& stranger = MakeOwner("stranger");
    const RoutineHandle a = owner.StartCoroutine(CountFrames(journal, "a", framesFreed));
    const RoutineHandle b = owner.StartCoroutine(CountFrames(journal, "b", framesFreed));
    // The handle belongs to another owner, so this changes nothing and "a 1" is still logged in
    // the next Step.
    stranger.StopCoroutine(a);
    Step();
    owner.StopCoroutine(a);
    Step();
    EXPECT_THAT(journal, ElementsAre("a 1", "b 1", "b 2"));
    EXPECT_TRUE(a.IsDone());
    EXPECT_FALSE(b.IsDone());
    // Stopping a routine that is already done has no effect; the count of freed frames stays at 1.
    owner.StopCoroutine(a);
    EXPECT_EQ(framesFreed, 1);
}

TEST_F(RoutineOwnerTest, StopAllCoroutinesLeavesOtherOwnersAlone) {
    Behaviour& owner = MakeOwner("owner");
    Behaviour& other = MakeOwner("other");
    owner.StartCoroutine(CountFrames(journal, "a", framesFreed));
    owner.StartCoroutine(CountFrames(journal, "b", framesFreed));
    other.StartCoroutine(CountFrames(journal, "c", framesFreed));
    owner.StopAllCoroutines();
    Step();
    EXPECT_THAT(journal, ElementsAre("c 1"));
    EXPECT_EQ(framesFreed, 2);
}

// Starts a routine, then takes its own object out of the hierarchy, all within OnEnable.
class StartsThenHides : public Behaviour {
public:
    StartsThenHides(Journal& journal, int& framesFreed) : journal_(journal), framesFreed_(framesFreed) {}

protected:
    void OnEnable() override {
        StartCoroutine(CountFrames(journal_, "hidden", framesFreed_));
        // Runs while OnEnable is still on the stack, so the routine started one line above has to
        // be found and stopped even though enabling has not finished.
        GetGameObject().SetActive(false);
    }

private:
    Journal& journal_;
    int& framesFreed_;
};

TEST_F(RoutineOwnerTest, DeactivationFromInsideOnEnableStillStopsTheRoutinesItStarted) {
    // OnEnable runs within AddComponent, so the routine has been started and freed by the time the
    // call returns.
    GameObject::Create("object").AddComponent<StartsThenHides>(journal, framesFreed);
    EXPECT_EQ(framesFreed, 1);
    Step();
    EXPECT_THAT(journal, IsEmpty());
}

// Deactivates its owner while its own body is executing. The frame cannot be freed under running
// code, so the line after SetActive is still logged, and the routine ends at the second wait.
Routine StopsItself(Behaviour& owner, Journal& journal, int& framesFreed) {
    const FrameGuard guard(framesFreed);
    co_await NextFrame();
    owner.GetGameObject().SetActive(false);
    journal.push_back("still running until the next wait");
    co_await NextFrame();
    journal.push_back("never");
}

TEST_F(RoutineOwnerTest, RoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    Behaviour& owner = MakeOwner("owner");
    owner.StartCoroutine(StopsItself(owner, journal, framesFreed));
    Step();
    EXPECT_EQ(framesFreed, 1);
    // Even with the object active again, the routine does not resume past its second wait, and
    // "never" stays out of the journal.
    owner.GetGameObject().SetActive(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("still running until the next wait"));
}

TEST_F(RoutineOwnerTest, InactiveOwnerCannotStartRoutines) {
    Behaviour& owner = MakeOwner("owner");
    owner.GetGameObject().SetActive(false);
    // A refused start still returns a handle, one that is already done. The request is not kept
    // for later either: activating the object afterwards starts nothing.
    const RoutineHandle refused = owner.StartCoroutine(CountFrames(journal, "a", framesFreed));
    EXPECT_TRUE(refused.IsDone());
    EXPECT_TRUE(log.Contains("Routine not started: 'owner'"));
    owner.GetGameObject().SetActive(true);
    Step();
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

// Throws when resumed from its only wait, which happens in the first Step after it is started.
Routine FailsOnSecondFrame(Journal& journal) {
    co_await NextFrame();
    journal.push_back("about to fail");
    throw std::runtime_error("saw blade jammed");
}

TEST_F(RoutineOwnerTest, FailingRoutineIsLoggedAndOthersGoOn) {
    Behaviour& owner = MakeOwner("owner");
    const RoutineHandle failing = owner.StartCoroutine(FailsOnSecondFrame(journal));
    owner.StartCoroutine(CountFrames(journal, "healthy", framesFreed));
    Step();
    Step();
    EXPECT_TRUE(failing.IsDone());
    EXPECT_TRUE(log.Contains("Routine of 'owner' failed: saw blade jammed"));
    // The failing routine was started first and throws first, yet the healthy one still gets its
    // turn in that same Step and in the next.
    EXPECT_THAT(journal, ElementsAre("about to fail", "healthy 1", "healthy 2"));
}

}  // namespace
}  // namespace engine::testing
