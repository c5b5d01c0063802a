// The UI draw pass: canvases bottom to top, children after parents in sibling order, clippers as renderer clips.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/RecordingRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Draws small UI trees into a recording renderer and checks which boxes were filled, in what order
// and under which clip. Tagged() gives a box a red value that serves as its identity, and
// DrawnTags() runs one draw pass and returns those values in drawing order. The recorded commands
// stay in the renderer afterwards, so clip checks read them after a DrawnTags() call and refer to
// that latest pass.
class UiDrawTest : public UiTest {
protected:
    UiDrawTest() : renderer({1920, 1080}) {}

    // Boxes are told apart by their red channel.
    static Box& Tagged(const std::string& name, GameObject& parent, float tag, Vector2 topLeft = {0, 0},
                       Vector2 size = {100, 100}) {
        Box& box = MakeBox(name, parent, topLeft, size);
        box.SetColor({tag, 0, 0, 1});
        return box;
    }

    // Clearing first keeps earlier passes out of the result and makes command indices start at 0
    // for this draw. Tags come back as the same floats that were set, so tests can compare them
    // exactly.
    std::vector<float> DrawnTags() {
        renderer.ClearCommands();
        UiSystem::Draw(renderer);
        std::vector<float> tags;
        for (const FillRectCommand& fill : renderer.OfType<FillRectCommand>()) tags.push_back(fill.color.r);
        return tags;
    }

    RecordingRenderer renderer;
};

TEST_F(UiDrawTest, CanvasesDrawBySortingOrderAndChildrenAfterParentsInSiblingOrder) {
    Canvas& top = MakeCanvas("Top", 2);
    Canvas& bottom = MakeCanvas("Bottom", -1);
    Box& window = Tagged("Window", bottom.GetGameObject(), 0.1f);
    Tagged("Title", window.GetGameObject(), 0.2f);
    Tagged("Body", window.GetGameObject(), 0.3f);
    Tagged("Popup", top.GetGameObject(), 0.4f);
    Tagged("Footer", bottom.GetGameObject(), 0.5f);
    EXPECT_THAT(DrawnTags(), ElementsAre(0.1f, 0.2f, 0.3f, 0.5f, 0.4f));

    window.GetGameObject().FindChild("Body")->SetAsFirstSibling();
    // At -5 Top falls below Bottom at -1, so 0.4 now leads. Body, moved to the front of its
    // siblings, draws before Title.
    top.SetSortingOrder(-5);
    EXPECT_THAT(DrawnTags(), ElementsAre(0.4f, 0.1f, 0.3f, 0.2f, 0.5f));
}

TEST_F(UiDrawTest, HiddenThingsDrawNothing) {
    Canvas& canvas = MakeCanvas("Canvas");
    Box& shown = Tagged("Shown", canvas.GetGameObject(), 0.1f);
    Box& disabled = Tagged("Disabled", canvas.GetGameObject(), 0.2f);
    Tagged("UnderDisabled", disabled.GetGameObject(), 0.3f);
    Box& inactive = Tagged("Inactive", canvas.GetGameObject(), 0.4f);
    Tagged("UnderInactive", inactive.GetGameObject(), 0.5f);
    disabled.SetEnabled(false);
    inactive.GetGameObject().SetActive(false);
    // A disabled graphic hides itself only; an inactive object hides its children too.
    EXPECT_THAT(DrawnTags(), ElementsAre(0.1f, 0.3f));

    // Without override sorting, a nested canvas draws in its place among the siblings. Disabling
    // it hides the graphic on its own object as well as what lies under it, unlike disabling a
    // graphic.
    Canvas& nested = shown.GetGameObject().AddComponent<Canvas>();
    Tagged("InNested", shown.GetGameObject(), 0.6f);
    EXPECT_THAT(DrawnTags(), ElementsAre(0.1f, 0.6f, 0.3f));
    nested.SetEnabled(false);
    EXPECT_THAT(DrawnTags(), ElementsAre(0.3f));
}

TEST_F(UiDrawTest, AnOverridingNestedCanvasDrawsByItsOwnOrderInsideTheClipsAboveIt) {
    Canvas& canvas = MakeCanvas("Canvas");
    Box& viewport = Tagged("Viewport", canvas.GetGameObject(), 0.1f, {0, 0}, {200, 200});
    viewport.GetGameObject().AddComponent<RectMask2D>();
    Box& raised = Tagged("Raised", viewport.GetGameObject(), 0.2f, {50, 50}, {300, 300});
    Canvas& own = raised.GetGameObject().AddComponent<Canvas>();
    own.SetOverrideSorting(true);
    own.SetSortingOrder(3);
    Tagged("Later", canvas.GetGameObject(), 0.3f);
    EXPECT_THAT(DrawnTags(), ElementsAre(0.1f, 0.3f, 0.2f));
    // Raised draws last yet keeps the viewport's clip: sorting changes the order, not the clips
    // inherited through the tree.
    const DrawCommand& last = renderer.Commands().back();
    ASSERT_TRUE(last.clip);
    EXPECT_EQ(*last.clip, (Rect{0, 0, 200, 200}));
}

TEST_F(UiDrawTest, MasksClipTheirChildrenAndNestedMasksIntersect) {
    Canvas& canvas = MakeCanvas("Canvas");
    Box& outer = Tagged("Outer", canvas.GetGameObject(), 0.1f, {100, 100}, {400, 400});
    outer.GetGameObject().AddComponent<RectMask2D>();
    Box& inner = Tagged("Inner", outer.GetGameObject(), 0.2f, {300, 300}, {400, 400});
    Mask& mask = inner.GetGameObject().AddComponent<Mask>();
    Tagged("Content", inner.GetGameObject(), 0.3f, {0, 0}, {1000, 1000});
    Tagged("After", canvas.GetGameObject(), 0.4f);

    EXPECT_THAT(DrawnTags(), ElementsAre(0.1f, 0.2f, 0.3f, 0.4f));
    const std::vector<DrawCommand>& commands = renderer.Commands();
    EXPECT_FALSE(commands[0].clip);
    EXPECT_EQ(commands[1].clip, (Rect{100, 100, 400, 400}));
    // Inner spans 400 to 800 on screen and Outer 100 to 500, so they share 400 to 500 on both
    // axes. Inner's own graphic, one command earlier, has only Outer's clip, since a mask clips
    // its children and not itself.
    EXPECT_EQ(commands[2].clip, (Rect{400, 400, 100, 100}));
    EXPECT_FALSE(commands[3].clip);

    mask.SetShowMaskGraphic(false);
    EXPECT_THAT(DrawnTags(), ElementsAre(0.1f, 0.3f, 0.4f));
    mask.SetEnabled(false);
    // Called for the fresh recording; the tags are not used. Index 2 is Content, because with the
    // mask disabled Inner's graphic is drawn again ahead of it.
    DrawnTags();
    EXPECT_EQ(renderer.Commands()[2].clip, (Rect{100, 100, 400, 400}));
}

// A list's hidden tiles are not walked at all; what lies close to the mask's edge, and holders of no size whose
// contents may be anywhere, still are.
TEST_F(UiDrawTest, WhatLiesFarOutsideAClipIsSkippedWithEverythingUnderIt) {
    Canvas& canvas = MakeCanvas("Canvas");
    Box& viewport = Tagged("Viewport", canvas.GetGameObject(), 0.1f, {0, 0}, {200, 200});
    viewport.GetGameObject().AddComponent<RectMask2D>();
    Tagged("Near", viewport.GetGameObject(), 0.2f, {0, 250}, {100, 100});
    // Far starts 300 below the clip's bottom edge at 200 and is skipped together with InFar. Near
    // starts only 50 below it, less than its own height of 100, and is still drawn.
    Box& far = Tagged("Far", viewport.GetGameObject(), 0.3f, {0, 500}, {100, 100});
    Tagged("InFar", far.GetGameObject(), 0.4f, {10, 10}, {50, 50});
    Box& holder = Tagged("Holder", viewport.GetGameObject(), 0.5f, {0, 900}, {0, 0});
    // 900 - 850 = 50 brings Held back into view, so skipping the empty Holder would lose a visible
    // box.
    Tagged("Held", holder.GetGameObject(), 0.6f, {0, -850}, {50, 50});
    // The holder itself fills nothing, having no size.
    EXPECT_THAT(DrawnTags(), ElementsAre(0.1f, 0.2f, 0.6f));

    far.GetRectTransform().SetAnchoredPosition({0, -150});
    EXPECT_THAT(DrawnTags(), ElementsAre(0.1f, 0.2f, 0.3f, 0.4f, 0.6f));
}

TEST_F(UiDrawTest, GraphicsAreToldTheirPlaceAndScaleOnScreen) {
    class Probe final : public Graphic {
    public:
        // Keeps a copy of the area so that the test can read it after the draw has ended.
        void Draw(Renderer&, const UiDrawArea& area) override { seen = area; }
        UiDrawArea seen;
    };
    renderer.SetScreenSize({960, 540});
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.GetGameObject().AddComponent<CanvasScaler>();
    RectTransform& rect = RectTransform::Create("Probe", &canvas.GetGameObject());
    rect.SetSizeDelta({200, 100});
    rect.GetTransform().SetLocalScale({1, 3, 1});
    Probe& probe = rect.GetGameObject().AddComponent<Probe>();
    UiSystem::Draw(renderer);

    // At 960 x 540 the canvas scale is 0.5, so the size is 200 * 0.5 = 100 by 100 * 3 * 0.5 = 150,
    // centred on (480, 270). Corner 0 is the bottom left, at y 195 + 150 = 345.
    EXPECT_EQ(probe.seen.screenRect, (Rect{430, 195, 100, 150}));
    EXPECT_FLOAT_EQ(probe.seen.scale.x, 0.5f);
    EXPECT_FLOAT_EQ(probe.seen.scale.y, 1.5f);
    EXPECT_EQ(probe.seen.screenCorners[0], (Vector2{430, 345}));
    EXPECT_FALSE(probe.seen.clip);
}

}  // namespace
}  // namespace engine::testing
