// One tween over time: when it starts, delays, loops, completing and killing, and the frame's time it follows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/object/Component.h"
#include "engine/routine/Behaviour.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Pointwise;

using TweenPlaybackTest = TweenTest;

// Moving 8 units in one second gives 2 units per quarter-second frame. The two extra frames show
// that the value then holds and that the callback is not called again.
TEST_F(TweenPlaybackTest, MovesWithEachFrameAndCompletesOnceAtTheEnd) {
    GameObject& object = GameObject::Create("icon");
    int completed = 0;
    const TweenHandle move = MoveX(object, 8.0f, 1.0f).OnComplete([&] { ++completed; });

    std::vector<float> xs;
    for (int frame = 0; frame < 6; ++frame) {
        Step(0.25f);
        xs.push_back(X(object));
    }
    EXPECT_THAT(xs, Pointwise(FloatEq(), std::vector<float>{2, 4, 6, 8, 8, 8}));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(move.IsDone());
    EXPECT_EQ(Tweens::RunningCount(), 0u);
}

TEST_F(TweenPlaybackTest, AFrameThatOvershootsTheEndLandsExactlyOnIt) {
    GameObject& object = GameObject::Create("icon");
    MoveX(object, 3.0f, 0.5f);
    Step(2.0f);
    EXPECT_FLOAT_EQ(X(object), 3.0f);
}

// Made inside a frame, a tween waits for the next one: the frame's time passed before it existed.
class StartsTweenInUpdate final : public Component {
protected:
    // The flag limits this to one tween; starting a new one in each frame would hide when the
    // first one begins to move.
    void Update() override {
        if (!started_) MoveX(GetGameObject(), 4.0f, 1.0f);
        started_ = true;
    }

private:
    bool started_ = false;
};

TEST_F(TweenPlaybackTest, ATweenMadeDuringAFrameFirstMovesOnTheNextFrame) {
    // An unrelated long tween gets the tween update going before the test proper, so the new tween
    // is added to a system that is already at work.
    MoveX(GameObject::Create("earlier"), 1.0f, 5.0f);
    Step(0.25f);  // the tweens are running already
    GameObject& object = GameObject::Create("icon");
    object.AddComponent<StartsTweenInUpdate>();
    Step(0.25f);
    // Still 0 after the frame that made it. One more frame of 0.25 s moves it by a quarter of 4.
    EXPECT_FLOAT_EQ(X(object), 0.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(X(object), 1.0f);
}

// The start value is read when the delay ends, not when the tween is made. The move therefore runs
// from 6 to 10 and stands at 8 halfway; a start value taken early would give 5.
TEST_F(TweenPlaybackTest, ADelayedTweenStartsFromTheValueItFindsWhenTheDelayEnds) {
    GameObject& object = GameObject::Create("icon");
    MoveX(object, 10.0f, 1.0f).SetDelay(0.5f);
    Step(0.25f);
    object.GetTransform().SetPosition({6, 0, 0});  // moved by someone else while the tween waits
    Step(0.25f);
    EXPECT_FLOAT_EQ(X(object), 6.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(X(object), 8.0f);
}

TEST_F(TweenPlaybackTest, LoopsRestartOrRunBackAndForth) {
    struct Case {
        int loops;
        LoopType type;
        std::vector<float> xs;  // after each 0.5 s frame of a 1 s move from 0 to 4
    };
    // A frame that lands on a loop boundary already shows the start of the next loop, so Restart
    // gives 0 at 1 s and not 4. Only the last loop stays on its end, which for an even number of
    // Yoyo loops is the starting value.
    const std::vector<Case> cases{
        {2, LoopType::Restart, {2, 0, 2, 4, 4}},
        {2, LoopType::Yoyo, {2, 4, 2, 0, 0}},
        {3, LoopType::Yoyo, {2, 4, 2, 0, 2, 4, 4}},
        {-1, LoopType::Yoyo, {2, 4, 2, 0, 2, 4, 2, 0}},
    };
    for (const Case& test : cases) {
        // Clears the object and tween of the previous case, so that the endless loop or a leftover
        // object cannot disturb the next one.
        ResetWorld();
        GameObject& object = GameObject::Create("icon");
        bool completed = false;
        MoveX(object, 4.0f, 1.0f).SetLoops(test.loops, test.type).OnComplete([&] { completed = true; });
        std::vector<float> xs;
        for (std::size_t frame = 0; frame < test.xs.size(); ++frame) {
            Step(0.5f);
            xs.push_back(X(object));
        }
        EXPECT_THAT(xs, Pointwise(FloatEq(), test.xs)) << test.loops << " loops";
        // A loop count of -1 runs without end, so its completion callback must not be called.
        EXPECT_EQ(completed, test.loops > 0) << test.loops << " loops";
    }
}

TEST_F(TweenPlaybackTest, KillStopsWhereItIsWhileCompleteJumpsToTheEndAndCallsBack) {
    GameObject& killed = GameObject::Create("killed");
    GameObject& completed = GameObject::Create("completed");
    TweenHandle kill = MoveX(killed, 4.0f, 1.0f).OnComplete([&] { journal.push_back("killed done"); });
    TweenHandle complete = MoveX(completed, 4.0f, 1.0f).OnComplete([&] { journal.push_back("completed done"); });
    Step(0.25f);

    kill.Kill();
    complete.Complete();
    // One more frame shows that the killed tween stays at 1, where the first quarter left it, and
    // that the completed one neither moves nor calls back again.
    Step(0.25f);

    EXPECT_FLOAT_EQ(X(killed), 1.0f);
    EXPECT_FLOAT_EQ(X(completed), 4.0f);
    EXPECT_THAT(journal, ElementsAre("completed done"));
    EXPECT_TRUE(kill.IsDone());
    EXPECT_TRUE(complete.IsDone());
    kill.SetEase(Ease::OutBack).Kill();  // a handle to a finished tween is inert
}

TEST_F(TweenPlaybackTest, ATweenOfNoDurationSetsItsEndOnTheFirstFrame) {
    GameObject& object = GameObject::Create("icon");
    bool completed = false;
    MoveX(object, 5.0f, 0.0f).OnComplete([&] { completed = true; });
    // Even a frame of zero length has to finish it. Progress worked out as elapsed time over
    // duration would be 0 / 0 here, so this case cannot go through the plain division.
    Step(0.0f);
    EXPECT_FLOAT_EQ(X(object), 5.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenPlaybackTest, FollowsScaledTimeSoAPausedGameHoldsItsTweens) {
    GameObject& object = GameObject::Create("icon");
    MoveX(object, 4.0f, 1.0f);
    Time::SetTimeScale(0.0f);
    Steps(4);
    EXPECT_FLOAT_EQ(X(object), 0.0f);
    Time::SetTimeScale(2.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(X(object), 2.0f);
}

TEST_F(TweenPlaybackTest, AValueTweenFeedsItsCallbackAndARoutineCanWaitForIt) {
    std::vector<float> values;
    const TweenHandle count =
        Tweens::Value(10.0f, 20.0f, 0.5f, [&](float value) { values.push_back(value); }).SetEase(Ease::Linear);
    Behaviour& owner = GameObject::Create("waiter").AddComponent<Behaviour>();
    bool resumed = false;
    // The lambda takes parameters instead of capturing, because it is a temporary that is gone
    // after this statement. Its captures would die with it, while parameters live in the coroutine
    // frame. The flag is passed by reference and must outlive the routine.
    owner.StartCoroutine([](TweenHandle tween, bool& done) -> Routine {
        co_await tween;
        done = true;
    }(count, resumed));

    Step(0.25f);
    EXPECT_FALSE(resumed);
    Steps(2);
    // The callback gets 15 halfway and 20 at the end. The last frame adds no third value, because
    // the tween is over by then.
    EXPECT_THAT(values, Pointwise(FloatEq(), std::vector<float>{15, 20}));
    EXPECT_TRUE(resumed);
}

// The exception is caught and logged for the tween that raised it, and that tween is dropped. The
// move made after it still gets both of its frames and is the one left running.
TEST_F(TweenPlaybackTest, ACallbackThatThrowsEndsOnlyItsOwnTween) {
    GameObject& object = GameObject::Create("icon");
    Tweens::Value(0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("broken setter"); });
    MoveX(object, 4.0f, 1.0f);
    Steps(2);
    EXPECT_TRUE(log.Contains("broken setter"));
    EXPECT_FLOAT_EQ(X(object), 2.0f);
    EXPECT_EQ(Tweens::RunningCount(), 1u);
}

TEST_F(TweenPlaybackTest, AWorldResetForgetsEveryTweenAndTheNextOneRunsAgain) {
    bool called = false;
    Tweens::Value(0.0f, 1.0f, 0.5f, [&](float) { called = true; });
    // The reset drops the tween without calling its setter or completing it, so nothing it
    // captured is used afterwards.
    ResetWorld();
    EXPECT_EQ(Tweens::RunningCount(), 0u);
    Steps(4);
    EXPECT_FALSE(called);

    // A fresh tween must play normally, which shows that the reset did not leave the tween update
    // switched off.
    GameObject& object = GameObject::Create("icon");
    MoveX(object, 4.0f, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(X(object), 2.0f);
}

}  // namespace
}  // namespace engine::testing
