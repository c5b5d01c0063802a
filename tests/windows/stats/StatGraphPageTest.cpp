// The statistics window's page: it opens on the efficiency view with its gauges and tables, each button draws its
// view's series from the statistics (read off the chart's model: points, dates, categories, legends), and the
// last choice is kept.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/SceneService.h"
#include "engine/form/ThemedControls.h"
#include "online/rating/RatingScore.h"
#include "story/tasks/PlayerTaskManager.h"
#include "factory/FactoryStatsManager.h"
#include "personnel/HeadEmplDataManager.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/widgets/ChartText.h"
#include "windows/stats/WindowContentStatGraph.h"

namespace windows::testing {
namespace {

using Type = WindowContentStatGraph::StatGraphType;
using WindowType = WindowDefaultController::DefaultWindowType;

// Fills the statistics with values that can be told apart, opens the page through the hub as the
// game does, and reads the result back from the chart's model. Today's figures sit in single
// fields, the finished days in lists whose entry 0 is yesterday.
class StatGraphPageTest : public GameWindowsFixture {
protected:
    StatGraphPageTest() {
        gameData->headEmplDataManager = HeadEmplDataManager::Create();
        // A known history: day i of each list holds a value that names the list and the day.
        for (int i = 0; i < FactoryStatsManager::LOG_LEN; ++i) {
            stats.profitRubList[i] = 1000.0 + i;
            stats.spendRubList[i] = 500.0 + i;
            stats.profitGoldList[i] = 30.0 + i;
            // Gold spending is flat while gold profit climbs, so the difference changes by day: 30
            // - 10 = 20 for entry 0 and 58 - 10 = 48 for entry 28. The rouble lists climb together
            // and differ by 500 throughout.
            stats.spendGoldList[i] = 10.0;
            stats.machineDegradationList[i] = 0.5 * i;
            stats.doneOrdersList[i] = 2 * i;
        }
        // Today's values do not continue the lists, so a chart that mixed up today and yesterday
        // would show a wrong number.
        stats.profitRub = 900.0;
        stats.spendRub = 100.0;
        stats.profitGold = 7.0;
        stats.spendGold = 2.0;
        stats.doneOrders = 5;
    }
    WindowContentStatGraph& Open() {
        hub->ShowDefaultWindow(static_cast<int>(WindowType::PlayersTarget));
        // The frames let the window finish opening before the page is looked up and tested as
        // active.
        Frames();
        WindowContentStatGraph* page = SceneService<WindowContentStatGraph>::Find();
        EXPECT_TRUE(page && page->GetGameObject().ActiveInHierarchy());
        return *page;
    }
    bool TapButton(WindowContentStatGraph& page, Type type) {
        // The buttons are indexed by the enum's value, so their order on the page has to match
        // StatGraphType.
        const bool tapped = probe->Tap(page.graphTabButtons[static_cast<int>(type)]->GetGameObject());
        Frames();
        return tapped;
    }
    // The category has to exist, since the result of the lookup is dereferenced. A line that is
    // not drawn is a category with no points, not a missing one.
    std::vector<double> Values(const WindowContentStatGraph& page, std::string_view category) {
        std::vector<double> values;
        for (const auto& point : page.graphChart->FindCategory(category)->points) values.push_back(point.value);
        return values;
    }

    // Bound before the constructor's body runs, so the base fixture must already have created the
    // manager. A test that wants other statistics assigns into the object, which keeps this
    // reference good.
    FactoryStatsManager& stats = *gameData->factoryStatsManager;
};

TEST_F(StatGraphPageTest, ItOpensOnTheEfficiencyViewWithItsGaugesAndTables) {
    // The two machines are what the third table's first cell counts further down.
    Machine();
    Machine();
    WindowContentStatGraph& page = Open();
    EXPECT_EQ(page.CurrentGraphType(), Type::FactoryEfficiency);
    EXPECT_TRUE(page.efficiencyContentGO->ActiveSelf());
    EXPECT_FALSE(page.graphContentGO->ActiveSelf());
    EXPECT_EQ(page.graphNameText->GetText(), DurationExtensions::ToDescription(Type::FactoryEfficiency));
    EXPECT_EQ(page.statIndicatorControllers[0]->titleText->GetText(), LangManager::Translate("LBLW0414"));
    EXPECT_EQ(page.statIndicatorControllers[1]->percentText->GetText(), Singleton::Int2PercentStr(0));
    // Collects a table's cell texts in order, so a whole row can be compared at once.
    const auto cells = [&page](int table) {
        std::vector<std::string> texts;
        for (const auto& cell : page.statTableControllers[table]->cellArr) texts.push_back(cell->GetText());
        return texts;
    };
    EXPECT_EQ(page.statTableControllers[0]->titleText->GetText(), LangManager::Translate("LBLW0418"));
    EXPECT_EQ(cells(0), (std::vector<std::string>{"1", "0", Singleton::Double2StrInt(
                                                                  gameData->productStoreDataManager->cellQty, true),
                                                  Singleton::Double2StrInt(
                                                      gameData->productStoreDataManager->CellSize(), true)}));
    EXPECT_EQ(cells(1)[0], "1") << "the manager of a new game";
    EXPECT_EQ(cells(2), (std::vector<std::string>{"2", "0", "0", "0"}));
    EXPECT_TRUE(page.graphTabButtons[static_cast<int>(Type::FactoryEfficiency)]->IsPressed());
}

TEST_F(StatGraphPageTest, TheEfficiencyBarCountsAScoreAboveItsMaximumAsTheMaximum) {
    // The fixture's unlocked products and researches are worth more than the best its level reaches.
    Singleton::Instance().orderItemRepository = std::make_shared<OrderItemRepository>();
    // Guards the test's premise: with a score at or below the maximum, the cap would not be
    // exercised and the expectations below would fail for another reason.
    ASSERT_GT(static_cast<float>(RatingScore::CalcEfficiency()), RatingScore::CalcMaxEfficiency());
    WindowContentStatGraph& page = Open();
    const float tasks = gameData->playerTaskManager->CalcDonePercentForRating();
    const float shown = engine::form::ThemedControls::Progress(*page.efficiencyProgressbar);
    // The score fills at most 0.8 of the bar and the tasks the remaining 0.2. With the score
    // capped and half the tasks done, the bar stands at 0.8 + 0.2 * 0.5 = 0.9.
    EXPECT_FLOAT_EQ(shown, 0.8f + 0.2f * tasks);
    // The static calculation gives the same share on a scale of 0 to 100, so the bar and the
    // figure must not drift apart.
    EXPECT_FLOAT_EQ(WindowContentStatGraph::CalcEfficiencyPercent(true), 100.0f * shown);
    EXPECT_EQ(page.efficiencyPercentText->GetText(),
              Singleton::Int2PercentStr(static_cast<std::int32_t>(std::lround(shown * 100.0f))));
}

TEST_F(StatGraphPageTest, EachButtonDrawsItsViewsThirtyDaysFromTheStatistics) {
    WindowContentStatGraph& page = Open();
    struct Case {
        Type type;
        // Three samples pin down the order of the line: today, list entry 0 (yesterday) and list
        // entry 28, the oldest day drawn.
        double line1Today, line1Day0, line1Day28;
        // No second line when nan.
        double line2Today, line2Day0;
        std::string_view blue, red;
    };
    // The marker is compared with ==, which a NaN would fail even against itself. A negative
    // number serves because no row expects one.
    const double none = -1.0;
    // The profit rows are differences of the fixture's values: roubles give 900 - 100 = 800 today
    // and 1000 - 500 = 500 yesterday, gold gives 7 - 2 = 5 today. Degradation on the oldest day is
    // 0.5 * 28 = 14 and done orders are 2 * 28 = 56.
    const Case cases[] = {
        {Type::IncomeAndCostsRub, 900.0, 1000.0, 1028.0, 100.0, 500.0, "LBLX0198", "LBLX0199"},
        {Type::IncomeAndCostsGold, 7.0, 30.0, 58.0, 2.0, 10.0, "LBLX0198", "LBLX0199"},
        {Type::ProfitRub, 800.0, 500.0, 500.0, none, none, "LBLX0200", ""},
        {Type::ProfitGold, 5.0, 20.0, 48.0, none, none, "LBLX0200", ""},
        {Type::MachineDegradation, 0.0, 0.0, 14.0, none, none, "LBLX0201", ""},
        {Type::DoneOrders, 5.0, 0.0, 56.0, none, none, "LBLX0202", ""},
    };
    // Cut to the date, because the points carry whole days and are compared for equality.
    const engine::DateTime today = Singleton::CurrentDateTime().Date();
    for (const Case& c : cases) {
        SCOPED_TRACE(DurationExtensions::ToDescriptionLabel(c.type));
        ASSERT_TRUE(TapButton(page, c.type));
        EXPECT_EQ(page.CurrentGraphType(), c.type);
        EXPECT_FALSE(page.efficiencyContentGO->ActiveSelf());
        EXPECT_TRUE(page.graphContentGO->ActiveSelf());
        const auto& points = page.graphChart->FindCategory(WindowContentStatGraph::CATEGORY_1)->points;
        // Today and 29 list entries make thirty points. This is an assertion that stops the test,
        // since the samples below index into the points.
        ASSERT_EQ(points.size(), 30u);
        // In date order: the oldest day first, today last.
        EXPECT_EQ(points.back().date, today);
        EXPECT_EQ(points.front().date, today.AddDays(-29));
        EXPECT_EQ(points.back().value, c.line1Today);
        // Point 29 is today, so point 28 is list entry 0 and point 0 is list entry 28: the lists
        // run backwards from yesterday while the chart runs forwards.
        EXPECT_EQ(points[28].value, c.line1Day0) << "yesterday";
        EXPECT_EQ(points.front().value, c.line1Day28);
        const std::vector<double> line2 = Values(page, WindowContentStatGraph::CATEGORY_2);
        if (c.line2Today == none) {
            // Switching from a view with two lines to one with a single line has to empty the
            // second category, or the previous view's red line would stay.
            EXPECT_TRUE(line2.empty());
        } else {
            ASSERT_EQ(line2.size(), 30u);
            EXPECT_EQ(line2.back(), c.line2Today);
            EXPECT_EQ(line2[28], c.line2Day0);
        }
        EXPECT_EQ(page.legendBlueLineText->GetText(), LangManager::Translate(c.blue));
        // The red legend is switched off with its line, not just left without text.
        EXPECT_EQ(page.legendRedLineText->GetGameObject().ActiveSelf(), !c.red.empty());
        if (!c.red.empty()) {
            EXPECT_EQ(page.legendRedLineText->GetText(), LangManager::Translate(c.red));
        }
        EXPECT_EQ(page.graphNameText->GetText(), DurationExtensions::ToDescription(c.type));
        for (int other = 0; other < WindowContentStatGraph::GRAPH_TYPE_COUNT; ++other)
            EXPECT_EQ(page.graphTabButtons[other]->IsPressed(), other == static_cast<int>(c.type)) << other;
        // The visible range starts at the oldest point, so the thirty days fit from the left edge.
        EXPECT_EQ(page.graphChart->HorizontalViewOrigin(), today.AddDays(-29));
        // The zero line has to stay in view, even where the values lie far above it.
        EXPECT_LE(page.graphChart->VerticalViewOrigin(), 0.0);
    }
    // The axis labels are the chart's texts.
    EXPECT_NE(page.graphChart->DateLabels().front()->GetComponent<ChartText>(), nullptr);

    // Closing and reopening goes through the same page object, which is why the reference taken at
    // the start is still used afterwards. The loop's last row, DoneOrders, is the choice expected
    // to survive.
    UIManager::CloseAllWindows(false, WindowType::Shop, false);
    Frames();
    hub->ShowDefaultWindow(static_cast<int>(WindowType::PlayersTarget));
    Frames();
    EXPECT_EQ(page.CurrentGraphType(), Type::DoneOrders) << "the last choice is kept";
    EXPECT_TRUE(page.graphContentGO->ActiveSelf());
}

TEST_F(StatGraphPageTest, ANewGamesHistoryDrawsThirtyZerosAndOneLineForProfit) {
    *gameData->factoryStatsManager = *FactoryStatsManager::Create();
    WindowContentStatGraph& page = Open();
    ASSERT_TRUE(TapButton(page, Type::ProfitRub));
    // Days without history are drawn as zeros rather than left out, so the line keeps its thirty
    // points.
    EXPECT_EQ(Values(page, WindowContentStatGraph::CATEGORY_1), std::vector<double>(30, 0.0));
    EXPECT_TRUE(Values(page, WindowContentStatGraph::CATEGORY_2).empty());
    EXPECT_FALSE(page.legendRedLineText->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace windows::testing
