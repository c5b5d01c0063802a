// The ratings window's statistics tab: the player's name and flag, the editor behind its button, and the four
// position graphs drawn from the saved statistics, better positions higher, in the style of the last move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "core/settings/SettingManager.h"
#include "engine/ui/RectTransform.h"
#include "online/rating/RatingManager.h"
#include "online/rating/RatingNameEditWindow.h"
#include "online/rating/RatingStatsManager.h"
#include "online/rating/WindowContentRatingStats.h"
#include "tests/support/GameTest.h"
#include "tests/windows/GameWindowsFixture.h"

namespace windows::testing {
namespace {

using Graph = WindowContentRatingGraphController;
using Type = WindowDefaultController::DefaultWindowType;

// Tests the graph controller alone, with its header text, label and chart wired by hand instead of
// by the window. InitGraph fills the chart from a history and the current position, and the tests
// read the points and the vertical view back from that chart.
class RatingGraphTest : public joinery::testing::GameTest {
protected:
    RatingGraphTest() {
        graph.graphHeaderText = engine::Handle(&engine::GameObject::Create("header").AddComponent<engine::Text>());
        graph.graphHeaderLabelStr = "RATING_STATS_EFFECTIVE";
        graph.graphChart = engine::Handle(&chart);
        // Both categories are added before any drawing. Values dereferences what FindCategory
        // returns, so a category missing here would break the reading too.
        chart.AddCategory(std::string(Graph::CATEGORY_1), engine::Color::White());
        chart.AddCategory(std::string(Graph::CATEGORY_2), engine::Color::White());
    }
    // Returns the values in stored order, so that comparing vectors checks the drawing order as
    // well.
    std::vector<double> Values(std::string_view category) const {
        std::vector<double> values;
        for (const auto& point : chart.FindCategory(category)->points) values.push_back(point.value);
        return values;
    }

    // The members are initialised before the constructor body runs, which is why it can already
    // wire the chart into the graph.
    engine::LineChart& chart =
        engine::RectTransform::Create("chart", nullptr).GetGameObject().AddComponent<engine::LineChart>();
    Graph& graph = engine::GameObject::Create("graph").AddComponent<Graph>();
};

TEST_F(RatingGraphTest, TheHistoryIsDrawnOldestFirstUpsideDownInTheStyleOfTheLastMove) {
    // Stands for an empty slot of the history and gives no point.
    const std::int32_t n = -1;
    // The history runs newest first and is drawn reversed and negated: 5, 7, 9 becomes -9, -7, -5.
    // The first line is used when the newest position is no worse than the one before (5 after 7,
    // or 4 after 4), the second when it is worse (8 after 3). The view starts at the lowest value.
    // Its size is the spread plus 0.4, so 4 gives 4.4, while without a spread it is the position
    // plus one: 12 gives 13 and 4 gives 5.
    const struct {
        std::vector<std::int32_t> history;
        std::int32_t current;
        std::vector<double> line1, line2;
        double origin, size;
    } cases[] = {
        {{n, n, n, n, n, n, n, n, n, n}, 12, {}, {}, -12.0, 13.0},
        {{5, 7, 9, n, n, n, n, n, n, n}, 5, {-9, -7, -5}, {}, -9.0, 4.4},
        {{8, 3, n, n, n, n, n, n, n, n}, 8, {}, {-3, -8}, -8.0, 5.4},  // worse than before
        {{4, 4, n, n, n, n, n, n, n, n}, 4, {-4, -4}, {}, -4.0, 5.0},
    };
    // One graph serves all cases in turn, so each drawing must also clear the last one: the third
    // case expects the first line empty after the second case filled it.
    for (const auto& c : cases) {
        graph.InitGraph(c.history, c.current);
        EXPECT_EQ(Values(Graph::CATEGORY_1), c.line1) << c.current;
        EXPECT_EQ(Values(Graph::CATEGORY_2), c.line2) << c.current;
        EXPECT_DOUBLE_EQ(chart.VerticalViewOrigin(), c.origin) << c.current;
        EXPECT_NEAR(chart.VerticalViewSize(), c.size, 1e-6) << c.current;
    }
    // The points stand left to right in drawing order.
    graph.InitGraph({5, 7, 9, n, n, n, n, n, n, n}, 5);
    const auto& points = chart.FindCategory(Graph::CATEGORY_1)->points;
    EXPECT_LT(points[0].date, points[1].date);
}

TEST_F(RatingGraphTest, TheHeaderWritesThePositionGroupedAndNothingForNone) {
    const std::string title = LangManager::Translate("RATING_STATS_EFFECTIVE");
    // Zero means no position: the colour tags stay, with nothing between them.
    graph.InitGraphHeaderText(0);
    EXPECT_EQ(graph.graphHeaderText->GetText(), title + ": <color=#454545ff></color>");
    graph.InitGraphHeaderText(12345);
    EXPECT_EQ(graph.graphHeaderText->GetText(),
              title + ": <color=#454545ff>" + Singleton::Int2Str(12345, true) + "</color>");
}

// Opens the real window over statistics kept in the game data. Positions recorded before Open are
// drawn when the tab appears. Later changes are brought in through the tab's static update calls.
class RatingStatsTabTest : public GameWindowsFixture {
protected:
    RatingStatsTabTest() {
        UseLeaderboards();
        engine::GameObject::Create("RatingManager").AddComponent<RatingManager>();
        // The tests write positions through this same manager, so it has to be in the game data
        // before the window opens.
        gameData->ratingStatsManager = RatingStatsManager::Create();
    }
    WindowContentRatingStats& Open() {
        hub->ShowDefaultWindow(static_cast<int>(Type::Ratings), 0);
        Frames();
        WindowContentRatingStats* tab = WindowContentRatingStats::Instance();
        // EXPECT rather than ASSERT, because a function that returns a reference cannot use the
        // fatal macros.
        EXPECT_TRUE(tab && tab->GetGameObject().ActiveInHierarchy());
        return *tab;
    }
    // Sums over all categories, so the count does not depend on which of the two lines the graph
    // was drawn in.
    static std::size_t Points(const WindowContentRatingGraphController& graph) {
        std::size_t count = 0;
        for (const auto& category : graph.graphChart->Categories()) count += category.points.size();
        return count;
    }
};

TEST_F(RatingStatsTabTest, ItShowsTheNameFlagAndTheFourGraphsAndRedrawsAfterARename) {
    RatingStatsManager& stats = *gameData->ratingStatsManager;
    // The arguments go to the silver profit, gold profit, effectiveness and common graphs in that
    // order. After the second call silver has gone from 40 to 41, gold from 30 to 29 and common
    // from 10 to 11, while effectiveness stays at 20.
    stats.UpdateRatingPos(40, 30, 20, 10);
    stats.UpdateRatingPos(41, 29, 20, 11);
    WindowContentRatingStats& tab = Open();
    EXPECT_EQ(tab.playerNameText->GetText(), LangManager::Translate(WindowContentRatingStats::NO_NAME_LABEL));
    EXPECT_FALSE(tab.flagImage->GetGameObject().ActiveSelf()) << "no country chosen";

    // A registration while the tab is open shows at once.
    SettingManager::SetRatingName("Woodworks");
    SettingManager::SetRatingCountry(108);
    // The settings are written first, then the open tab is told to read them again.
    WindowContentRatingStats::UpdateViewStatic();
    EXPECT_EQ(tab.playerNameText->GetText(), "Woodworks");
    EXPECT_TRUE(tab.flagImage->GetGameObject().ActiveSelf());
    EXPECT_EQ(tab.flagImage->Sprite(), RatingManager::GetFlagSprite(108));
    for (const auto* graph : {&tab.ratingGraphControllerProfitAg, &tab.ratingGraphControllerProfitAu,
                              &tab.ratingGraphControllerEffective, &tab.ratingGraphControllerCommon})
        EXPECT_EQ(Points(**graph), 2u);
    EXPECT_EQ(tab.ratingGraphControllerProfitAg->graphChart->FindCategory(Graph::CATEGORY_2)->points.size(), 2u)
        << "41 is worse than 40";
    // Going from 30 to 29 is an improvement, so both points lie in the first line.
    EXPECT_EQ(tab.ratingGraphControllerProfitAu->graphChart->FindCategory(Graph::CATEGORY_1)->points.size(), 2u);
    // Only the number is looked for, since the title and colour tags stand around it.
    EXPECT_NE(tab.ratingGraphControllerCommon->graphHeaderText->GetText().find("11"), std::string::npos);

    // Fresh positions too.
    stats.UpdateRatingPos(1, 2, 3, 4);
    // Redraws the open tab in place: the third recorded position makes a third point in the graph.
    WindowContentRatingStats::InitStatsStatic();
    EXPECT_EQ(Points(*tab.ratingGraphControllerEffective), 3u);
}

TEST_F(RatingStatsTabTest, ItsEditButtonOpensTheNameEditor) {
    WindowContentRatingStats& tab = Open();
    EXPECT_TRUE(probe->Tap(tab.editPlayerNameButton->GetGameObject()));
    Frames();
    // Fatal, because the next line dereferences the instance.
    ASSERT_TRUE(RatingNameEditWindow::Instance());
    EXPECT_TRUE(RatingNameEditWindow::Instance()->IsActive());
}

}  // namespace
}  // namespace windows::testing
