// A long list of few live rows: the rows in view are made once and moved to the indices scrolling in, filled as
// they come, and their controls tell which index they show.
#include "engine/form/ListView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "tests/engine/form/FormTest.h"

namespace engine::form::testing {
namespace {

// Rows 50 high and 10 apart in a view 300 high: six rows are cut by the view at most.
constexpr int RowsInView = 6;

class ListViewTest : public FormTest {
protected:
    ListViewTest()
        : form(BuildIn(List(Row({Label("").Id("name").FillWidth(), Button("Go", "buttonBlue").Id("go").Size(80, 40)})
                                .Id("Item"),
                            50)
                           .Id("list")
                           .Gap(10),
                       {400, 300})),
          list(form.Get<ListView>("list")) {
        list.OnRowMade([this](Form&) { ++made; });
    }

    void ShowNumbered(int count, std::string prefix = "Item ") {
        list.Show(count, [prefix](Form& row, int index) {
            row.Get<Text>("name").SetText(prefix + std::to_string(index));
        });
    }
    std::string NameAt(int index) const {
        const Form* row = list.RowAt(index);
        return row ? row->Get<Text>("name").GetText() : "(not live)";
    }
    std::size_t RowObjects() const {
        return list.Scroll()->Content()->GetGameObject().ChildCount();
    }

    Form& form;
    ListView& list;
    int made = 0;
};

TEST_F(ListViewTest, OnlyTheRowsInViewAreLiveAndFilled) {
    ShowNumbered(1000);
    EXPECT_EQ(list.Count(), 1000);
    EXPECT_EQ(list.LiveRows().size(), static_cast<std::size_t>(RowsInView));
    EXPECT_EQ(made, RowsInView);
    for (int i = 0; i < RowsInView; ++i) EXPECT_EQ(NameAt(i), "Item " + std::to_string(i));
    EXPECT_EQ(list.RowAt(RowsInView), nullptr);

    // A row is the list's row height high, across the view beside the scroll bar, one stride below the one before.
    const Rect second = RectTransform::Of(list.RowAt(1)->GetGameObject())->ScreenRect();
    EXPECT_FLOAT_EQ(second.y, 60);
    EXPECT_FLOAT_EQ(second.height, 50);
    EXPECT_GT(second.width, 350);
    EXPECT_LT(second.width, 400);
    EXPECT_EQ(list.RowAt(1)->GetGameObject().Name(), "Item 2");
}

TEST_F(ListViewTest, ScrollingMovesTheRowsItHasRatherThanMakingNewOnes) {
    ShowNumbered(1000);
    Frame();
    // Over a row's label, which takes no pointer: the view behind it takes the wheel. A step is a row height.
    ASSERT_TRUE(probe.Scroll(form.GetGameObject(), {0, -2}));
    Frame();
    EXPECT_EQ(list.RowAt(0), nullptr);
    EXPECT_EQ(NameAt(1), "Item 1");
    EXPECT_EQ(NameAt(6), "Item 6");

    list.Scroll()->SetVerticalNormalizedPosition(0);
    Frame();
    EXPECT_EQ(NameAt(999), "Item 999");
    EXPECT_EQ(list.RowAt(993), nullptr);
    EXPECT_EQ(made, RowsInView);
    EXPECT_EQ(RowObjects(), static_cast<std::size_t>(RowsInView));
}

TEST_F(ListViewTest, ShowingAgainRefillsAndAShorterListPutsItsSpareRowsAway) {
    ShowNumbered(1000);
    ShowNumbered(3, "Order ");
    EXPECT_EQ(list.LiveRows().size(), 3u);
    EXPECT_EQ(NameAt(2), "Order 2");
    EXPECT_EQ(RowObjects(), static_cast<std::size_t>(RowsInView));
    EXPECT_FALSE(UiProbe::IsActive("Canvas/Box/Viewport/Content/Item 4"));

    std::string data = "old";
    list.Show(3, [&data](Form& row, int) { row.Get<Text>("name").SetText(data); });
    data = "new";
    list.Refill();
    EXPECT_EQ(NameAt(0), "new");
    EXPECT_EQ(made, RowsInView);
}

TEST_F(ListViewTest, RefusesRowCountsOutOfRange) {
    ShowNumbered(5);
    for (const int count : {-1, ListView::MaxRows + 1}) {
        SCOPED_TRACE(count);
        ShowNumbered(count);
        EXPECT_EQ(list.Count(), 5);
        EXPECT_TRUE(log.Contains("refused " + std::to_string(count) + " rows"));
    }
    ShowNumbered(ListView::MaxRows);
    EXPECT_EQ(list.Count(), ListView::MaxRows);
}

TEST_F(ListViewTest, ARowsControlsTellWhichIndexTheRowShowsNow) {
    std::vector<int> tapped;
    list.OnRowMade([this, &tapped](Form& row) {
        row.Get<UIButton>("go").OnClick().AddListener([this, &tapped, &row] { tapped.push_back(list.IndexOf(row)); });
    });
    ShowNumbered(1000);
    Frame();
    ASSERT_TRUE(probe.Tap(list.RowAt(2)->GetObject("go")));
    ASSERT_TRUE(probe.Scroll(form.GetGameObject(), {0, -2}));
    Frame();
    ASSERT_NE(list.RowAt(6), nullptr);
    ASSERT_TRUE(probe.Tap(list.RowAt(6)->GetObject("go")));
    EXPECT_EQ(tapped, (std::vector<int>{2, 6}));
    EXPECT_EQ(list.IndexOf(form), -1);
}

}  // namespace
}  // namespace engine::form::testing
