// The layout runs only where something changed: each change that sizes or places a rectangle is laid out on the
// next pass, a settled layout runs nothing, and a change runs only the layout it belongs to.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Destruction.h"
#include "engine/object/ObjectWorld.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

// Starts each test from a settled scene, so that the number of layouts the next pass runs comes
// from the test's own change. Second is the usual probe: as the last child, it moves with whatever
// changes before it.
class LayoutInvalidationTest : public UiTest {
protected:
    // A 400 x 300 column at the screen's top-left corner holding First (50 high) and Second (30 high), 4 apart.
    struct Scene {
        // The members are set in the order of their declaration, and Child needs the column, so
        // the column has to stay declared ahead of the two children.
        Scene()
            : canvas(MakeCanvas("Canvas")),
              column(MakeBox("Column", canvas.GetGameObject(), {0, 0}, {400, 300}).GetRectTransform()),
              group(column.GetGameObject().AddComponent<VerticalLayoutGroup>()),
              first(Child("First", 50)),
              second(Child("Second", 30)) {
            group.SetSpacing(4);
            // Keeps the children at their preferred heights instead of sharing out the rest of the
            // 300, so Second starts at 50 + 4 = 54.
            group.SetChildForceExpandHeight(false);
            Settle();
        }

        // Adds a child at the end of the column and leaves the layout unsettled; the caller runs
        // the pass. The width isn't set, as the group stretches children to its own.
        LayoutElement& Child(const std::string& name, float height) {
            LayoutElement& element =
                RectTransform::Create(name, &column.GetGameObject()).GetGameObject().AddComponent<LayoutElement>();
            element.SetPreferredHeight(height);
            return element;
        }

        Canvas& canvas;
        RectTransform& column;
        VerticalLayoutGroup& group;
        LayoutElement& first;
        LayoutElement& second;
    };

    // Passes until one runs nothing; a layout's own changes settle in one more pass.
    static void Settle() {
        // A pass returns how many layouts it ran. The limit of four turns a layout that keeps
        // invalidating itself into a failed test instead of an endless loop.
        for (int pass = 0; pass < 4; ++pass)
            if (LayoutRebuilder::RebuildDirty() == 0) return;
        ADD_FAILURE() << "the layout does not settle";
    }

    // Measured from the top-left corner with y downwards, while anchored positions have y upwards:
    // an anchored y of -50 is 50 here.
    static Rect ScreenOf(const Component& component) {
        return RectTransform::Of(component.GetGameObject())->ScreenRect();
    }

    Scene scene;
    // Short names for the parts of the scene. They have to be declared after it, since they bind
    // to what it holds.
    Canvas& canvas = scene.canvas;
    RectTransform& column = scene.column;
    VerticalLayoutGroup& group = scene.group;
    LayoutElement& first = scene.first;
    LayoutElement& second = scene.second;
};

TEST_F(LayoutInvalidationTest, EachChangeThatSizesOrPlacesIsLaidOutOnTheNextPass) {
    struct Case {
        std::string name;
        std::function<void(Scene&)> change;
        Rect second;  // where Second lands after the change
    };
    // Second starts at {0, 54, 400, 30}. A child that is inactive, ignored or destroyed takes its
    // spacing with it, so Second goes to 0; a disabled element leaves the child in place with
    // height 0, so the spacing of 4 stays. A child in front gives 10 + 4 + 50 + 4 = 68, and the
    // padding 20 + 50 + 4 = 74 with a width of 400 - 5 - 5 = 390.
    const std::vector<Case> cases = {
        {"a child's preferred size", [](auto& t) { t.first.SetPreferredHeight(80); }, {0, 84, 400, 30}},
        {"a child switched off", [](auto& t) { t.first.GetGameObject().SetActive(false); }, {0, 0, 400, 30}},
        {"a child left out of the layout", [](auto& t) { t.first.SetIgnoreLayout(true); }, {0, 0, 400, 30}},
        {"a layout element disabled", [](auto& t) { t.first.SetEnabled(false); }, {0, 4, 400, 30}},
        {"the sibling order", [](auto& t) { t.second.GetGameObject().SetAsFirstSibling(); }, {0, 0, 400, 30}},
        {"a child added in front",
         [](auto& t) { t.Child("Front", 10).GetGameObject().SetAsFirstSibling(); },
         {0, 68, 400, 30}},
        {"a child destroyed",
         [](auto& t) {
             Destroy(&t.first.GetGameObject());
             // Destroy takes effect at the end of the frame, so without this the child would still
             // hold its place in the pass.
             ObjectWorld::EndFrame();
         },
         {0, 0, 400, 30}},
        {"the group's spacing", [](auto& t) { t.group.SetSpacing(10); }, {0, 60, 400, 30}},
        {"the group's padding", [](auto& t) { t.group.SetPadding({5, 5, 20, 0}); }, {5, 74, 390, 30}},
        {"the group's size", [](auto& t) { t.column.SetSizeDelta({200, 300}); }, {0, 54, 200, 30}},
        {"the group's anchors",
         [](auto& t) {
             // The anchors span half of the 1920-wide canvas, and the size delta of zero below
             // leaves exactly that span: 960.
             t.column.SetAnchors({0, 0}, {0.5f, 1});
             t.column.SetSizeDelta({0, 0});
         },
         {0, 54, 960, 30}},
        {"the screen under the canvas", [](auto&) { UiScreen::SetSize({1280, 720}); }, {0, 54, 400, 30}},
        {"a placed child moved by hand",
         [](auto& t) { RectTransform::Of(t.second.GetGameObject())->SetAnchoredPosition({300, -200}); },
         {0, 54, 400, 30}},
        {"a child's pivot",
         [](auto& t) { RectTransform::Of(t.second.GetGameObject())->SetPivot({0.5f, 0.5f}); },
         {0, 54, 400, 30}},
        {"the group disabled and enabled again",
         [](auto& t) {
             t.group.SetEnabled(false);
             // Changed while the group is off. Enabling it has to bring the change in: 20 + 4 =
             // 24.
             t.first.SetPreferredHeight(20);
             t.group.SetEnabled(true);
         },
         {0, 24, 400, 30}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Destroys the previous case's scene and the fixture's own, so the fixture's references
        // can't be used from here on. The screen size is set again because one case changes it.
        ObjectWorld::Reset();
        UiScreen::SetSize({1920, 1080});
        Scene fresh;
        test.change(fresh);
        UiSystem::RebuildLayout();
        EXPECT_EQ(ScreenOf(fresh.second), test.second);
    }
}

TEST_F(LayoutInvalidationTest, ASettledLayoutRunsNothing) {
    EXPECT_EQ(LayoutRebuilder::RebuildDirty(), 0);
    // The full pass leaves nothing over for the next one either.
    UiSystem::RebuildLayout();
    EXPECT_EQ(LayoutRebuilder::RebuildDirty(), 0);
    // Setting what is already there changes nothing.
    first.SetPreferredHeight(50);
    group.SetSpacing(4);
    column.SetSizeDelta({400, 300});
    EXPECT_EQ(LayoutRebuilder::RebuildDirty(), 0);
}

TEST_F(LayoutInvalidationTest, MovingWhatNoGroupPlacesRunsNothing) {
    // No group places the column, so moving it asks for no layout. The children follow their
    // parent: Second is at 50 + 54 = 104.
    column.SetAnchoredPosition({100, -50});
    EXPECT_EQ(LayoutRebuilder::RebuildDirty(), 0);
    EXPECT_EQ(ScreenOf(second), (Rect{100, 104, 400, 30}));
    // A grandchild sizes nothing the column reads.
    RectTransform& inside = RectTransform::Create("Inside", &first.GetGameObject());
    // Settled first, so that the count below is for the size change and not for the new child.
    Settle();
    inside.SetSizeDelta({10, 10});
    EXPECT_EQ(LayoutRebuilder::RebuildDirty(), 0);
}

TEST_F(LayoutInvalidationTest, AChangeRunsOnlyTheLayoutItBelongsTo) {
    RectTransform& other = MakeBox("Other", canvas.GetGameObject(), {500, 0}, {400, 300}).GetRectTransform();
    other.GetGameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform& content = RectTransform::Create("Content", &column.GetGameObject());
    // The fitter gives the content its own height from what its group asks for, while the column
    // places it as its third child.
    content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    content.GetGameObject().AddComponent<VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    Settle();

    // Other's group alone.
    RectTransform::Create("Tile", &other.GetGameObject()).GetGameObject().AddComponent<LayoutElement>();
    // The column shares the canvas with Other but isn't run.
    EXPECT_EQ(LayoutRebuilder::RebuildDirty(), 1);
    Settle();
    // Content sits in the column, so a tile of the content runs the column, the content's fitter and its group.
    LayoutElement& tile =
        RectTransform::Create("Tile", &content.GetGameObject()).GetGameObject().AddComponent<LayoutElement>();
    tile.SetPreferredHeight(40);
    EXPECT_EQ(LayoutRebuilder::RebuildDirty(), 3);
    Settle();
    // Below First and Second, 50 + 4 + 30 + 4 = 88. The 40 comes from the tile through the
    // content's group and fitter, and the width from the column.
    EXPECT_EQ(ScreenOf(content), (Rect{0, 88, 400, 40}));
}

TEST_F(LayoutInvalidationTest, ARebuildAskedForAtOnceLaysOutWithoutWaitingForAPass) {
    first.SetPreferredHeight(100);
    // The position is read right after this call with no pass in between: 100 + 4 = 104.
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_EQ(ScreenOf(second), (Rect{0, 104, 400, 30}));
}

}  // namespace
}  // namespace engine::testing
