// The fit check on small descriptions: one that fits passes at both screens, and each kind of fault it exists to
// catch is reported with the parts it concerns.
#include "engine/form/FormCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/Destruction.h"
#include "tests/engine/form/FormTest.h"

namespace engine::form::testing {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class FormCheckTest : public FormTest {};

// At its preferred size in the middle of the screen, or over the whole screen.
WindowDescription Centred(Part root, bool fill = false) {
    WindowDescription description;
    description.root = std::move(root);
    description.placement.fillWidth = description.placement.fillHeight = fill;
    return description;
}

// A window in the shape the game's windows take: a title row, a list that takes the room left, buttons below.
WindowDescription WellFormed() {
    WindowDescription description = Centred(
        Panel({
                  Row({Label("Orders").Id("title").FillWidth(), IconButton(IconKind::Close, "buttonRed").Id("close")
                                                                    .Size(56, 56)})
                      .FillWidth(),
                  List(Row({Picture({Backdrop::Style::Flat, "tileIcon", "tileRadius"}, 0.8f).Id("picture").Size(72, 72),
                            Label("").Id("title").FillWidth(), Button("Start", "buttonBlue").Id("start").Size(120, 56)})
                           .Pad({12, 12, 0, 0})
                           .Gap(12),
                       92)
                      .Id("orders")
                      .Gap(12)
                      .Fill()
                      .MinSize(-1, 200),
                  Row({Spacer(), Toggle(true).Id("sound").Size(40, 40), Slider(0.5f).Id("music").Size(200, 40),
                       Progress(0.3f).Id("progress").Size(200, 16)})
                      .Gap(12)
                      .FillWidth(),
              })
            .Width(800)
            .Pad(24)
            .Gap(12));
    description.placement.fillHeight = true;
    description.placement.margin = 40;
    return description;
}

TEST_F(FormCheckTest, AWindowThatFitsPassesOnEveryScreen) {
    const WindowDescription window = WellFormed();
    EXPECT_THAT(FormCheck::DuplicateIds(window.root), IsEmpty());
    for (const PixelSize screen : FormCheck::Screens)
        EXPECT_THAT(FormCheck::Window(window, "Orders", theme, screen), IsEmpty()) << screen.width;
    // The check leaves the world and the screen as they were.
    EXPECT_EQ(UiProbe::Find("Form Check"), nullptr);
    EXPECT_EQ(UiScreen::Size(), Screen);
}

TEST_F(FormCheckTest, FindsPartsThatOverlapOrReachOutside) {
    struct Case {
        const char* what;
        Part root;
        bool fill;
        std::string fault;  // a pattern in the first fault
    };
    const Case cases[] = {
        {"a negative gap", Row({Button("A", "buttonBlue").Id("a").Size(100, 50),
                                Button("B", "buttonBlue").Id("b").Size(100, 50)}).Gap(-30),
         false, "'a' .* overlaps 'b'"},
        {"more than the row holds", Row({Spacer().Id("wide").Width(1200).Fill(0, 0),
                                         Spacer().Id("wider").Width(1200).Fill(0, 0)}).Id("row"),
         true, "'wider' .* reaches outside 'row'"},
        {"a window larger than the screen", Column({Spacer().Height(2000)}).Id("tall").Width(300), false,
         "'tall' .* reaches outside its bounds"},
        {"a list's row too small for its parts",
         List(Row({Button("Go", "buttonBlue").Id("go").Size(100, 200)}).Id("Item"), 50).Id("list").Size(400, 300),
         false, "in 'list', row 1: 'go' .* reaches outside 'Item'"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::vector<std::string> faults =
            FormCheck::Window(Centred(test.root, test.fill), "Bad", theme, FormCheck::Screens[0]);
        ASSERT_THAT(faults, ::testing::Not(IsEmpty()));
        EXPECT_THAT(faults.front(), ContainsRegex("^Bad at 1280x720: " + test.fault));
    }
}

// A part moved after the layout (a tile placed by code, a cell nudged) stands out of its row's line: the top of a
// row aligned to its top, the middle of one aligned to its middle, the bottom of one aligned to its bottom.
TEST_F(FormCheckTest, FindsAnItemOutOfLineWithItsRow) {
    for (const TextAnchor align : {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight}) {
        SCOPED_TRACE(static_cast<int>(align));
        GameObject& canvas = FormBuilder::MakeCanvas("Rows");
        Form& form = FormBuilder(theme).Build(
            Centred(Row({Button("A", "buttonBlue").Id("a").Size(100, 50), Label("b").Id("b").Size(100, 30),
                         Button("C", "buttonBlue").Id("c").Size(100, 80)})
                        .Id("row")
                        .Pad({10, 10, 20, 5})
                        .Gap(10)
                        .Align(align)
                        .Height(120)),
            "Rows", canvas);
        UiSystem::RebuildLayout();
        const Rect screen{0, 0, static_cast<float>(Screen.width), static_cast<float>(Screen.height)};
        EXPECT_THAT(FormCheck::Layout(form, screen), IsEmpty());
        RectTransform& b = *RectTransform::Of(form.GetObject("b"));
        b.SetAnchoredPosition(b.AnchoredPosition() + Vector2{0, 6});
        EXPECT_THAT(FormCheck::Layout(form, screen),
                    ::testing::ElementsAre(ContainsRegex("^'b' .* is out of line in 'row' ")));
        DestroyImmediate(&canvas);
    }
}

// Cards of one shape side by side must reach from the same top to the same bottom, or what they hold cannot stand
// in line; a card of another shape beside them is free to differ.
TEST_F(FormCheckTest, FindsCardsOfARowThatDoNotReachTheSameBottom) {
    const Part row = Row({Column({Spacer().Size(100, 40)}).Id("left"), Column({Spacer().Size(100, 60)}).Id("right"),
                          Column({Label("other"), Spacer().Size(100, 20)}).Id("other"),
                          Button("Go", "buttonBlue").Id("go").Size(100, 80)})
                         .Gap(10);
    const std::vector<std::string> faults = FormCheck::Window(Centred(row), "Cards", theme, FormCheck::Screens[1]);
    EXPECT_THAT(faults, ::testing::ElementsAre(ContainsRegex("^Cards at 1920x1080: 'right' .* is out of line with "
                                                             "'left' ")));
}

TEST_F(FormCheckTest, NamesEveryIdUsedTwiceWithinOneForm) {
    const Part root = Column({
        Label("a").Id("title"),
        Row({Label("b").Id("title"), Spacer().Id("gap"), Spacer().Id("gap")}),
        // A list's row is a form of its own: the window's ids may come again in it, its own may not.
        List(Row({Label("").Id("title"), Label("").Id("detail"), Label("").Id("detail")}), 40),
    });
    EXPECT_THAT(FormCheck::DuplicateIds(root),
                ::testing::ElementsAre(HasSubstr("'gap' is used by 2"), HasSubstr("'title' is used by 2"),
                                       HasSubstr("in a list's row: id 'detail'")));
}

TEST_F(FormCheckTest, ChecksEveryRegisteredWindowAtEveryScreen) {
    WindowDescriptions::Register("Orders", [](const Theme&) { return WellFormed(); });
    WindowDescriptions::Register("Crowded", [](const Theme&) {
        return Centred(Row({Spacer().Id("a").Width(3000).Fill(0, 0)}).Id("row"));
    });
    WindowDescriptions::Register("Twice", [](const Theme&) {
        return Centred(Row({Spacer().Id("a").Width(10), Spacer().Id("a").Width(10)}));
    });
    WindowDescriptions::Register("Broken", [](const Theme&) -> WindowDescription {
        throw std::runtime_error("no such table");
    });
    const std::vector<std::string> faults = FormCheck::Registered(theme);
    const auto about = [&faults](const std::string& start) {
        return std::count_if(faults.begin(), faults.end(), [&start](const std::string& fault) {
            return fault.starts_with(start);
        });
    };
    EXPECT_EQ(about("Orders"), 0);
    EXPECT_EQ(about("Crowded at 1280x720: "), 1);
    EXPECT_EQ(about("Crowded at 1920x1080: "), 1);
    EXPECT_EQ(about("Crowded at 2340x1080: "), 1);
    EXPECT_EQ(about("Twice: id 'a'"), 1);
    EXPECT_EQ(about("Broken: describing it threw"), 1);
    EXPECT_TRUE(log.Contains("no such table"));
}

// Panels of which the window shows one at a time are checked one by one: together they would not fit, and one that
// is too tall alone is still found.
TEST_F(FormCheckTest, AWindowOfAlternativePanelsIsCheckedWithEachAlone) {
    const auto panels = [](float lastHeight) {
        WindowDescription window = Centred(Panel({Spacer().Id("first").Size(400, 500), Spacer().Id("second").Size(400, 500),
                                                  Spacer().Id("third").Size(400, lastHeight)}));
        window.alternatives = {"first", "second", "third"};
        return window;
    };
    WindowDescriptions::Register("Alternatives", [panels](const Theme&) { return panels(500); });
    WindowDescriptions::Register("OneTooTall", [panels](const Theme&) { return panels(2000); });
    const std::vector<std::string> faults = FormCheck::Registered(theme);
    const auto about = [&faults](const std::string& start) {
        return std::count_if(faults.begin(), faults.end(), [&start](const std::string& fault) {
            return fault.starts_with(start);
        });
    };
    EXPECT_EQ(about("Alternatives"), 0) << ::testing::PrintToString(faults);
    EXPECT_EQ(about("OneTooTall at 1280x720: "), 1) << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace engine::form::testing
