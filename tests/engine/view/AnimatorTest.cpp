// Animator parameters and triggers: when a trigger's motion starts and ends, triggers without motions, cutting a
// motion short, and a disabled animator holding still.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/view/Animator.h"
#include "tests/engine/view/ViewTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class AnimatorTest : public ViewTest {
protected:
    AnimatorTest() : animator(GameObject::Create("Bubble").AddComponent<Animator>()) {
        animator.MotionFinished().Subscribe(
            [this](const std::string& trigger) { journal.push_back(trigger + " done"); });
    }

    // Gives the trigger a motion whose callback logs the object it is handed. A trigger never
    // passed through here has no motion and logs only its "done" line.
    void Bind(const std::string& trigger, float duration) {
        animator.SetMotion(trigger, {duration, [this, trigger](GameObject& object) {
                                         journal.push_back(trigger + " on " + object.Name());
                                     }});
    }

    Animator& animator;
};

TEST_F(AnimatorTest, ParametersKeepTheirValuesByTypeAndNameAndStartAtZero) {
    EXPECT_FALSE(animator.GetBool("ClickBite"));
    EXPECT_EQ(animator.GetInteger("RunAction"), 0);
    EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);

    animator.SetBool("ClickBite", true);
    animator.SetInteger("RunAction", 2);
    // The second write replaces the first, so the reading below is 1 and not 2 or a sum.
    animator.SetInteger("RunAction", 1);
    animator.SetFloat("Speed", 1.5f);
    EXPECT_TRUE(animator.GetBool("ClickBite"));
    EXPECT_EQ(animator.GetInteger("RunAction"), 1);
    EXPECT_EQ(animator.GetFloat("Speed"), 1.5f);
    // The same name was set as a bool above, yet as an integer it still reads zero: each type
    // keeps its own values.
    EXPECT_EQ(animator.GetInteger("ClickBite"), 0);
}

TEST_F(AnimatorTest, ATriggerStartsItsMotionOnTheNextFrameAndItEndsAfterItsDuration) {
    Bind("OnStart", 0.5f);
    animator.SetTrigger("OnStart");
    animator.SetTrigger("OnStart");  // once is enough
    EXPECT_TRUE(animator.IsTriggerSet("OnStart"));
    // Setting the trigger does not start the motion. It waits for a frame.
    EXPECT_FALSE(animator.IsPlaying());

    Step(0.25f);
    EXPECT_EQ(animator.PlayingMotion(), "OnStart");
    // Starting the motion uses the trigger up, so it does not start again on the next frame.
    EXPECT_FALSE(animator.IsTriggerSet("OnStart"));
    // The frame that starts the motion does not count towards its duration. After this step 0.25 s
    // of 0.5 s have passed, and the next step ends it.
    Step(0.25f);
    EXPECT_TRUE(animator.IsPlaying());
    Step(0.25f);
    EXPECT_FALSE(animator.IsPlaying());
    // One start line although the trigger was set twice.
    EXPECT_THAT(journal, ElementsAre("OnStart on Bubble", "OnStart done"));
}

TEST_F(AnimatorTest, ATriggerWithoutAMotionCompletesOnItsFrame) {
    animator.SetTrigger("RunBlink");
    // Even with no motion to wait for, completion is reported by the frame and not from inside
    // SetTrigger.
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_THAT(journal, ElementsAre("RunBlink done"));
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(AnimatorTest, ANewMotionCutsThePlayingOneShortAndAResetTriggerNeverStarts) {
    Bind("OnStart", 1.0f);
    Bind("OnClick", 0.25f);
    animator.SetTrigger("OnStart");
    Step(0.25f);
    animator.SetTrigger("OnClick");
    // This trigger has no motion, so had it stayed set it would have logged "PlayRotation done" on
    // the next frame.
    animator.SetTrigger("PlayRotation");
    animator.ResetTrigger("PlayRotation");
    // The first step starts OnClick and cuts OnStart at 0.25 s of its 1 s, the second ends OnClick
    // after its 0.25 s, and the third shows that nothing follows. The motion that was cut never
    // reports "done".
    Steps(3, 0.25f);
    EXPECT_THAT(journal, ElementsAre("OnStart on Bubble", "OnClick on Bubble", "OnClick done"));
}

TEST_F(AnimatorTest, ADisabledAnimatorKeepsItsTriggersWaitingAndItsMotionHeld) {
    Bind("ClickBite", 0.5f);
    animator.SetEnabled(false);
    animator.SetTrigger("ClickBite");
    // One second passes, twice the motion's length, and the trigger is neither used nor lost.
    Steps(4, 0.25f);
    EXPECT_TRUE(animator.IsTriggerSet("ClickBite"));

    animator.SetEnabled(true);
    // This single enabled frame starts the motion, with none of its 0.5 s spent yet.
    Step(0.25f);
    animator.SetEnabled(false);
    Steps(4, 0.25f);
    EXPECT_EQ(animator.PlayingMotion(), "ClickBite");
    animator.SetEnabled(true);
    // The second spent disabled did not count, so the motion still needs its full 0.5 s, which
    // these two steps give it.
    Steps(2, 0.25f);
    EXPECT_THAT(journal, ElementsAre("ClickBite on Bubble", "ClickBite done"));
}

}  // namespace
}  // namespace engine::testing
