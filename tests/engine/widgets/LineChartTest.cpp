// The line chart: its model changed inside batches, the view and its labels, and the lines it draws with the
// recording and the software renderer.
#include "engine/widgets/LineChart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SoftwareTarget.h"
#include "tests/engine/widgets/WidgetTest.h"

namespace engine::testing {
namespace {

// The two lines need different colours, because LinesIn tells them apart by colour alone.
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Red{1, 0, 0, 1};
const DateTime Day0(2024, 3, 1, 0, 0, 0, 0, DateTimeKind::Unspecified);

// The fixture gives round numbers: a day is 150 units wide, and one unit of value is one unit
// high. Tests that need another view set it themselves.
class LineChartTest : public WidgetTest {
protected:
    // 300 x 100 at (100, 200), days Day0 to Day0 + 2, values 0 to 100.
    LineChartTest() : chart(Place("Chart", Root(), {100, 200}, {300, 100}).GetGameObject().AddComponent<LineChart>()) {
        chart.AddCategory("Line1", Blue, 2.0f);
        chart.AddCategory("Line2", Red, 2.0f);
        // Two divisions make three labels, as both ends of the view get one.
        chart.dateDivisions = 2;
        chart.valueDivisions = 2;
        chart.SetHorizontalView(Day0, TimeSpan::FromDays(2));
        chart.SetVerticalView(0.0, 100.0);
    }
    // Returns the lines in the order in which they were drawn, which the tests use to follow a
    // category from point to point. The colours are compared exactly.
    std::vector<LineCommand> LinesIn(Color color) {
        std::vector<LineCommand> lines;
        for (const DrawCommand& command : renderer.Commands())
            if (const auto* line = std::get_if<LineCommand>(&command.operation); line && line->color == color)
                lines.push_back(*line);
        return lines;
    }
    static std::vector<std::string> Texts(const std::vector<Handle<Text>>& labels) {
        std::vector<std::string> texts;
        for (const Handle<Text>& label : labels) texts.push_back(label->GetText());
        return texts;
    }

    LineChart& chart;
};

TEST_F(LineChartTest, PointsChangeOnlyInsideABatchAndEachLineKeepsDateOrder) {
    // Refused because no batch is open. The point is not kept for later either: the line holds two
    // points at the end, not three.
    EXPECT_FALSE(chart.AddPointToCategory("Line1", Day0, 5.0));
    chart.StartBatch();
    // The later date is added first on purpose, so the check below proves that points are sorted
    // by date and not kept in the order of adding.
    EXPECT_TRUE(chart.AddPointToCategory("Line1", Day0.AddDays(2), 30.0));
    EXPECT_TRUE(chart.AddPointToCategory("Line1", Day0, 10.0));
    EXPECT_TRUE(chart.AddPointToCategory("Line2", Day0.AddDays(1), 7.0));
    // An unknown category name is refused even inside a batch.
    EXPECT_FALSE(chart.AddPointToCategory("Line3", Day0, 1.0));
    chart.EndBatch();

    const LineChart::Category* line1 = chart.FindCategory("Line1");
    ASSERT_NE(line1, nullptr);
    ASSERT_EQ(line1->points.size(), 2u);
    EXPECT_EQ(line1->points[0].date, Day0);
    EXPECT_EQ(line1->points[1].value, 30.0);
    EXPECT_EQ(chart.FindCategory("Line2")->points.size(), 1u);

    chart.StartBatch();
    EXPECT_TRUE(chart.ClearCategory("Line2"));
    chart.EndBatch();
    EXPECT_TRUE(chart.FindCategory("Line2")->points.empty());
    // The refused call must leave the points alone, which the next check confirms.
    EXPECT_FALSE(chart.ClearCategory("Line1")) << "outside a batch";
    EXPECT_EQ(chart.FindCategory("Line1")->points.size(), 2u);
}

TEST_F(LineChartTest, TheLinesRunThroughTheirPointsInsideTheChart) {
    chart.StartBatch();
    chart.AddPointToCategory("Line1", Day0, 0.0);
    chart.AddPointToCategory("Line1", Day0.AddDays(1), 50.0);
    chart.AddPointToCategory("Line1", Day0.AddDays(2), 100.0);
    chart.AddPointToCategory("Line2", Day0, 20.0);
    chart.EndBatch();
    Frame();

    const std::vector<LineCommand> blue = LinesIn(Blue);
    // Three points are joined by two lines.
    ASSERT_EQ(blue.size(), 2u);
    // Screen y grows downwards, so value 0 lies at the bottom edge, y 300, and value 100 at the
    // top, y 200. The middle point is one of two days across and 50 of 100 up: x 100 + 150 = 250,
    // y 300 - 50 = 250.
    EXPECT_EQ(blue[0].from, (Vector2{100, 300}));
    EXPECT_EQ(blue[0].to, (Vector2{250, 250}));
    EXPECT_EQ(blue[1].to, (Vector2{400, 200}));
    EXPECT_TRUE(LinesIn(Red).empty()) << "one point draws no line";
}

TEST_F(LineChartTest, TheLabelsNameTheViewsDatesAndGroupedValues) {
    chart.SetVerticalView(0.0, 3000.0);
    // The labels are read without a frame in between, so setting the view must bring them up to
    // date at once.
    EXPECT_EQ(Texts(chart.DateLabels()), (std::vector<std::string>{"01.03", "02.03", "03.03"}));
    EXPECT_EQ(Texts(chart.ValueLabels()), (std::vector<std::string>{"0", "1 500", "3 000"}));
    // The fraction is rounded away, and the digits are grouped in threes from the right, with the
    // minus sign kept in front.
    EXPECT_EQ(LineChart::GroupedWhole(-1234567.4), "-1 234 567");

    int styled = 0;
    // Set after the three date labels already exist. Going to three divisions needs a fourth, and
    // the callback must run for that one while the others are reused.
    chart.labelMade = [&styled](Text& label) {
        label.SetFontSize(11);
        ++styled;
    };
    chart.dateDivisions = 3;
    // The divisions are a plain field, so this call is what makes the labels follow the new
    // number.
    chart.SetHorizontalView(Day0, TimeSpan::FromDays(3));
    EXPECT_EQ(styled, 1) << "only the label made now";
    EXPECT_EQ(chart.DateLabels().back()->FontSize(), 11);
    EXPECT_EQ(chart.DateLabels().size(), 4u);
}

TEST_F(LineChartTest, TheFittedViewHoldsZeroAndEveryPointInWholeSteps) {
    struct Case {
        std::vector<double> values;
        double origin, size;
    };
    // Each case gives the values, then the expected bottom and height. For -150 and 730 the view
    // runs from -500 to 1000, a height of 1500. A lone 3 still starts at 0, and without points the
    // view is 0 to 2.
    const Case cases[] = {
        {{}, 0.0, 2.0},
        {{0.0, 730.0}, 0.0, 1000.0},
        {{-150.0, 730.0}, -500.0, 1500.0},
        {{3.0}, 0.0, 4.0},
    };
    for (const Case& c : cases) {
        chart.StartBatch();
        // Empties the line so that points from the case before do not widen the view.
        chart.ClearCategory("Line1");
        // The points share one date, and both must be kept: if 730 replaced -150, the view would
        // start at 0 instead of -500.
        for (const double value : c.values) chart.AddPointToCategory("Line1", Day0, value);
        chart.EndBatch();
        chart.FitVerticalView();
        EXPECT_DOUBLE_EQ(chart.VerticalViewOrigin(), c.origin);
        EXPECT_DOUBLE_EQ(chart.VerticalViewSize(), c.size);
    }
}

TEST_F(LineChartTest, TheSoftwareRendererShowsTheLine) {
    SoftwareTarget target({500, 400});
    chart.StartBatch();
    chart.AddPointToCategory("Line1", Day0, 50.0);
    chart.AddPointToCategory("Line1", Day0.AddDays(2), 50.0);
    chart.EndBatch();
    Frame();
    // Gives the pixels beside the line a known colour, the opaque black expected below.
    target.GetRenderer().Clear(Color::Black());
    UiSystem::Draw(target.GetRenderer());
    const Image pixels = target.ReadPixels();
    EXPECT_EQ(pixels.At(320, 250), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(pixels.At(320, 230), (Pixel{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::testing
