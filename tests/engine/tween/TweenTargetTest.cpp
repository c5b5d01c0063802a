// What each kind of tween drives, and tweens dying with the object they are linked to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object/Destruction.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/tween/TweenTest.h"

namespace engine::testing {
namespace {

using TweenTargetTest = TweenTest;

// Paints nothing: the tests use its colour, and need a tween target that is a component and not a
// whole object.
class Swatch final : public Graphic {
public:
    void Draw(Renderer&, const UiDrawArea&) override {}
};

TEST_F(TweenTargetTest, EachKindDrivesItsOwnProperty) {
    GameObject& panel = GameObject::Create("panel");
    Swatch& swatch = panel.AddComponent<Swatch>();
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    RectTransform& rect = *RectTransform::Of(panel);
    GameObject& icon = GameObject::Create("icon");
    swatch.SetColor({1.0f, 0.0f, 0.0f, 1.0f});

    // With linear easing, 0.5 s of 1 s is half the way: the anchored position goes from 0 to 50
    // and -25, the scale from 1 to 2, red from 1 to 0.5 and the group's alpha from 1 to 0.5.
    Tweens::AnchorTo(rect, {100, -50}, 1.0f).SetEase(Ease::Linear);
    Tweens::ScaleTo(icon, {3, 3, 1}, 1.0f).SetEase(Ease::Linear);
    Tweens::ColorTo(swatch, {0.0f, 0.0f, 1.0f, 1.0f}, 1.0f).SetEase(Ease::Linear);
    Tweens::FadeTo(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);

    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{50, -25}));
    EXPECT_EQ(icon.GetTransform().LocalScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(swatch.Color(), (Color{0.5f, 0.0f, 0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
}

TEST_F(TweenTargetTest, AFadeChangesOnlyTheAlphaSoAColourChangeMeanwhileStays) {
    GameObject& panel = GameObject::Create("panel");
    Swatch& swatch = panel.AddComponent<Swatch>();
    Tweens::FadeTo(swatch, 0.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    // Keeps the 0.5 alpha reached so far and turns the rest green. A fade that wrote back a whole
    // colour taken at its start would undo this on the next step.
    swatch.SetColor({0.0f, 1.0f, 0.0f, swatch.Color().a});
    Step(0.25f);
    EXPECT_EQ(swatch.Color(), (Color{0.0f, 1.0f, 0.0f, 0.25f}));
}

TEST_F(TweenTargetTest, MoveToWorksInWorldSpaceUnderAMovedParent) {
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetPosition({100, 0, 0});
    GameObject& child = GameObject::Create("child", &parent);
    // The child starts at local 0, which is world 100, so halfway to world 110 is 105, or local 5.
    // A target read as local would put it at local 55.
    Tweens::MoveTo(child, {110, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_FLOAT_EQ(X(child), 105.0f);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().x, 5.0f);
}

TEST_F(TweenTargetTest, ATweenDiesWithItsObjectWithoutCompleting) {
    GameObject& doomed = GameObject::Create("doomed");
    GameObject& other = GameObject::Create("other");
    bool completed = false;
    const TweenHandle move = Tweens::MoveTo(doomed, {4, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    Tweens::MoveTo(other, {4, 0, 0}, 1.0f);
    Step();

    Destroy(&doomed);
    Step();  // the object goes at the end of this frame
    // Eight steps of 0.25 s outlast the 1 s duration, so the other tween runs out by itself and
    // the doomed one would have completed by now had it lived.
    Steps(8);

    EXPECT_FALSE(completed);
    EXPECT_TRUE(move.IsDone());
    EXPECT_EQ(Tweens::RunningCount(), 0u);
}

TEST_F(TweenTargetTest, AComponentTargetDiesWithTheComponentAlone) {
    GameObject& panel = GameObject::Create("panel");
    Swatch& swatch = panel.AddComponent<Swatch>();
    Tweens::FadeTo(swatch, 0.0f, 1.0f);
    Tweens::ScaleTo(panel, {2, 2, 1}, 1.0f);
    // The fade is tied to the swatch and the scale to the panel, which stays, so one tween is
    // left.
    DestroyImmediate(&swatch);
    Step();
    EXPECT_EQ(Tweens::RunningCount(), 1u);
}

TEST_F(TweenTargetTest, AValueTweenLinkedByHandleDiesWithItsLink) {
    GameObject& owner = GameObject::Create("owner");
    int calls = 0;
    // A value tween has a callback and no target object, so the link is what ties its life to the
    // owner.
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float) { ++calls; }).SetLink(owner);
    Step();
    DestroyImmediate(&owner);
    Steps(4);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTargetTest, KillByTargetEndsEveryTweenOfThatTargetOnly) {
    GameObject& icon = GameObject::Create("icon");
    GameObject& other = GameObject::Create("other");
    Tweens::MoveTo(icon, {4, 0, 0}, 1.0f).OnComplete([&] { journal.push_back("move"); });
    Tweens::ScaleTo(icon, {2, 2, 1}, 1.0f).OnComplete([&] { journal.push_back("scale"); });
    Tweens::MoveTo(other, {4, 0, 0}, 1.0f);

    // Passing true completes the tweens as they end: their callbacks run and the scale jumps to
    // its end value. The result counts the tweens ended, so the second kill below returns 0.
    EXPECT_EQ(Tweens::Kill(icon, true), 2);
    EXPECT_THAT(journal, ::testing::ElementsAre("move", "scale"));
    EXPECT_EQ(icon.GetTransform().LocalScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(Tweens::RunningCount(), 1u);
    EXPECT_EQ(Tweens::Kill(icon), 0);
}

}  // namespace
}  // namespace engine::testing
