// Descriptions built into objects: parts found by id, sized and placed by the layout groups as the parts say, and
// windows placed on the canvas with their views.
#include "engine/form/FormBuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/form/PictureFit.h"
#include "engine/object/Destruction.h"
#include "engine/ui/Canvas.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "tests/engine/form/FormTest.h"

namespace engine::form::testing {
namespace {

using Visibility = UIView::VisibilityState;

// Builds descriptions into live objects and compares the resulting rectangles, lookups and views
// with values worked out by hand. Tests of single parts go through BuildIn, which gives the root a
// box of a stated size; window tests call FormBuilder themselves and must rebuild the layout
// before they read a rectangle. Loops over cases destroy each form before building the next.
class FormBuilderTest : public FormTest {};

TEST_F(FormBuilderTest, PartsAreFoundByIdAndNamedAfterIt) {
    const Form& form = BuildIn(Column({
                                   Label("Workshop").Id("title"),
                                   Row({Button("Buy", "buttonBlue").Id("buy"), Spacer()}),
                               }),
                               {400, 200});
    EXPECT_EQ(form.Get<Text>("title").GetText(), "Workshop");
    EXPECT_EQ(UiProbe::Text(form.GetObject("buy")), "Buy");
    EXPECT_EQ(form.Find<Text>("nothing"), nullptr);
    // The id exists but its object has no UIButton. Find answers that with null just as it does an
    // unknown id, while Get throws in the same situation.
    EXPECT_EQ(form.Find<UIButton>("title"), nullptr);
    EXPECT_THROW(form.Get<UIButton>("title"), std::out_of_range);
    EXPECT_THROW(form.GetObject("nothing"), std::out_of_range);

    // Parts without an id are named after their kind; each knows the part it lies in.
    EXPECT_NE(UiProbe::Find("Canvas/Box/Row/buy"), nullptr);
    // Parts are listed with parents before their children: column 0, label 1, row 2, button 3,
    // spacer 4. A parent is an index into this same list, and the root has -1.
    ASSERT_EQ(form.Parts().size(), 5u);
    EXPECT_EQ(form.Parts()[0].parent, -1);
    EXPECT_EQ(form.Parts()[3].id, "buy");
    EXPECT_EQ(form.Parts()[3].parent, 2);
}

// Widths of three parts in a row 600 wide, 10 apart: what the fill shares out and what a given size holds to.
TEST_F(FormBuilderTest, ARowSharesItsSpareRoomByFill) {
    struct Case {
        const char* what;
        std::vector<Part> parts;
        std::vector<float> widths;
    };
    // Spare room is the width less the fixed sizes and the gaps. With two parts of 100 it is 600 -
    // 200 - 20 = 380 for the plain spacer, which fills by default. With one it is 480, split 1 to
    // 3 into 120 and 360. Two parts of 400 need 810 and overflow, unless one has a minimum: that
    // one gives way to 600 - 10 - 400 = 190.
    const Case cases[] = {
        {"a fill between two sizes", {Spacer().Width(100).Fill(0, 0), Spacer(), Spacer().Width(100).Fill(0, 0)},
         {100, 380, 100}},
        {"fills by their shares", {Spacer().Fill(1, 0), Spacer().Fill(3, 0), Spacer().Width(100).Fill(0, 0)},
         {120, 360, 100}},
        {"nothing fills: the row keeps the sizes", {Spacer().Width(50).Fill(0, 0), Spacer().Width(50).Fill(0, 0)},
         {50, 50}},
        {"sizes too large stay whole", {Spacer().Width(400).Fill(0, 0), Spacer().Width(400).Fill(0, 0)},
         {400, 400}},
        {"down to a minimum given", {Spacer().Width(400).MinSize(100, -1).Fill(0, 0), Spacer().Width(400).Fill(0, 0)},
         {190, 400}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The cases are const, so each part is copied before it gets the id by which RectOf finds
        // it below.
        std::vector<Part> parts;
        for (std::size_t i = 0; i < test.parts.size(); ++i)
            parts.push_back(Part(test.parts[i]).Id("part " + std::to_string(i)));
        const Form& form = BuildIn(Row(std::move(parts)).Gap(10), {600, 100});
        for (std::size_t i = 0; i < test.widths.size(); ++i)
            EXPECT_FLOAT_EQ(RectOf(form, "part " + std::to_string(i)).width, test.widths[i]) << "part " << i;
        // The form reference is dead from here on; the next case builds its own.
        DestroyImmediate(&form.GetGameObject());
    }
}

TEST_F(FormBuilderTest, PaddingGapAndAlignmentPlaceAColumnsChildren) {
    const Form& form = BuildIn(Column({
                                   Spacer().Id("a").Size(100, 20).Fill(0, 0),
                                   Spacer().Id("b").Size(50, 30).Fill(0, 0),
                               })
                                   .Pad({10, 10, 15, 5})
                                   .Gap(5)
                                   .Align(TextAnchor::UpperCenter),
                               {300, 200});
    // The third padding value is the top one, which puts "a" at y 15 and "b" at 15 + 20 + 5 = 40.
    // Between side paddings of 10 the middle is x 150, so widths of 100 and 50 start at 100 and
    // 125.
    EXPECT_EQ(RectOf(form, "a"), (Rect{100, 15, 100, 20}));
    EXPECT_EQ(RectOf(form, "b"), (Rect{125, 40, 50, 30}));
}

// A chip of a fixed size whose label fills it, and a button sized by its caption: neither grows into the spare
// room of the row they are in.
TEST_F(FormBuilderTest, WhatAPartHoldsNeverMakesItFill) {
    const Form& form = BuildIn(Row({
                                   Row({Label("12 450").FillWidth()}).Id("chip").Size(200, 56),
                                   Button("Collect all", "buttonBlue").Id("collect"),
                               }),
                               {1000, 100});
    EXPECT_FLOAT_EQ(RectOf(form, "chip").width, 200);
    const Rect button = RectOf(form, "collect");
    const float caption = form.Get<Text>("collect").PreferredWidth();
    // A caption measured as 0 would make the comparisons below say nothing about sizing by text.
    EXPECT_GT(caption, 0);
    // Together with the next check this holds the button between its caption's width and 10 more,
    // far below the spare room of the row.
    EXPECT_NEAR(button.width, caption, 10);
    EXPECT_GT(button.width, caption);
}

TEST_F(FormBuilderTest, APictureKeepsItsProportionsInsideItsFrame) {
    const Form& form = BuildIn(Picture({Backdrop::Style::Flat, "tileIcon", "tileRadius"}, 0.8f).Id("picture"),
                               {100, 100});
    // The picture's size is given after the form was built, so the layout is rebuilt before the
    // rectangle is read. A share of 0.8 leaves 80 x 80 of the 100 x 100 frame; a 2 to 1 picture
    // becomes 80 x 40 in it, centred at (10, 30).
    form.Get<PictureFit>("picture").Show("picture", {200, 100});
    UiSystem::RebuildLayout();
    EXPECT_EQ(RectTransform::Of(form.Get<PictureFit>("picture").GetGameObject())->ScreenRect(),
              (Rect{10, 30, 80, 40}));
    EXPECT_EQ(UiProbe::Sprite("Canvas/Box/Picture"), "picture");
}

// A window placed on the 1920 x 1080 canvas: along a filled axis from margin to margin, else at its preferred size
// with its anchor point on the canvas's, moved by the offset.
TEST_F(FormBuilderTest, AWindowSitsWhereItsPlacementSays) {
    struct Case {
        const char* what;
        Placement placement;
        Rect expected;
    };
    // Sets the anchor and offset and leaves the fill flags at their defaults, so such a window
    // keeps its preferred size on both axes.
    const auto at = [](Vector2 anchor, Vector2 offset) {
        Placement placement;
        placement.anchor = anchor;
        placement.offset = offset;
        return placement;
    };
    // Fills one axis only: the margin decides y and height, 1080 - 2 * 40 = 1000, while x still
    // comes from the anchor and offset.
    Placement tall = at({0, 0}, {40, 0});
    tall.fillHeight = true;
    tall.margin = 40;
    Placement everywhere;
    everywhere.fillWidth = everywhere.fillHeight = true;
    everywhere.margin = 10;
    // The anchor picks the same relative point on window and canvas. Centred gives (1920 - 400) /
    // 2 = 760 and (1080 - 100) / 2 = 490; anchor (1, 1) with -40 gives 1920 - 400 - 40 = 1480 and
    // 1080 - 100 - 40 = 940.
    const Case cases[] = {
        {"centred", at({0.5f, 0.5f}, {0, 0}), {760, 490, 400, 100}},
        {"moved from the centre", at({0.5f, 0.5f}, {440, 275}), {1200, 765, 400, 100}},
        {"bottom right", at({1, 1}, {-40, -40}), {1480, 940, 400, 100}},
        {"full height", tall, {40, 40, 400, 1000}},
        {"the whole screen", everywhere, {10, 10, 1900, 1060}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        WindowDescription description;
        description.placement = test.placement;
        // Its height comes from its parts: 30 + 10 + 40 + 2 * 10.
        description.root = Column({Spacer().Height(30), Spacer().Height(40)}).Width(400).Gap(10).Pad(10);
        Form& window = FormBuilder(theme).Build(description, "Window", *canvas);
        UiSystem::RebuildLayout();
        EXPECT_EQ(RectTransform::Of(window.GetGameObject())->ScreenRect(), test.expected);
        DestroyImmediate(&window.GetGameObject());
    }
}

TEST_F(FormBuilderTest, AModalWindowShowsAndHidesWithItsOverlay) {
    WindowDescription description;
    description.order = 20;
    description.category = "Windows";
    description.modal = true;
    description.root = Panel({Button("OK", "buttonBlue").Id("ok").Size(200, 50)});
    Form& window = FormBuilder(theme).Build(description, "Dialog", *canvas);
    ASSERT_NE(window.View(), nullptr);
    ASSERT_NE(window.Overlay(), nullptr);
    EXPECT_EQ(window.View()->Category(), "Windows");
    // The window has to sort above its own overlay, or the overlay would cover it.
    EXPECT_GT(window.View()->GetCanvas().SortingOrder(), window.Overlay()->GetCanvas().SortingOrder());

    // With true the change is complete on return, so the states are checked without running a
    // frame. One call on the form moves both the view and the overlay.
    window.Hide(true);
    EXPECT_EQ(window.View()->Visibility(), Visibility::NotVisible);
    EXPECT_EQ(window.Overlay()->Visibility(), Visibility::NotVisible);
    window.Show(true);
    EXPECT_EQ(window.View()->Visibility(), Visibility::Visible);
    EXPECT_EQ(window.Overlay()->Visibility(), Visibility::Visible);

    description.modal = false;
    // The same description without the modal flag gets no overlay, so callers must expect null
    // from Overlay().
    EXPECT_EQ(FormBuilder(theme).Build(description, "Window", *canvas).Overlay(), nullptr);
}

TEST_F(FormBuilderTest, ARegisteredWindowIsBuiltByName) {
    WindowDescriptions::Register("Shop", [](const Theme&) {
        WindowDescription description;
        description.root = Panel({Label("Shop").Id("title")});
        return description;
    });
    // Registering doesn't run the function. It throws once the window is built by name, and Build
    // turns that into null and a log entry.
    WindowDescriptions::Register("Broken", [](const Theme&) -> WindowDescription {
        throw std::runtime_error("no such product");
    });
    const FormBuilder builder(theme);
    Form* shop = builder.Build("Shop", *canvas);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetGameObject().Name(), "Shop");
    EXPECT_EQ(shop->Get<Text>("title").GetText(), "Shop");

    EXPECT_EQ(builder.Build("Broken", *canvas), nullptr);
    EXPECT_TRUE(log.Contains("no such product"));
    // An unregistered name ends the same way as a failed description, in null; the log tells the
    // two apart.
    EXPECT_EQ(builder.Build("Bank", *canvas), nullptr);
    EXPECT_TRUE(log.Contains("'Bank'"));
}

TEST_F(FormBuilderTest, PartsNestedTooDeepAreLeftOutAndLogged) {
    Part part = Label("deep").Id("deepest");
    // Each pass wraps what was built so far, so the label ends up innermost under MaxDepth + 5
    // columns.
    for (int i = 0; i < FormBuilder::MaxDepth + 5; ++i) part = Column({std::move(part)});
    const Form& form = BuildIn(part, {100, 100});
    EXPECT_EQ(form.Object("deepest"), nullptr);
    // Depths 0 to MaxDepth are kept, which makes MaxDepth + 1 parts, all of them columns. The tree
    // is cut at the limit and the rest of the form is still built.
    EXPECT_EQ(static_cast<int>(form.Parts().size()), FormBuilder::MaxDepth + 1);
    EXPECT_TRUE(log.Contains("nested deeper"));
}

}  // namespace
}  // namespace engine::form::testing
