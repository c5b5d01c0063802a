// Sequences: where appended and joined steps fall on the timeline, chained steps on one property, and steps that
// are refused or die on the way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/Destruction.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Pointwise;

using SequenceTest = TweenTest;

// Linear easing makes the value after each frame simple to work out by hand. Only x is scaled; y
// and z are held at 1.
TweenHandle ScaleX(GameObject& object, float x, float duration) {
    return Tweens::ScaleTo(object, {x, 1, 1}, duration).SetEase(Ease::Linear);
}

// The timeline is the pause from 0 to 0.5 s, the move from 0.5 to 1.5 s with the first scale
// beside it until 1.0 s, then the second scale from 1.5 to 2.0 s. Join takes the start of the last
// step, while Append waits for the longest step so far.
TEST_F(SequenceTest, AppendRunsAfterEverythingSoFarAndJoinAlongsideTheLastStep) {
    GameObject& icon = GameObject::Create("icon");
    bool completed = false;
    SequenceHandle flight = Tweens::Sequence();
    flight.AppendInterval(0.5f)
        .Append(MoveX(icon, 4.0f, 1.0f))
        .Join(ScaleX(icon, 3.0f, 0.5f))
        .Append(ScaleX(icon, 0.0f, 0.5f));
    flight.OnComplete([&] { completed = true; });

    std::vector<float> xs;
    std::vector<float> scales;
    for (int frame = 0; frame < 5; ++frame) {
        Step(0.5f);
        xs.push_back(X(icon));
        scales.push_back(icon.GetTransform().LocalScale().x);
    }
    // The frames end at 0.5, 1, 1.5, 2 and 2.5 s: x is untouched during the pause, halfway at 1 s
    // and at its end from 1.5 s on.
    EXPECT_THAT(xs, Pointwise(FloatEq(), std::vector<float>{0, 2, 4, 4, 4}));
    // The second scale starts from where the first one ended, once the move is over.
    EXPECT_THAT(scales, Pointwise(FloatEq(), std::vector<float>{1, 3, 3, 0, 0}));
    EXPECT_TRUE(completed);
    EXPECT_EQ(Tweens::RunningCount(), 0u);
}

TEST_F(SequenceTest, StepsCompleteInTimelineOrderEvenWhenOneFrameCoversThemAll) {
    GameObject& icon = GameObject::Create("icon");
    SequenceHandle sequence = Tweens::Sequence();
    sequence.Append(MoveX(icon, 4.0f, 0.5f).OnComplete([&] { journal.push_back("move"); }))
        .Append(ScaleX(icon, 2.0f, 0.5f).OnComplete([&] { journal.push_back("scale"); }));
    sequence.OnComplete([&] { journal.push_back("sequence"); });
    // One frame of 5 s passes both steps and the end of the sequence, so the callbacks must be
    // ordered by the timeline and not by frame.
    Step(5.0f);
    EXPECT_THAT(journal, ElementsAre("move", "scale", "sequence"));
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 2.0f);
}

// The first loop runs the move forwards in one second and the second runs it back, so the object
// ends at 0, where it began.
TEST_F(SequenceTest, AYoyoSequencePlaysItsStepsBackwards) {
    GameObject& icon = GameObject::Create("icon");
    SequenceHandle sequence = Tweens::Sequence();
    sequence.Append(MoveX(icon, 4.0f, 1.0f));
    sequence.SetLoops(2, LoopType::Yoyo);
    std::vector<float> xs;
    for (int frame = 0; frame < 4; ++frame) {
        Step(0.5f);
        xs.push_back(X(icon));
    }
    EXPECT_THAT(xs, Pointwise(FloatEq(), std::vector<float>{2, 4, 2, 0}));
}

TEST_F(SequenceTest, AStepHandedToASequenceIsNoLongerItsOwnTween) {
    GameObject& icon = GameObject::Create("icon");
    const TweenHandle move = MoveX(icon, 4.0f, 1.0f);
    SequenceHandle sequence = Tweens::Sequence();
    sequence.Append(move);
    // Append takes the tween over: the old handle reports done although the move has yet to play,
    // and only the sequence counts as running.
    EXPECT_TRUE(move.IsDone());
    EXPECT_EQ(Tweens::RunningCount(), 1u);
    // Kill changes the handle, so it is called on a copy of the const one. It must have no effect,
    // and the move still gets halfway to 4 below.
    TweenHandle(move).Kill();  // only the sequence controls it now
    Step(0.5f);
    EXPECT_FLOAT_EQ(X(icon), 2.0f);
}

// Three steps are refused at first: a tween that has already moved, one that loops without end and
// so would never let a later step begin, and the sequence itself, which would contain its own
// timeline.
TEST_F(SequenceTest, RefusesStepsThatMovedOrNeverEndAndChangesOnceItBegan) {
    GameObject& icon = GameObject::Create("icon");
    const TweenHandle moved = MoveX(icon, 4.0f, 1.0f);
    Step(0.25f);
    SequenceHandle sequence = Tweens::Sequence();
    sequence.Append(moved);
    sequence.Append(ScaleX(icon, 2.0f, 1.0f).SetLoops(-1));
    sequence.Append(sequence);
    EXPECT_TRUE(moved.IsActive());
    // A refused tween is not lost but keeps running on its own: the move, the endless scale and
    // the sequence make three.
    EXPECT_EQ(Tweens::RunningCount(), 3u);

    SequenceHandle begun = Tweens::Sequence();
    begun.AppendInterval(1.0f);
    // This frame starts the sequence, and from then on its timeline can no longer be extended.
    Step(0.25f);
    const TweenHandle late = ScaleX(icon, 3.0f, 1.0f);
    begun.Append(late).AppendInterval(1.0f);
    EXPECT_TRUE(late.IsActive());
    // One log entry for each refusal: three from the first sequence and two from the late tween
    // and the late interval.
    EXPECT_EQ(log.entries.size(), 5u);
}

TEST_F(SequenceTest, AStepWhoseObjectDiedIsSkippedWhileTheRestPlaysOn) {
    GameObject& doomed = GameObject::Create("doomed");
    GameObject& kept = GameObject::Create("kept");
    bool completed = false;
    SequenceHandle sequence = Tweens::Sequence();
    sequence.Append(MoveX(doomed, 4.0f, 1.0f)).Join(MoveX(kept, 4.0f, 1.0f));
    sequence.OnComplete([&] { completed = true; });
    Step(0.5f);
    // Dies halfway through its move. The joined move still has half a second to go, and the
    // sequence must complete without touching the dead object.
    DestroyImmediate(&doomed);
    Steps(2, 0.5f);
    EXPECT_FLOAT_EQ(X(kept), 4.0f);
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace engine::testing
