#pragma once
// One graph of the rating statistics tab: a header with the current position and the position history on a line
// chart, oldest left, better positions higher. The line is drawn in the first style when the newest position is no
// worse than the one before, else in the second; the vertical view spans the positions drawn.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/time/DateTime.h"
#include "engine/widgets/LineChart.h"

class WindowContentRatingGraphController final : public engine::Behaviour {
public:
    static constexpr float HIDE_LINE_AXIS_OFFSET = 0.4f;
    static constexpr std::string_view CATEGORY_1 = "Line1";
    static constexpr std::string_view CATEGORY_2 = "Line2";
    // The chart places points by date: the k-th drawn point stands k days after this.
    static engine::DateTime PointDate(std::size_t index);

    engine::Handle<engine::Text> graphHeaderText;
    std::string graphHeaderLabelStr;
    engine::Handle<engine::LineChart> graphChart;
    std::int32_t minPos = std::numeric_limits<std::int32_t>::max();
    std::int32_t maxPos = std::numeric_limits<std::int32_t>::min();

    // history is newest first, -1 where there is no position.
    void Init(std::int32_t position, const std::vector<std::int32_t>& history, std::int32_t currentPosition);
    // "<title>: <position>", the position grouped and left empty at 0.
    void InitGraphHeaderText(std::int32_t position);
    void InitGraph(const std::vector<std::int32_t>& history, std::int32_t currentPosition);
};
