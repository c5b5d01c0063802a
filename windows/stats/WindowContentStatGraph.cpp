/*
 * Fills the statistics page for the view held in currentGraphType. Init and SelectGraphType both
 * end in InitGraph, which switches between two contents, fills the chosen one and then updates the
 * title and the tab buttons. Line views turn the totals and histories of FactoryStatsManager into
 * one or two series indexed by days back from today. The efficiency view starts the gauges, which
 * then poll their own values, and fills its tables and bar once per call.
 */
#include "windows/stats/WindowContentStatGraph.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderActiveState.h"
#include "engine/form/ThemedControls.h"
#include "economy/OrderDescription.h"
#include "factory/FactoryStatsManager.h"
#include "factory/MachineDescription.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "factory/ProductStoreDataManager.h"
#include "factory/ResearchDataManager.h"
#include "factory/WorkshopState.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplDataManager.h"
#include "online/rating/RatingScore.h"
#include "ui/InfoCloudDialog.h"
#include "story/tasks/PlayerTaskManager.h"

namespace {

using Type = WindowContentStatGraph::StatGraphType;

// These are keys for LangManager::Translate, not visible texts.
constexpr std::string_view INCOME_LABEL = "LBLX0198";
constexpr std::string_view COSTS_LABEL = "LBLX0199";
constexpr std::string_view PROFIT_LABEL = "LBLX0200";
constexpr std::string_view WEAR_LABEL = "LBLX0201";
constexpr std::string_view CYCLES_LABEL = "LBLX0202";
constexpr std::string_view INFO_TITLE_LABEL = "LBLW0434";
constexpr std::string_view INFO_TEXT_LABEL = "LBLW0435";
constexpr int INFO_TEXT_SIZE = 30;
constexpr engine::Vector2 INFO_POSITION{500.0f, -50.0f};

// Puts today's running figure before the history: 5 with {3, 4} gives {5, 3, 4}. PointDate reads
// the index as days back, so the history must be ordered newest first.
std::vector<double> TodayThen(double today, const std::vector<double>& history) {
    std::vector<double> line{today};
    line.insert(line.end(), history.begin(), history.end());
    return line;
}

std::string Count(std::int64_t value) { return Singleton::Double2StrInt(static_cast<double>(value), true); }

}  // namespace

// Income and costs fill both lines and both legends. The other line views leave line2 and the red
// legend empty, and InitLineGraph hides the red legend on that sign. The efficiency view, like a
// value outside the enum, gets an empty series.
WindowContentStatGraph::Series WindowContentStatGraph::SeriesOf(StatGraphType type, const FactoryStatsManager& stats) {
    switch (type) {
        case Type::IncomeAndCostsRub:
            return {TodayThen(stats.profitRub, stats.profitRubList), TodayThen(stats.spendRub, stats.spendRubList),
                    INCOME_LABEL, COSTS_LABEL};
        case Type::IncomeAndCostsGold:
            return {TodayThen(stats.profitGold, stats.profitGoldList), TodayThen(stats.spendGold, stats.spendGoldList),
                    INCOME_LABEL, COSTS_LABEL};
        case Type::ProfitRub:
            // Today's profit is taken from the running totals, so 200 earned and 350 spent gives
            // -150; a point can lie below zero.
            return {TodayThen(stats.profitRub - stats.spendRub, stats.profitRubListPure()), {}, PROFIT_LABEL, {}};
        case Type::ProfitGold:
            return {TodayThen(stats.profitGold - stats.spendGold, stats.profitGoldListPure()), {}, PROFIT_LABEL, {}};
        case Type::MachineDegradation:
            return {TodayThen(FactoryStatsManager::MachineDegradationAll(), stats.machineDegradationList), {},
                    WEAR_LABEL, {}};
        case Type::DoneOrders:
            // The range constructor converts each stored count to double, the element type
            // TodayThen takes.
            return {TodayThen(stats.doneOrders,
                              std::vector<double>(stats.doneOrdersList.begin(), stats.doneOrdersList.end())),
                    {}, CYCLES_LABEL, {}};
        case Type::FactoryEfficiency:
            break;
    }
    return {};
}

// Gives midnight of the day that lies index days back: 0 is today, 3 is three days ago. The index
// is cast before the minus, as negating the unsigned value would wrap to a huge number.
engine::DateTime WindowContentStatGraph::PointDate(engine::DateTime today, std::size_t index) {
    return today.Date().AddDays(-static_cast<double>(index));
}

void WindowContentStatGraph::Init(::WindowController* window, ::WindowTabContent* tabContent) {
    WindowContentController::Init(window, tabContent);
    InitGraph();
}

// Choosing the view already shown is not skipped, so it is refilled with current figures.
void WindowContentStatGraph::SelectGraphType(StatGraphType type) {
    currentGraphType = type;
    InitGraph();
}

// Every handle is checked on its own, so a part that is gone is passed over while the others are
// still updated.
void WindowContentStatGraph::InitGraph() {
    try {
        const bool efficiency = currentGraphType == Type::FactoryEfficiency;
        if (engine::GameObject* group = efficiencyContentGO.Get()) group->SetActive(efficiency);
        if (engine::GameObject* group = graphContentGO.Get()) group->SetActive(!efficiency);
        if (efficiency)
            InitFactoryEfficiencyTab();
        else
            InitLineGraph();
        if (engine::Text* name = graphNameText.Get())
            name->SetText(DurationExtensions::ToDescription(currentGraphType));
        // The pressed look follows the view shown, also when the page opens on the last choice.
        for (std::size_t i = 0; i < graphTabButtons.size(); ++i)
            if (GraphTabButtonController* button = graphTabButtons[i].Get())
                button->SetIsPressed(static_cast<std::int32_t>(i) == static_cast<std::int32_t>(currentGraphType));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentStatGraph.InitGraph() | {0}", error.what()));
    }
}

void WindowContentStatGraph::InitLineGraph() {
    const FactoryStatsManager* stats = FactoryStatsManager::Instance();
    engine::LineChart* chart = graphChart.Get();
    if (!stats || !chart) return;
    // This local must outlive the loop below, which holds pointers to its two lines.
    const Series series = SeriesOf(currentGraphType, *stats);
    const engine::DateTime today = Singleton::CurrentDateTime().Date();
    chart->StartBatch();
    for (const auto& [category, values] :
         {std::pair{CATEGORY_1, &series.line1}, std::pair{CATEGORY_2, &series.line2}}) {
        // Both categories are cleared, even when the second line is empty; otherwise the costs
        // line would stay on the chart after a switch to a profit view. In the loop, i + 1 <
        // size() also handles an empty line, where size() - 1 would wrap.
        chart->ClearCategory(category);
        // The history's last day is not drawn: 30 points in all.
        for (std::size_t i = 0; i + 1 < values->size(); ++i)
            chart->AddPointToCategory(category, PointDate(today, i), (*values)[i]);
    }
    chart->EndBatch();
    // The view starts LOG_LEN - 1 days back and is just as many days wide, so its right edge is
    // today. A length of 30 would mean 29 days back and 29 days wide.
    chart->SetHorizontalView(PointDate(today, FactoryStatsManager::LOG_LEN - 1),
                             engine::TimeSpan::FromDays(FactoryStatsManager::LOG_LEN - 1));
    // Fitting comes after the points are in, since the vertical range depends on them.
    chart->FitVerticalView();
    blueLineDescriptionStr = series.blueLegend.empty() ? std::string() : LangManager::Translate(series.blueLegend);
    redLineDescriptionStr = series.redLegend.empty() ? std::string() : LangManager::Translate(series.redLegend);
    if (engine::Text* legend = legendBlueLineText.Get()) legend->SetText(blueLineDescriptionStr);
    // The legend's active state is set on every pass, so one hidden by a single-line view comes
    // back with the next two-line view.
    if (engine::Text* legend = legendRedLineText.Get()) {
        legend->SetText(redLineDescriptionStr);
        legend->GetGameObject().SetActive(!redLineDescriptionStr.empty());
    }
}

void WindowContentStatGraph::InitFactoryEfficiencyTab() {
    // Pairs a title key with a value function, in the order of the page's gauges. The functions
    // are handed over uncalled; each gauge calls its own in Init and again on its timer.
    const std::array<std::pair<std::string_view, StatIndicatorController::GetValue>, 4> gauges{{
        {"LBLW0414", &ResearchDataManager::CalcProductImprovementAvg},
        {"LBLW0415", &MachineManager::CalcMachineImprovementAvgPerformance},
        {"LBLW0416", &MachineManager::CalcMachineImprovementAvgReliability},
        {"LBLW0417", &MachineManager::CalcMachineImprovementAvgDurability},
    }};
    for (std::size_t i = 0; i < gauges.size(); ++i)
        if (StatIndicatorController* gauge = statIndicatorControllers[i].Get())
            gauge->Init(LangManager::Translate(gauges[i].first), gauges[i].second);

    const GameDataManager* gameData = GameDataManager::Instance();
    // Without game data the tables and the bar keep what they show, while the gauges above have
    // already been started.
    if (!gameData) return;
    std::int64_t workshops = 0, premiumWorkshops = 0, machines = 0, premiumMachines = 0;
    for (const auto& workshop : gameData->workshopList) {
        if (!workshop) continue;
        // The condition picks which counter the increment applies to, so a workshop counts either
        // as premium or as ordinary. Three workshops with one premium give 2 and 1, not 3 and 1.
        ++(workshop->IsPremium() ? premiumWorkshops : workshops);
        for (const auto& machine : workshop->machinesInsideList) {
            if (!machine) continue;
            const auto model = machine->MachineDescription();
            // A machine without a description counts as ordinary: the null test comes first and
            // stops the flag from being read. Orders below follow the same rule.
            ++(model && model->isSpecOffer ? premiumMachines : machines);
        }
    }
    std::int64_t orders = 0, specOfferOrders = 0;
    for (const auto& order : gameData->orderActiveList) {
        if (!order) continue;
        const auto product = order->OrderDescription();
        ++(product && product->isSpecOffer ? specOfferOrders : orders);
    }
    // The store may be absent; its two cells then show a count of 0.
    const ProductStoreDataManager* store = gameData->productStoreDataManager.get();
    if (StatTableController* table = statTableControllers[0].Get())
        table->Init(LangManager::Translate("LBLW0418"),
                    {Count(workshops), Count(premiumWorkshops), Count(store ? store->cellQty : 0),
                     Count(store ? store->CellSize() : 0)});
    // The level average is rounded as it is, without the factor of 100 applied to the efficiency
    // below, so it has to arrive on a scale of 0 to 100.
    if (StatTableController* table = statTableControllers[1].Get())
        table->Init(LangManager::Translate("LBLX0049"),
                    {Count(HeadEmplDataManager::Count()),
                     Singleton::Int2PercentStr(
                         static_cast<std::int32_t>(std::lround(HeadEmplDataManager::CalcLvlPercentAvg()))),
                     Count(HRManager::CalcAllEmpl(true, ManType::Worker)),
                     Count(HRManager::CalcAllEmpl(true, ManType::Engineer))});
    if (StatTableController* table = statTableControllers[2].Get())
        table->Init(LangManager::Translate("LBLW0042"),
                    {Count(machines), Count(premiumMachines), Count(orders), Count(specOfferOrders)});
    if (StatTableController* table = statTableControllers[3].Get()) {
        const PlayerTaskManager* tasks = gameData->playerTaskManager.get();
        table->Init(LangManager::Translate("LBLW0429"),
                    {Count(tasks ? tasks->dayDoneCnt : 0), Count(tasks ? tasks->weekDoneCnt : 0),
                     Count(tasks ? tasks->monthDoneCnt : 0), Count(tasks ? tasks->gameTimeDoneCnt : 0)});
    }
    // Asked for as a share: 0.634 goes to the bar unchanged, and the text scales and rounds it to
    // 63.
    const float efficiency = CalcEfficiencyPercent(false);
    if (engine::GameObject* bar = efficiencyProgressbar.Get()) engine::form::ThemedControls::SetProgress(*bar, efficiency);
    if (engine::Text* text = efficiencyPercentText.Get())
        text->SetText(Singleton::Int2PercentStr(static_cast<std::int32_t>(std::lround(efficiency * 100.0f))));
}

// Weighs efficiency against its maximum with 0.8 and completed tasks with 0.2. An efficiency of 60
// out of 80 is 0.75; with a task share of 0.5 the result is 0.6 + 0.1 = 0.7, or 70 when percent is
// true.
float WindowContentStatGraph::CalcEfficiencyPercent(bool percent) {
    const float efficiency = static_cast<float>(RatingScore::CalcEfficiency());
    const float maximum = RatingScore::CalcMaxEfficiency();
    // A maximum of zero or less gives 0 instead of a division, and an efficiency above the maximum
    // counts as 1.
    const float share = maximum > 0.0f ? std::min(efficiency / maximum, 1.0f) : 0.0f;
    const GameDataManager* gameData = GameDataManager::Instance();
    PlayerTaskManager* tasks = gameData ? gameData->playerTaskManager.get() : nullptr;
    // Without a task manager the second term is 0, so the result cannot exceed 0.8.
    const float result = 0.8f * share + 0.2f * (tasks ? tasks->CalcDonePercentForRating() : 0.0f);
    return percent ? result * 100.0f : result;
}

void WindowContentStatGraph::ShowEfficiencyInfo() {
    try {
        InfoCloudDialog* bubble = InfoCloudDialog::Instance();
        engine::RectTransform* info = efficiencyInfoButton.Get();
        // Both are needed: the bubble to show the text and the button for its pointer. If either
        // is absent, nothing opens.
        if (!bubble || !info) return;
        bubble->ShowDialog(LangManager::Translate(INFO_TITLE_LABEL), LangManager::Translate(INFO_TEXT_LABEL),
                           INFO_POSITION, INFO_TEXT_SIZE, {}, 1.0f, true, 1.0f, true, false);
        // Called after ShowDialog, so the pointer is placed for the bubble just shown.
        bubble->PlacePointerOn(*info);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentStatGraph.ShowEfficiencyInfo() | {0}", error.what()));
    }
}
