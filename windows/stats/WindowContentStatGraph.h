#pragma once
// The statistics window's page: seven buttons choose one view, six line graphs over the factory's last 30 days
// (today's value at today's date, then each day of the history at its own date) and the efficiency view with its
// gauges and tables. The view is drawn when the page is shown and when a button is pressed; the last choice is
// kept while the page lives.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/EnumDisplayTxt.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/time/DateTime.h"
#include "engine/widgets/LineChart.h"
#include "ui/content/WindowContentController.h"
#include "windows/stats/GraphTabButtonController.h"
#include "windows/stats/StatIndicatorController.h"
#include "windows/stats/StatTableController.h"

class FactoryStatsManager;

class WindowContentStatGraph final : public WindowContentController {
public:
    enum class StatGraphType : std::int32_t {
        IncomeAndCostsRub = 0,
        IncomeAndCostsGold = 1,
        ProfitRub = 2,
        ProfitGold = 3,
        MachineDegradation = 4,
        DoneOrders = 5,
        FactoryEfficiency = 6,
    };
    static constexpr std::int32_t GRAPH_TYPE_COUNT = 7;
    static constexpr std::string_view CATEGORY_1 = "Line1";
    static constexpr std::string_view CATEGORY_2 = "Line2";

    // What one graph view plots: each line starts with today's value, then the history from yesterday back.
    struct Series {
        std::vector<double> line1;
        std::vector<double> line2;
        std::string_view blueLegend;
        std::string_view redLegend;
    };
    static Series SeriesOf(StatGraphType type, const FactoryStatsManager& stats);
    // The date of a line's i-th value: today minus i days.
    static engine::DateTime PointDate(engine::DateTime today, std::size_t index);
    // 0.8 x the efficiency score over its maximum (at most 1, 0 without a maximum) + 0.2 x the share of tasks done;
    // a fraction, or times 100 with `percent`.
    static float CalcEfficiencyPercent(bool percent);

    engine::Handle<engine::LineChart> graphChart;
    engine::Handle<engine::Text> graphNameText;
    engine::Handle<engine::Text> legendBlueLineText;
    engine::Handle<engine::Text> legendRedLineText;
    engine::Handle<engine::GameObject> graphContentGO;
    engine::Handle<engine::GameObject> efficiencyContentGO;
    std::array<engine::Handle<StatIndicatorController>, 4> statIndicatorControllers;
    std::array<engine::Handle<StatTableController>, 4> statTableControllers;
    engine::Handle<engine::RectTransform> efficiencyInfoButton;
    // The overall efficiency: the leaderboards' efficiency score over the best reachable, and the tasks done.
    engine::Handle<engine::GameObject> efficiencyProgressbar;
    engine::Handle<engine::Text> efficiencyPercentText;
    // In the order of StatGraphType.
    std::array<engine::Handle<GraphTabButtonController>, GRAPH_TYPE_COUNT> graphTabButtons;

    void Init(::WindowController* window, ::WindowTabContent* tabContent) override;
    void InitGraph();
    // The buttons' action: the view of that type, its button pressed and the others released.
    void SelectGraphType(StatGraphType type);
    StatGraphType CurrentGraphType() const { return currentGraphType; }
    // The info button's bubble.
    void ShowEfficiencyInfo();

private:
    void InitLineGraph();
    void InitFactoryEfficiencyTab();

    StatGraphType currentGraphType = StatGraphType::FactoryEfficiency;
    std::string redLineDescriptionStr;
    std::string blueLineDescriptionStr;
};

inline constexpr std::array<EnumEntry<WindowContentStatGraph::StatGraphType>, WindowContentStatGraph::GRAPH_TYPE_COUNT>
    StatGraphTypeEntries{{
        {WindowContentStatGraph::StatGraphType::IncomeAndCostsRub, "IncomeAndCostsRub",
         EnumDisplayTxt("STAT_GRAPH_INCOME_COSTS_RUB")},
        {WindowContentStatGraph::StatGraphType::IncomeAndCostsGold, "IncomeAndCostsGold",
         EnumDisplayTxt("STAT_GRAPH_INCOME_COSTS_GOLD")},
        {WindowContentStatGraph::StatGraphType::ProfitRub, "ProfitRub", EnumDisplayTxt("STAT_GRAPH_PROFIT_RUB")},
        {WindowContentStatGraph::StatGraphType::ProfitGold, "ProfitGold", EnumDisplayTxt("STAT_GRAPH_PROFIT_GOLD")},
        {WindowContentStatGraph::StatGraphType::MachineDegradation, "MachineDegradation",
         EnumDisplayTxt("STAT_GRAPH_MACHINE_DEGRADATION")},
        {WindowContentStatGraph::StatGraphType::DoneOrders, "DoneOrders", EnumDisplayTxt("STAT_GRAPH_DONE_ORDERS")},
        {WindowContentStatGraph::StatGraphType::FactoryEfficiency, "FactoryEfficiency",
         EnumDisplayTxt("STAT_GRAPH_FACTORY_EFFICIENCY")},
    }};
constexpr const auto& EnumEntries(WindowContentStatGraph::StatGraphType) { return StatGraphTypeEntries; }
