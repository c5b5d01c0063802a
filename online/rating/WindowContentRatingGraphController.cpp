/*
 * Shows one leaderboard position as a header text and a line chart of its history. Init fills the
 * header first and the chart second, and logs an exception from either instead of passing it on.
 * The chart gets negated positions, so a better, lower number is drawn higher.
 */
#include "online/rating/WindowContentRatingGraphController.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "online/rating/RatingStatsManager.h"

// The dates only space the points one day apart; they are not the days of the updates.
engine::DateTime WindowContentRatingGraphController::PointDate(std::size_t index) {
    return engine::DateTime(2000, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc) +
           engine::TimeSpan::FromDays(static_cast<double>(index));
}

void WindowContentRatingGraphController::Init(std::int32_t position, const std::vector<std::int32_t>& history,
                                              std::int32_t currentPosition) {
    try {
        InitGraphHeaderText(position);
        InitGraph(history, currentPosition);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentRatingGraphController.Init() | {0}", error.what()));
    }
}

void WindowContentRatingGraphController::InitGraphHeaderText(std::int32_t position) {
    engine::Text* header = graphHeaderText.Get();
    if (!header) return;
    // 0 means not ranked and leaves the number blank.
    const std::string shown = position == 0 ? std::string() : Singleton::Int2Str(position, true);
    header->SetText(fmt::format("{0}: <color=#454545ff>{1}</color>", LangManager::Translate(graphHeaderLabelStr), shown));
}

void WindowContentRatingGraphController::InitGraph(const std::vector<std::int32_t>& history,
                                                   std::int32_t currentPosition) {
    engine::LineChart* chart = graphChart.Get();
    if (!chart) return;
    // Starting from the current position keeps it within the vertical range even if the history
    // lacks it.
    minPos = maxPos = currentPosition;
    chart->StartBatch();
    chart->ClearCategory(CATEGORY_1);
    chart->ClearCategory(CATEGORY_2);
    const std::string_view category =
        RatingStatsManager::IsLastValueOfArrayMoreOrEqual(history) ? CATEGORY_1 : CATEGORY_2;
    std::size_t drawn = 0;
    // The history is newest first, so it is read backwards to put the oldest point first. drawn
    // counts only real entries, so skipped ones leave no gap.
    for (auto entry = history.rbegin(); entry != history.rend(); ++entry) {
        if (*entry == RatingStatsManager::POS_ARRAY_DEFAULT_VALUE) continue;
        chart->AddPointToCategory(category, PointDate(drawn++), -static_cast<double>(*entry));
        minPos = std::min(minPos, *entry);
        maxPos = std::max(maxPos, *entry);
    }
    // At least one day wide, so that one point or none does not give a view of zero width.
    chart->SetHorizontalView(PointDate(0), engine::TimeSpan::FromDays(static_cast<double>(std::max<std::size_t>(drawn, 2) - 1)));
    // Positions 3 to 7 start at -7 with size 4 plus the offset; a lone position 5 starts at -5
    // with size 6.
    const double size = minPos == maxPos ? static_cast<double>(minPos) + 1.0
                                         : static_cast<double>(maxPos - minPos) + HIDE_LINE_AXIS_OFFSET;
    chart->SetVerticalView(-static_cast<double>(maxPos), size);
    chart->EndBatch();
}
