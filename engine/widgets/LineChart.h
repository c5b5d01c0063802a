#pragma once
// A line chart over days: named categories, each a line in its own colour through points of (date, value), with a
// date axis under the points and a value axis beside them. Points are added and cleared between StartBatch and
// EndBatch, which puts each line in date order and writes the axis labels again; the dates and values in view are
// the caller's (SetHorizontalView, SetVerticalView or FitVerticalView). The labels are Text children placed by
// anchors at their fraction of the axis, so they follow the chart's rectangle; `labelMade` styles each once.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Graphic.h"

namespace engine {

class LineChart final : public Graphic {
public:
    struct Point {
        DateTime date;
        double value = 0.0;
    };
    struct Category {
        std::string name;
        engine::Color lineColor;
        float lineWidth = 3.0f;
        std::vector<Point> points;
    };

    // A category given again keeps its points and takes the new look.
    void AddCategory(std::string name, engine::Color lineColor, float lineWidth = 3.0f);
    const Category* FindCategory(std::string_view name) const;
    const std::vector<Category>& Categories() const { return categories_; }

    void StartBatch() { inBatch_ = true; }
    void EndBatch();
    bool InBatch() const { return inBatch_; }
    // Only inside a batch and for a known category; otherwise false and a log line.
    bool ClearCategory(std::string_view name);
    bool AddPointToCategory(std::string_view name, DateTime date, double value);

    // The dates from `origin` over `span` (at least a day).
    void SetHorizontalView(DateTime origin, TimeSpan span);
    // The values from `origin` over `size` (more than 0).
    void SetVerticalView(double origin, double size);
    // The values of every point and 0, widened to whole steps of one, two or five times a power of ten.
    void FitVerticalView();
    DateTime HorizontalViewOrigin() const { return dateOrigin_; }
    TimeSpan HorizontalViewSize() const { return dateSpan_; }
    double VerticalViewOrigin() const { return valueOrigin_; }
    double VerticalViewSize() const { return valueSize_; }

    // Grid steps along each axis; a label stands at each of their ends.
    std::int32_t dateDivisions = 6;
    std::int32_t valueDivisions = 4;
    engine::Color axisColor{0.35f, 0.35f, 0.35f, 1.0f};
    engine::Color gridColor{0.8f, 0.8f, 0.8f, 1.0f};
    // "dd.MM" and whole numbers in groups of three unless the caller says otherwise.
    std::function<std::string(DateTime)> dateText = &DayMonth;
    std::function<std::string(double)> valueText = &GroupedWhole;
    std::function<void(Text&)> labelMade;

    const std::vector<Handle<Text>>& DateLabels() const { return dateLabels_; }
    const std::vector<Handle<Text>>& ValueLabels() const { return valueLabels_; }
    // Where a point stands in the view, 0..1 from the left and from the bottom (outside for points out of view).
    Vector2 ViewFraction(DateTime date, double value) const;

    static std::string DayMonth(DateTime date);
    static std::string GroupedWhole(double value);

    void Draw(Renderer& renderer, const UiDrawArea& area) override;

private:
    Category* Find(std::string_view name);
    bool Editable(std::string_view what, std::string_view name);
    void WriteLabels();
    Text& Label(std::vector<Handle<Text>>& labels, std::size_t index, std::string_view prefix);

    std::vector<Category> categories_;
    bool inBatch_ = false;
    DateTime dateOrigin_;
    TimeSpan dateSpan_ = TimeSpan::FromDays(1);
    double valueOrigin_ = 0.0;
    double valueSize_ = 1.0;
    std::vector<Handle<Text>> dateLabels_;
    std::vector<Handle<Text>> valueLabels_;
};

}  // namespace engine
