// Layout groups and fitters: rows, columns and grids with spacing, padding and alignment, sizes taken from layout
// elements, and content that grows with its children.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

// Builds small trees of rectangles under one canvas, attaches layout groups, grids and fitters,
// and compares the resulting screen rectangles with numbers worked out by hand. Container() gives
// the parent a fixed 400 x 300 at the screen's corner, Child() adds children whose LayoutElement
// states a preferred size, and ScreenOf() reads back where a child ended up. Tests read sizes only
// after a layout pass has run, so a change is followed by another rebuild before the next check.
// The grid test runs the same tree once for each GridCase.
class LayoutTest : public UiTest {
protected:
    LayoutTest() : canvas(MakeCanvas("Canvas")) {}

    // A 400 x 300 container with its top-left corner at the screen's.
    RectTransform& Container() {
        RectTransform& rect = MakeBox("Container", canvas.GetGameObject(), {0, 0}, {400, 300}).GetRectTransform();
        return rect;
    }

    // Sets preferred sizes only; minimum and flexible sizes keep their defaults until a test
    // changes them. Groups place children in the order of these calls.
    static LayoutElement& Child(RectTransform& parent, const std::string& name, float preferredWidth,
                                float preferredHeight) {
        RectTransform& rect = RectTransform::Create(name, &parent.GetGameObject());
        LayoutElement& element = rect.GetGameObject().AddComponent<LayoutElement>();
        element.SetPreferredWidth(preferredWidth);
        element.SetPreferredHeight(preferredHeight);
        return element;
    }

    // Screen y grows downwards from the top-left corner. No test here adds a scaler, so layout
    // units and pixels are the same numbers. The object must have a RectTransform, as the pointer
    // is dereferenced unchecked.
    static Rect ScreenOf(const LayoutElement& element) {
        return RectTransform::Of(element.GetGameObject())->ScreenRect();
    }

    Canvas& canvas;
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingAndSpacing) {
    RectTransform& container = Container();
    VerticalLayoutGroup& group = container.GetGameObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: children start at x 10 and y 5, and their width is
    // 400 - 10 - 20 = 370.
    group.SetPadding({10, 20, 5, 0});
    group.SetSpacing(4);
    group.SetChildForceExpandWidth(true);
    group.SetChildForceExpandHeight(false);
    LayoutElement& first = Child(container, "First", 100, 50);
    LayoutElement& second = Child(container, "Second", 100, 30);
    UiSystem::RebuildLayout();

    // Widths expand to the room inside the padding; heights are the preferred ones.
    EXPECT_EQ(ScreenOf(first), (Rect{10, 5, 370, 50}));
    EXPECT_EQ(ScreenOf(second), (Rect{10, 59, 370, 30}));
    EXPECT_EQ(group.PreferredHeight(), 5 + 50 + 4 + 30);
    // The children are stacked, so their common width of 100 counts once; the expanded 370 does
    // not enter the preferred size.
    EXPECT_EQ(group.PreferredWidth(), 10 + 100 + 20);
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareRoomByFlexibleSize) {
    RectTransform& container = Container();
    HorizontalLayoutGroup& group = container.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    LayoutElement& fixed = Child(container, "Fixed", 100, 40);
    LayoutElement& flexible = Child(container, "Flexible", 50, 40);
    // The preferred widths use 150 of 400. This child alone is flexible, so it takes the spare 250
    // and becomes 50 + 250 = 300 wide.
    flexible.SetFlexibleWidth(1);
    UiSystem::RebuildLayout();

    EXPECT_EQ(ScreenOf(fixed), (Rect{0, 0, 100, 40}));
    EXPECT_EQ(ScreenOf(flexible), (Rect{100, 0, 300, 40}));
}

TEST_F(LayoutTest, ChildAlignmentPlacesWhatIsSmallerThanTheRoom) {
    RectTransform& container = Container();
    HorizontalLayoutGroup& group = container.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    // All the spare room goes before the child: 400 - 100 = 300 and 300 - 40 = 260. Centring
    // halves both, to 150 and 130.
    group.SetChildAlignment(TextAnchor::LowerRight);
    LayoutElement& child = Child(container, "Child", 100, 40);
    UiSystem::RebuildLayout();
    EXPECT_EQ(ScreenOf(child), (Rect{300, 260, 100, 40}));

    group.SetChildAlignment(TextAnchor::MiddleCenter);
    UiSystem::RebuildLayout();
    EXPECT_EQ(ScreenOf(child), (Rect{150, 130, 100, 40}));
}

// Shown is the third child, so its y would be 50 if one of the others still took a place, and 100
// if both did.
TEST_F(LayoutTest, ChildrenThatAreInactiveOrIgnoreLayoutTakeNoPlace) {
    RectTransform& container = Container();
    container.GetGameObject().AddComponent<VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    Child(container, "Hidden", 100, 50).GetGameObject().SetActive(false);
    Child(container, "Floating", 100, 50).SetIgnoreLayout(true);
    LayoutElement& shown = Child(container, "Shown", 100, 50);
    UiSystem::RebuildLayout();
    EXPECT_EQ(ScreenOf(shown).y, 0);
}

TEST_F(LayoutTest, WithoutControlOfChildSizeTheChildKeepsItsOwnSize) {
    RectTransform& container = Container();
    VerticalLayoutGroup& group = container.GetGameObject().AddComponent<VerticalLayoutGroup>();
    // With control off the group places the tiles but leaves them at 80 x 20. Centring gives x =
    // (400 - 80) / 2 = 160, and each of the two cells is 300 / 2 = 150 high.
    group.SetChildControlWidth(false);
    group.SetChildControlHeight(false);
    group.SetChildAlignment(TextAnchor::UpperCenter);
    RectTransform& tile = RectTransform::Create("Tile", &container.GetGameObject());
    tile.SetSizeDelta({80, 20});
    RectTransform& other = RectTransform::Create("Other", &container.GetGameObject());
    other.SetSizeDelta({80, 20});
    UiSystem::RebuildLayout();
    EXPECT_EQ(tile.ScreenRect(), (Rect{160, 0, 80, 20}));
    // Force expand still shares the height out between the two cells; each tile sits at the top of its cell.
    EXPECT_EQ(other.ScreenRect(), (Rect{160, 150, 80, 20}));
}

// The inner object has two sources for its preferred height: its own group, which reports 70 from
// Content, and later a LayoutElement asking for 120. The element wins while it is enabled;
// disabling it is enough to bring back 70.
TEST_F(LayoutTest, LayoutElementOutranksWhatTheGroupOffers) {
    RectTransform& container = Container();
    VerticalLayoutGroup& outer = container.GetGameObject().AddComponent<VerticalLayoutGroup>();
    outer.SetChildForceExpandHeight(false);
    RectTransform& inner = RectTransform::Create("Inner", &container.GetGameObject());
    // Without force expand the inner group offers no flexible height, so it gets no spare room.
    inner.GetGameObject().AddComponent<VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    Child(inner, "Content", 10, 70);
    UiSystem::RebuildLayout();
    EXPECT_EQ(inner.Size().y, 70);

    LayoutElement& element = inner.GetGameObject().AddComponent<LayoutElement>();
    element.SetPreferredHeight(120);
    UiSystem::RebuildLayout();
    EXPECT_EQ(inner.Size().y, 120);
    element.SetEnabled(false);
    UiSystem::RebuildLayout();
    EXPECT_EQ(inner.Size().y, 70);
}

struct GridCase {
    GridLayoutGroup::Constraint constraint;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    Vector2 fifthCell;  // top-left corner of the fifth child, in screen pixels
};

class GridLayout : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayout, FillsCellsFromTheStartCornerAlongTheStartAxis) {
    const GridCase& c = GetParam();
    RectTransform& container = Container();
    GridLayoutGroup& grid = container.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 5});
    grid.SetPadding({5, 0, 5, 0});
    grid.SetConstraint(c.constraint);
    // The count is set for the flexible case too, where it has no effect: three columns are still
    // expected there.
    grid.SetConstraintCount(2);
    grid.SetStartCorner(c.corner);
    grid.SetStartAxis(c.axis);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 6; ++i)
        cells.push_back(&RectTransform::Create("Cell" + std::to_string(i), &container.GetGameObject()));
    UiSystem::RebuildLayout();

    const Rect fifth = cells[4]->ScreenRect();
    EXPECT_EQ((Vector2{fifth.x, fifth.y}), c.fifthCell);
    EXPECT_EQ(fifth.width, 100);
    EXPECT_EQ(fifth.height, 50);
}

using Constraint = GridLayoutGroup::Constraint;
using Corner = GridLayoutGroup::Corner;
using GridAxis = GridLayoutGroup::Axis;

// Cells repeat every 100 + 10 = 110 across and 50 + 5 = 55 down from the padding at (5, 5), so row
// 2, column 0 starts at (5, 5 + 2 * 55) = (5, 115). A right or lower start corner mirrors the
// index within the block of cells, not against the container's edge: from the upper right, filling
// starts at x 115, not at 300.
INSTANTIATE_TEST_SUITE_P(Grids, GridLayout,
                         ::testing::Values(
                             // 400 wide fits three 100-wide cells with 10 between: the fifth is row 1, column 1.
                             GridCase{Constraint::Flexible, Corner::UpperLeft, GridAxis::Horizontal, {115, 60}},
                             // Two columns: row 2, column 0.
                             GridCase{Constraint::FixedColumnCount, Corner::UpperLeft, GridAxis::Horizontal, {5, 115}},
                             // Two columns filled from the upper right: row 2, mirrored to the right column.
                             GridCase{
                                 Constraint::FixedColumnCount, Corner::UpperRight, GridAxis::Horizontal, {115, 115}},
                             // Two rows filled downwards first: column 2, row 0.
                             GridCase{Constraint::FixedRowCount, Corner::UpperLeft, GridAxis::Vertical, {225, 5}},
                             // Two rows from the lower left: column 2, mirrored to the lower row.
                             GridCase{Constraint::FixedRowCount, Corner::LowerLeft, GridAxis::Vertical, {225, 60}}));

TEST_F(LayoutTest, GridOffersTheHeightOfItsRows) {
    RectTransform& container = Container();
    GridLayoutGroup& grid = container.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({0, 10});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    // Seven cells in three columns need a third row, and that row counts in full although it holds
    // a single cell.
    for (int i = 0; i < 7; ++i) RectTransform::Create("Cell", &container.GetGameObject());
    UiSystem::RebuildLayout();
    EXPECT_EQ(grid.PreferredHeight(), 3 * 50 + 2 * 10);
    EXPECT_EQ(grid.PreferredWidth(), 300);
}

// The list shape the game's windows use: a content rectangle anchored to the top of its viewport, sized by a
// fitter to its vertical group of tiles.
TEST_F(LayoutTest, FittedContentGrowsWithItsTilesAndReportsTheChangeAtOnce) {
    RectTransform& viewport = Container();
    RectTransform& content = RectTransform::Create("Content", &viewport.GetGameObject());
    // Stretched along the top edge: a width delta of 0 means the viewport's 400, and the pivot at
    // the top keeps the upper edge in place while the height changes.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    VerticalLayoutGroup& group = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildForceExpandHeight(false);
    content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<float> heightsSeen;
    // Subscribed before the tiles exist, so their growth is recorded. The checks look at the last
    // value, which leaves room for intermediate heights during a rebuild.
    content.Changed().Subscribe([&] { heightsSeen.push_back(content.Size().y); });

    for (int i = 0; i < 3; ++i) Child(content, "Tile" + std::to_string(i), 100, 80);
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_EQ(content.Size(), (Vector2{400, 3 * 80 + 2 * 10}));
    ASSERT_FALSE(heightsSeen.empty());
    EXPECT_EQ(heightsSeen.back(), 260);

    Child(content, "Tile3", 100, 80);
    UiSystem::RebuildLayout();
    // Four tiles and three gaps make 4 * 80 + 3 * 10 = 350, and the fourth tile starts at 3 * (80
    // + 10) = 270.
    EXPECT_EQ(content.Size().y, 350);
    EXPECT_EQ(heightsSeen.back(), 350);
    // The tiles are laid from the top of the content down.
    const Rect last = RectTransform::Of(*content.GetGameObject().FindChild("Tile3"))->ScreenRect();
    EXPECT_EQ(last, (Rect{0, 270, 400, 80}));
}

TEST_F(LayoutTest, FitterToMinSize) {
    RectTransform& container = Container();
    ContentSizeFitter& fitter = container.GetGameObject().AddComponent<ContentSizeFitter>();
    // With no layout group here, the fitter takes its sizes from the element on its own object.
    // The two widths differ, so the result shows which one the mode picked.
    LayoutElement& element = container.GetGameObject().AddComponent<LayoutElement>();
    element.SetMinWidth(120);
    element.SetPreferredWidth(250);
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    UiSystem::RebuildLayout();
    EXPECT_EQ(container.Size().x, 120);
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    UiSystem::RebuildLayout();
    EXPECT_EQ(container.Size().x, 250);
    // The vertical fit is not set, so the height stays at the container's 300.
    EXPECT_EQ(container.Size().y, 300);
}

}  // namespace
}  // namespace engine::testing
