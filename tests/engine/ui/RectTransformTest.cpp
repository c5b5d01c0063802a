// Placement of rectangles by anchors, pivot and offsets, on two screen sizes, and the conversions between local,
// world and screen space.
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

class RectTransformTest : public UiTest {};

// A panel stretched with 100-unit margins, and a 200 x 50 badge pinned 20 units in from the top-right corner,
// laid out on a canvas scaled from 1920 x 1080.
struct AnchorCase {
    PixelSize screen;
    Rect panel;
    Rect badge;
};

class AnchorsOnScreens : public RectTransformTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorsOnScreens, StretchedAndPinnedRectanglesFollowTheScreen) {
    const AnchorCase& c = GetParam();
    UiScreen::SetSize(c.screen);
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.GetGameObject().AddComponent<CanvasScaler>().SetMatchWidthOrHeight(1.0f);

    RectTransform& panel = RectTransform::Create("Panel", &canvas.GetGameObject());
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetOffsetMin({100, 100});
    panel.SetOffsetMax({-100, -100});

    RectTransform& badge = RectTransform::Create("Badge", &panel.GetGameObject());
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetPivot({1, 1});
    badge.SetSizeDelta({200, 50});
    badge.SetAnchoredPosition({-20, -20});

    UiSystem::RebuildLayout();
    ExpectRect(panel.ScreenRect(), c.panel);
    ExpectRect(badge.ScreenRect(), c.badge);
}

INSTANTIATE_TEST_SUITE_P(
    TwoScreens, AnchorsOnScreens,
    ::testing::Values(
        // Reference size: one unit is one pixel.
        AnchorCase{{1920, 1080}, {100, 100, 1720, 880}, {1600, 120, 200, 50}},
        // Half height, matched by height: everything at half scale, the canvas 1920 units wide.
        AnchorCase{{960, 540}, {50, 50, 860, 440}, {800, 60, 100, 25}},
        // A wider screen at the reference height: the canvas is 2560 units wide, the margins stay 100.
        AnchorCase{{2560, 1080}, {100, 100, 2360, 880}, {2240, 120, 200, 50}}));

TEST_F(RectTransformTest, OffsetsAndSizeDeltaDescribeTheSameRectangle) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = RectTransform::Create("Rect", &canvas.GetGameObject());
    rect.SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
    rect.SetPivot({0, 0});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, 60});

    EXPECT_EQ(rect.SizeDelta(), (Vector2{-40, 40}));
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{10, 20}));
    EXPECT_EQ(rect.Size(), (Vector2{960 - 40, 40}));
    // Anchor box: x 480..1440 at y 540 (world, y up); offsets move its edges.
    ExpectRect(rect.ScreenRect(), {490, 1080 - 540 - 60, 920, 40});

    rect.SetSizeWithCurrentAnchors(0, 100);
    EXPECT_EQ(rect.Size().x, 100);
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 30);
    ExpectRect(rect.ScreenRect(), {490, 5, 100, 30});
}

TEST_F(RectTransformTest, ScaleAndRotationComeFromTheTransformAroundThePivot) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = RectTransform::Create("Rect", &canvas.GetGameObject());
    rect.SetSizeDelta({200, 100});
    rect.GetTransform().SetLocalScale({2, 2, 1});
    ExpectRect(rect.ScreenRect(), {960 - 200, 540 - 100, 400, 200});

    rect.GetTransform().SetLocalRotationZ(90);
    const std::array<Vector3, 4> corners = rect.GetWorldCorners();
    // Bottom-left corner (-100, -50) scaled and turned a quarter counter-clockwise: (100, -200) from the centre.
    EXPECT_NEAR(corners[0].x, 960 + 100, 0.01f);
    EXPECT_NEAR(corners[0].y, 540 - 200, 0.01f);
    ExpectRect(rect.ScreenRect(), {960 - 100, 540 - 200, 200, 400});
}

TEST_F(RectTransformTest, ScreenPointsMapToLocalPointsAndBack) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = RectTransform::Create("Rect", &canvas.GetGameObject());
    rect.SetSizeDelta({200, 100});
    rect.SetAnchoredPosition({300, 0});
    rect.GetTransform().SetLocalRotationZ(30);
    rect.GetTransform().SetLocalScale({0.5f, 2, 1});

    const Vector2 screen{1300, 500};
    const std::optional<Vector2> local = rect.ScreenToLocalPoint(screen);
    ASSERT_TRUE(local);
    const Vector2 back = rect.LocalToScreenPoint(*local);
    EXPECT_NEAR(back.x, screen.x, 0.01f);
    EXPECT_NEAR(back.y, screen.y, 0.01f);
    // The screen centre of the rectangle is its pivot; screen y grows downwards, local y upwards.
    const std::optional<Vector2> centre = rect.ScreenToLocalPoint({1260, 540});
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 0, 0.01f);
    EXPECT_NEAR(centre->y, 0, 0.01f);
    EXPECT_TRUE(rect.ContainsScreenPoint({1260, 540}));
    EXPECT_FALSE(rect.ContainsScreenPoint({1100, 540}));

    rect.GetTransform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(rect.ScreenToLocalPoint(screen));
    EXPECT_FALSE(rect.ContainsScreenPoint({1260, 540}));
}

TEST_F(RectTransformTest, ALocalPositionWrittenToTheTransformBecomesTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = RectTransform::Create("Rect", &canvas.GetGameObject());
    rect.SetAnchors({0, 1}, {0, 1});
    EXPECT_EQ(rect.LocalPosition(), (Vector3{-960, 540, 0}));

    rect.GetTransform().SetLocalPosition({-900, 500, 3});
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{60, -40}));
    // The anchored position then holds when the parent changes size.
    UiScreen::SetSize({1000, 500});
    UiSystem::RebuildLayout();
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{60, -40}));
    EXPECT_EQ(rect.LocalPosition(), (Vector3{-440, 210, 3}));
    EXPECT_EQ(rect.GetTransform().LocalPosition(), (Vector3{-440, 210, 3}));
}

TEST_F(RectTransformTest, AStretchedRectangleFollowsANewParentAndAResizedGrandparent) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& small = RectTransform::Create("Small", &canvas.GetGameObject());
    small.SetSizeDelta({100, 50});
    RectTransform& large = RectTransform::Create("Large", &canvas.GetGameObject());
    large.SetSizeDelta({600, 400});
    RectTransform& inner = RectTransform::Create("Inner", &large.GetGameObject());
    inner.SetAnchors({0, 0}, {1, 1});
    inner.SetSizeDelta({0, 0});
    RectTransform& fill = RectTransform::Create("Fill", &small.GetGameObject());
    fill.SetAnchors({0, 0}, {1, 1});
    fill.SetSizeDelta({-10, -10});
    EXPECT_EQ(fill.Size(), (Vector2{90, 40}));

    fill.GetGameObject().SetParent(&inner.GetGameObject(), false);
    EXPECT_EQ(fill.Size(), (Vector2{590, 390}));
    large.SetSizeDelta({300, 200});
    EXPECT_EQ(fill.Size(), (Vector2{290, 190}));
    EXPECT_EQ(fill.ScreenRect(), (Rect{960 - 145, 540 - 95, 290, 190}));
}

TEST_F(RectTransformTest, ChangedFiresAtOnceForTheRectangleAndForChildrenWhenItsSizeChanges) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& parent = RectTransform::Create("Parent", &canvas.GetGameObject());
    RectTransform& child = RectTransform::Create("Child", &parent.GetGameObject());
    int parentChanges = 0;
    int childChanges = 0;
    parent.Changed().Subscribe([&] { ++parentChanges; });
    child.Changed().Subscribe([&] { ++childChanges; });

    parent.SetSizeDelta({300, 300});
    EXPECT_EQ(parentChanges, 1);
    EXPECT_EQ(childChanges, 1);

    parent.SetAnchoredPosition({5, 5});
    EXPECT_EQ(parentChanges, 2);
    EXPECT_EQ(childChanges, 1);

    // Setting what is already there is no change.
    parent.SetSizeDelta({300, 300});
    parent.SetAnchoredPosition({5, 5});
    EXPECT_EQ(parentChanges, 2);
}

}  // namespace
}  // namespace engine::testing
