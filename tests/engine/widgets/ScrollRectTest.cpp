// Scroll views: normalised positions, dragging, the wheel, clamped and elastic edges, inertia, scroll bars, and
// the value-changed event that comes at once whenever the content moves or changes size.
#include "engine/widgets/ScrollRect.h"

#include <gmock/gmock.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/UiImage.h"
#include "tests/engine/widgets/WidgetTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Vector2 Middle{300, 250};  // of the view, which covers x 100..500 and y 100..400

// The content is 700 higher than the view, so its position runs from 0, with its top in view, to
// 700, with its bottom in view. The tests compute their expected numbers from that range.
class ScrollRectTest : public WidgetTest {
protected:
    // A vertical list: a 400 x 300 view with a masked viewport and a content 1000 high pinned to its top.
    ScrollRectTest() {
        GameObject& object = Place("List", Root(), {100, 100}, {400, 300}).GetGameObject();
        object.AddComponent<UiImage>();
        scroll = &object.AddComponent<ScrollRect>();
        viewport = &Fill("Viewport", object);
        viewport->GetGameObject().AddComponent<RectMask2D>();
        content = &RectTransform::Create("Content", &viewport->GetGameObject());
        // Both anchors lie on the top edge and span its width. A size delta of 0 therefore means
        // as wide as the viewport, while the height is exactly the delta's 1000.
        content->SetAnchors({0, 1}, {1, 1});
        // With the pivot at the top as well, position 0 puts the content's top on the viewport's
        // top, and a positive y moves it up.
        content->SetPivot({0, 1});
        content->SetSizeDelta({0, 1000});
        scroll->SetHorizontal(false);
        scroll->SetViewport(viewport);
        scroll->SetContent(content);
        // Keeps the vertical part alone, as the list does not scroll sideways.
        scroll->OnValueChanged().AddListener([this](Vector2 position) { heard.push_back(position.y); });
    }

    // Drags by dy in screen units, downwards when positive. The first 20 units only start the drag
    // and do not move the content. DragBy(-100) goes from y 250 to 230, then 205, 180, 155 and
    // 130, and the content moves by 100, not 120. No frame runs in between, so no time passes for
    // the list.
    void DragBy(float dy, int steps = 4) {
        Send(PointerInput::Down(Middle));
        Send(PointerInput::Move(Middle + Vector2{0, dy > 0 ? 20.0f : -20.0f}));  // the drag begins here
        const float start = dy > 0 ? 20.0f : -20.0f;
        for (int i = 1; i <= steps; ++i) Send(PointerInput::Move(Middle + Vector2{0, start + dy * i / steps}));
        Send(PointerInput::Up(Middle + Vector2{0, start + dy}));
    }
    // How far the list is scrolled: 0 at the start, 700 at the end, and negative when pulled down
    // past its top.
    float ContentY() const { return content->AnchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> heard;
};

TEST_F(ScrollRectTest, NormalisedPositionRunsFromTheBottomToTheTopOfTheContent) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(ContentY(), 700.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(ContentY(), 350.0f);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.5f);
    content->SetAnchoredPosition({0, 140});
    // The position is counted from the bottom: 1 - 140 / 700 = 0.8.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.8f);
}

TEST_F(ScrollRectTest, ContentThatFitsCannotMove) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // 200 high in a view of 300, so there is nothing to scroll. The normalised position then reads
    // 0, although the content sits at its top.
    content->SetSizeDelta({0, 200});
    DragBy(-150);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerAndClampedContentStopsAtItsEnds) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    DragBy(-100);  // upwards on screen: the content follows
    EXPECT_FLOAT_EQ(ContentY(), 100.0f);
    // From 100 this drag would lead to -200, so the content stops at 0. The next one would go far
    // beyond 700 and stops there.
    DragBy(300);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    DragBy(-2000);
    EXPECT_FLOAT_EQ(ContentY(), 700.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, ElasticContentGivesLessThanTheDragBeyondAnEdgeAndSpringsBack) {
    // No movement type is set, so this shows the default. The drag is sent step by step, not with
    // DragBy, because the test has to look at the content before the release.
    Send(PointerInput::Down(Middle));
    Send(PointerInput::Move(Middle + Vector2{0, 20}));
    Send(PointerInput::Move(Middle + Vector2{0, 120}));  // 100 down past the top
    // The pull of 100 must show, but with resistance, so the content ends up somewhere between -10
    // and -100.
    EXPECT_LT(ContentY(), -10.0f);
    EXPECT_GT(ContentY(), -100.0f);
    const float held = ContentY();
    Frames(5);
    EXPECT_FLOAT_EQ(ContentY(), held);  // no spring while the finger holds it
    Send(PointerInput::Up(Middle + Vector2{0, 120}));
    // One frame after the release the content is already on its way back, and after 60 more it has
    // come to rest at the edge.
    Frame();
    EXPECT_GT(ContentY(), held);
    Frames(60);
    EXPECT_NEAR(ContentY(), 0.0f, 0.01f);
}

TEST_F(ScrollRectTest, WithoutInertiaTheContentStopsWhereReleasedWithItItGlidesOn) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // Unlike DragBy, this runs a frame after each move, so that time passes during the drag and
    // the content has a speed when it is let go. Each flick moves the content by 90.
    const auto flick = [this] {
        Send(PointerInput::Down(Middle));
        Send(PointerInput::Move(Middle + Vector2{0, -20}));
        for (int i = 1; i <= 3; ++i) {
            Send(PointerInput::Move(Middle + Vector2{0, -20.0f - 30.0f * i}));
            Frame();
        }
        Send(PointerInput::Up(Middle + Vector2{0, -110}));
    };
    // Inertia has not been switched on yet, so the content must stay where it was released.
    flick();
    const float released = ContentY();
    Frames(10);
    EXPECT_FLOAT_EQ(ContentY(), released);

    scroll->SetInertia(true);
    // Starts where the first flick ended, so the release comes near 180, with room left to glide
    // before the end at 700.
    flick();
    const float glideStart = ContentY();
    Frame();
    const float afterOne = ContentY();
    Frame();
    EXPECT_GT(afterOne, glideStart);
    EXPECT_GT(ContentY(), afterOne);
    // The second frame moves the content less than the first did.
    EXPECT_LT(ContentY() - afterOne, afterOne - glideStart);  // slowing down
    // Ends the glide at once, while the content still has speed.
    scroll->StopMovement();
    const float stopped = ContentY();
    Frames(5);
    EXPECT_FLOAT_EQ(ContentY(), stopped);
}

TEST_F(ScrollRectTest, TheWheelScrollsBySensitivityAndAClampedListStopsAtItsEnd) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    probe.Scroll("Canvas/List", {0, -2});  // towards the player: further down the list
    EXPECT_FLOAT_EQ(ContentY(), 2 * scroll->ScrollSensitivity());
    // Three steps back after two forward would end one step above the top, so the content stops at
    // 0.
    probe.Scroll("Canvas/List", {0, 3});
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    // Five steps of 500 are far more than the 700 there is to scroll.
    scroll->SetScrollSensitivity(500);
    probe.Scroll("Canvas/List", {0, -5});
    EXPECT_FLOAT_EQ(ContentY(), 700.0f);
}

// The wheel moves the content as a drag would: away from the player the list's start comes into view, towards the
// player (or sideways to the right) its end, whichever axis the list scrolls along.
TEST_F(ScrollRectTest, TheWheelMovesVerticalAndHorizontalListsAsADragWould) {
    struct Case {
        bool horizontal;
        Vector2 wheel;
        Vector2 moved;  // of the content, y up
    };
    const Case cases[] = {
        {false, {0, -1}, {0, 1}},  // towards the player: the content goes up, what lies below comes in
        {false, {0, 1}, {0, -1}},
        {false, {1, 0}, {0, 1}},   // sideways to the right: further on as well
        {true, {0, -1}, {-1, 0}},  // towards the player: the content goes left, what lies right comes in
        {true, {0, 1}, {1, 0}},
        {true, {1, 0}, {-1, 0}},
        {true, {-1, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.horizontal ? "horizontal" : "vertical") << " wheel " << c.wheel.x
                                          << "," << c.wheel.y);
        // Exactly one axis is on in each case, so the wheel's direction has to be turned into
        // movement along that axis.
        scroll->SetHorizontal(c.horizontal);
        scroll->SetVertical(!c.horizontal);
        // Without limits a step away from the player can move the content even from its start,
        // where a clamped list would not move at all.
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        // Taken anew in each case, because the content keeps the movement of the cases before.
        // Both axes are compared below, so movement along the wrong one fails too.
        const Vector2 before = content->AnchoredPosition();
        ASSERT_TRUE(probe.Scroll("Canvas/List", c.wheel));
        const Vector2 moved = content->AnchoredPosition() - before;
        EXPECT_FLOAT_EQ(moved.x, c.moved.x * scroll->ScrollSensitivity());
        EXPECT_FLOAT_EQ(moved.y, c.moved.y * scroll->ScrollSensitivity());
    }
}

TEST_F(ScrollRectTest, ValueChangedComesAtOnceWhenTheContentMovesOrChangesSize) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // The first frame sets the list up and must not report a change by itself.
    Frame();
    EXPECT_THAT(heard, IsEmpty());  // nothing moved

    content->SetAnchoredPosition({0, 700});  // moved by code, as a list jumping to a tile
    // The event is there without a frame in between, with 0 for the bottom of the list.
    EXPECT_THAT(heard, ElementsAre(0.0f));
    content->SetSizeDelta({0, 1300});  // a tile added below: same place, longer list
    ASSERT_EQ(heard.size(), 2u);
    // The range has grown to 1300 - 300 = 1000 while the content stayed at 700, so the position is
    // 1 - 0.7 = 0.3.
    EXPECT_FLOAT_EQ(heard[1], 0.3f);
    // The range shrinks to 500 - 300 = 200, so the content must move from 700 to 200. The new size
    // and the move it forces are reported together, as one event.
    content->SetSizeDelta({0, 500});  // tiles removed: the clamped content comes back to the view's bottom
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_FLOAT_EQ(ContentY(), 200.0f);
    EXPECT_FLOAT_EQ(heard[2], 0.0f);
}

TEST_F(ScrollRectTest, AHandlerThatChangesTheContentGetsItsOwnNestedEvent) {
    std::vector<float> sizes;
    // Notes the size before changing it, so the nested calls are logged in the order 1000, 1100,
    // 1200. The check against 1200 ends the recursion.
    scroll->OnValueChanged().AddListener([this, &sizes](Vector2) {
        sizes.push_back(content->SizeDelta().y);
        if (content->SizeDelta().y < 1200) content->SetSizeDelta({0, content->SizeDelta().y + 100});
    });
    content->SetAnchoredPosition({0, 50});
    EXPECT_THAT(sizes, ElementsAre(1000.0f, 1100.0f, 1200.0f));
    // The fixture's own listener hears the nested events too, three in all.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ScrollRectTest, AListGrowingByItsLayoutReportsDuringTheLayoutPass) {
    VerticalLayoutGroup& column = content->GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.SetChildForceExpandHeight(false);
    ContentSizeFitter& fitter = content->GetGameObject().AddComponent<ContentSizeFitter>();
    // The content's height now follows its children: ten tiles of 50 make 500.
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    const auto addTile = [this] {
        RectTransform::Create("Tile", &content->GetGameObject()).GetGameObject().AddComponent<LayoutElement>()
            .SetPreferredHeight(50);
    };
    for (int i = 0; i < 10; ++i) addTile();
    UiSystem::RebuildLayout();
    EXPECT_FLOAT_EQ(content->Size().y, 500.0f);
    ASSERT_FALSE(heard.empty());
    // The first pass has to report something, but how often is left open. The log is emptied so
    // that the second pass can be counted exactly.
    heard.clear();

    addTile();
    UiSystem::RebuildLayout();
    EXPECT_FLOAT_EQ(content->Size().y, 550.0f);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ScrollRectTest, ScrollBarShowsTheViewAndMovesTheContentAndHidesWhenAllFits) {
    GameObject& barObject = Place("Bar", Root(), {500, 100}, {20, 300}).GetGameObject();
    Scrollbar& bar = barObject.AddComponent<Scrollbar>();
    // Makes the bar's value run the same way as the normalised position, with 1 at the top.
    bar.SetDirection(SliderDirection::BottomToTop);
    bar.SetHandleRect(&Fill("Handle", Fill("Area", barObject).GetGameObject()));
    scroll->SetVerticalScrollbar(&bar);
    scroll->SetVerticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHide);
    Frame();
    // The handle's size is the part of the content in view: 300 of 1000.
    EXPECT_FLOAT_EQ(bar.Size(), 0.3f);
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);

    // Checked without a frame, so the bar follows the content at once. The next step goes the
    // other way: setting the bar moves the content and raises the list's own event.
    content->SetAnchoredPosition({0, 350});
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
    bar.SetValue(0.0f);
    EXPECT_FLOAT_EQ(ContentY(), 700.0f);
    EXPECT_FLOAT_EQ(heard.back(), 0.0f);

    // 250 fits into the view's 300, so the bar is hidden on the next frame. At 800 it has to come
    // back.
    content->SetSizeDelta({0, 250});
    Frame();
    EXPECT_FALSE(barObject.ActiveSelf());
    content->SetSizeDelta({0, 800});
    Frame();
    EXPECT_TRUE(barObject.ActiveSelf());
}

TEST_F(ScrollRectTest, AnExpandingScrollBarTakesItsRoomFromTheViewportOnlyWhileShown) {
    GameObject& barObject = Place("Bar", Root(), {480, 100}, {20, 300}).GetGameObject();
    Scrollbar& bar = barObject.AddComponent<Scrollbar>();
    bar.SetHandleRect(&Fill("Handle", Fill("Area", barObject).GetGameObject()));
    scroll->SetVerticalScrollbar(&bar);
    scroll->SetVerticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
    scroll->SetVerticalScrollbarSpacing(4);
    Frame();
    // The bar's width of 20 and the spacing of 4 are taken from the viewport's 400.
    EXPECT_FLOAT_EQ(viewport->Size().x, 400.0f - 24.0f);
    // The content fits now, so the bar goes and the viewport gets the 24 units back.
    content->SetSizeDelta({0, 100});
    Frame();
    EXPECT_FALSE(barObject.ActiveSelf());
    EXPECT_FLOAT_EQ(viewport->Size().x, 400.0f);
}

TEST_F(ScrollRectTest, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
    RectTransform& tile = Place("Tile", content->GetGameObject(), {0, 0}, {400, 100});
    tile.GetGameObject().AddComponent<UiImage>();
    int clicks = 0;
    tile.GetGameObject().AddComponent<Button>().OnClick().AddListener([&clicks] { ++clicks; });

    DragBy(-60);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(ContentY(), 0.0f);
    // A press and release without a move in between counts as a click, also after the list has
    // been scrolled.
    Send(PointerInput::Down({300, 120}));  // the part of the tile still in view
    Send(PointerInput::Up({300, 120}));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::testing
