/*
 * Keeps named lines of dated values and draws them over a grid inside the graphic's rectangle,
 * with text labels as child objects. Points go in between StartBatch and EndBatch; EndBatch sorts
 * them, which Draw relies on because it joins neighbours in stored order. The view, an origin and
 * a size for each axis, is shared: ViewFraction maps points into it and WriteLabels names its
 * divisions, so the view setters write the labels again. FitVerticalView reads the stored points,
 * so it has to run after they are added.
 */
#include "engine/widgets/LineChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <limits>
#include <utility>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float LabelGap = 6.0f;
constexpr Vector2 DateLabelSize{96.0f, 28.0f};
constexpr Vector2 ValueLabelSize{132.0f, 28.0f};

// One, two or five times a power of ten, at least `raw`.
double NiceStep(double raw) {
    // The negated comparison also catches NaN; a range with no spread gets a step of 1.
    if (!(raw > 0.0) || !std::isfinite(raw)) return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // For a raw step of 23 the power is 10, so 10 and 20 are too small and 50 is returned; 70
    // needs the factor 10 and gives 100. The tiny slack stops rounding error from pushing an exact
    // step up to the next one.
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= raw * (1.0 - 1e-12)) return factor * power;
    return 10.0 * power;
}

}  // namespace

void LineChart::AddCategory(std::string name, engine::Color lineColor, float lineWidth) {
    if (Category* known = Find(name)) {
        known->lineColor = lineColor;
        known->lineWidth = lineWidth;
        return;
    }
    // Growing the vector may move the stored categories, so a pointer from FindCategory must not
    // be kept across a new name.
    categories_.push_back({std::move(name), lineColor, lineWidth, {}});
}

const LineChart::Category* LineChart::FindCategory(std::string_view name) const {
    const auto found = std::ranges::find(categories_, name, &Category::name);
    return found == categories_.end() ? nullptr : &*found;
}

LineChart::Category* LineChart::Find(std::string_view name) {
    return const_cast<Category*>(std::as_const(*this).FindCategory(name));
}

// Once this returns true, Find cannot return null for the same name, and the callers dereference
// its result unchecked. The batch is checked first, so a call logs at most one warning.
bool LineChart::Editable(std::string_view what, std::string_view name) {
    if (!inBatch_) {
        Log::Warning("LineChart." + std::string(what) + "(" + std::string(name) + "): outside a batch; ignored");
        return false;
    }
    if (!Find(name)) {
        Log::Warning("LineChart." + std::string(what) + "(" + std::string(name) + "): no such category; ignored");
        return false;
    }
    return true;
}

bool LineChart::ClearCategory(std::string_view name) {
    if (!Editable("ClearCategory", name)) return false;
    Find(name)->points.clear();
    return true;
}

bool LineChart::AddPointToCategory(std::string_view name, DateTime date, double value) {
    if (!Editable("AddPointToCategory", name)) return false;
    Find(name)->points.push_back({date, value});
    return true;
}

void LineChart::EndBatch() {
    inBatch_ = false;
    // A stable sort keeps points of the same date in the order they were added.
    for (Category& category : categories_) std::ranges::stable_sort(category.points, {}, &Point::date);
    WriteLabels();
}

void LineChart::SetHorizontalView(DateTime origin, TimeSpan span) {
    dateOrigin_ = origin;
    // Zero, negative and short spans become one day, which also keeps ViewFraction from dividing
    // by zero.
    dateSpan_ = span.Ticks() >= TimeSpan::TicksPerDay ? span : TimeSpan(TimeSpan::TicksPerDay);
    WriteLabels();
}

void LineChart::SetVerticalView(double origin, double size) {
    valueOrigin_ = std::isfinite(origin) ? origin : 0.0;
    // NaN fails the comparison, so zero, negative and non-finite sizes all become 1.
    valueSize_ = size > 0.0 && std::isfinite(size) ? size : 1.0;
    WriteLabels();
}

// Both ends start at 0, so zero stays in view. With values -30 and 87 and four divisions, 117 / 4
// = 29.25 gives a step of 50, an origin of -50 and a top of 150, the larger of 100 and -50 + 200.
// With no points the step is 1 and the view runs from 0 to 4.
void LineChart::FitVerticalView() {
    double low = 0.0;
    double high = 0.0;
    for (const Category& category : categories_)
        for (const Point& point : category.points)
            if (std::isfinite(point.value)) {
                low = std::min(low, point.value);
                high = std::max(high, point.value);
            }
    const std::int32_t steps = std::max(valueDivisions, 1);
    const double step = NiceStep((high - low) / steps);
    const double origin = std::floor(low / step) * step;
    const double top = std::max(std::ceil(high / step) * step, origin + step * steps);
    SetVerticalView(origin, top - origin);
}

Vector2 LineChart::ViewFraction(DateTime date, double value) const {
    const double x = static_cast<double>((date - dateOrigin_).Ticks()) / static_cast<double>(dateSpan_.Ticks());
    const double y = (value - valueOrigin_) / valueSize_;
    return {static_cast<float>(x), static_cast<float>(y)};
}

std::string LineChart::DayMonth(DateTime date) {
    char text[8];
    // The remainders keep each number short enough for the buffer; 7 March gives 07.03.
    std::snprintf(text, sizeof text, "%02d.%02d", date.Day() % 100, date.Month() % 100);
    return text;
}

std::string LineChart::GroupedWhole(double value) {
    if (!std::isfinite(value)) return "0";
    const double rounded = std::round(value);
    // Clamping to half the range keeps the cast and the negation below from overflowing on huge
    // values.
    const auto whole = static_cast<long long>(
        std::clamp(rounded, static_cast<double>(std::numeric_limits<long long>::min() / 2),
                   static_cast<double>(std::numeric_limits<long long>::max() / 2)));
    const std::string digits = std::to_string(whole < 0 ? -whole : whole);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes in where the count of digits left is a multiple of three: 1234567 becomes 1
        // 234 567.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ' ';
        grouped += digits[i];
    }
    return whole < 0 ? "-" + grouped : grouped;
}

// Returns the live label at this index or makes one; a label that has been destroyed is replaced
// in its old slot. The colour is set before labelMade runs, so the callback can override it.
Text& LineChart::Label(std::vector<Handle<Text>>& labels, std::size_t index, std::string_view prefix) {
    if (index < labels.size())
        if (Text* live = labels[index].Get()) return *live;
    RectTransform& rect = RectTransform::Create(std::string(prefix) + std::to_string(index), &GetGameObject());
    Text& text = rect.GetGameObject().AddComponent<Text>();
    text.SetRaycastTarget(false);
    text.SetColor(axisColor);
    if (labelMade) labelMade(text);
    if (index >= labels.size()) labels.resize(index + 1);
    labels[index] = Handle<Text>(&text);
    return text;
}

// Writes one label more than there are divisions, to cover both ends. It runs from EndBatch and
// the view setters, so a change to the divisions or text functions reaches the labels at the next
// of those calls.
void LineChart::WriteLabels() {
    const std::int32_t dates = std::max(dateDivisions, 1);
    for (std::int32_t i = 0; i <= dates; ++i) {
        Text& label = Label(dateLabels_, static_cast<std::size_t>(i), "DateLabel");
        const float fraction = static_cast<float>(i) / static_cast<float>(dates);
        RectTransform& rect = label.GetRectTransform();
        rect.SetAnchors({fraction, 0.0f}, {fraction, 0.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeDelta(DateLabelSize);
        rect.SetAnchoredPosition({0.0f, -LabelGap});
        label.SetAlignment(TextAnchor::UpperCenter);
        const auto ticks = static_cast<std::int64_t>(std::llround(static_cast<double>(dateSpan_.Ticks()) * fraction));
        label.SetText(dateText ? dateText(dateOrigin_ + TimeSpan(ticks)) : std::string());
    }
    const std::int32_t values = std::max(valueDivisions, 1);
    for (std::int32_t i = 0; i <= values; ++i) {
        Text& label = Label(valueLabels_, static_cast<std::size_t>(i), "ValueLabel");
        const float fraction = static_cast<float>(i) / static_cast<float>(values);
        RectTransform& rect = label.GetRectTransform();
        rect.SetAnchors({0.0f, fraction}, {0.0f, fraction});
        rect.SetPivot({1.0f, 0.5f});
        rect.SetSizeDelta(ValueLabelSize);
        rect.SetAnchoredPosition({-LabelGap, 0.0f});
        label.SetAlignment(TextAnchor::MiddleRight);
        label.SetText(valueText ? valueText(valueOrigin_ + valueSize_ * fraction) : std::string());
    }
}

void LineChart::Draw(Renderer& renderer, const UiDrawArea& area) {
    const Rect box = area.screenRect;
    if (box.width <= 0.0f || box.height <= 0.0f) return;
    // Fractions count up from the bottom while screen y grows downwards: in a box at y 100 with
    // height 200, a fraction of 0.25 lands at 250.
    const auto at = [&box](Vector2 fraction) {
        return Vector2{box.x + fraction.x * box.width, box.YMax() - fraction.y * box.height};
    };
    const float thin = std::max(1.0f, area.scale.y);
    const std::int32_t dates = std::max(dateDivisions, 1);
    const std::int32_t values = std::max(valueDivisions, 1);
    // Starts at 1 because the line at 0 is the axis, drawn after the grid.
    for (std::int32_t i = 1; i <= values; ++i) {
        const float y = static_cast<float>(i) / static_cast<float>(values);
        renderer.DrawLine(at({0.0f, y}), at({1.0f, y}), gridColor, thin);
    }
    for (std::int32_t i = 1; i <= dates; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(dates);
        renderer.DrawLine(at({x, 0.0f}), at({x, 1.0f}), gridColor, thin);
    }
    renderer.DrawLine(at({0.0f, 0.0f}), at({1.0f, 0.0f}), axisColor, thin * 2.0f);
    renderer.DrawLine(at({0.0f, 0.0f}), at({0.0f, 1.0f}), axisColor, thin * 2.0f);
    // Lines past the view are cut at the chart's edges.
    renderer.PushClip(area.clip ? area.clip->Intersect(box) : box);
    for (const Category& category : categories_) {
        const float width = std::max(1.0f, category.lineWidth * area.scale.y);
        for (std::size_t i = 1; i < category.points.size(); ++i) {
            const Point& from = category.points[i - 1];
            const Point& to = category.points[i];
            // A non-finite value leaves a gap on both sides of its point instead of a line to
            // nowhere.
            if (!std::isfinite(from.value) || !std::isfinite(to.value)) continue;
            renderer.DrawLine(at(ViewFraction(from.date, from.value)), at(ViewFraction(to.date, to.value)),
                              category.lineColor, width);
        }
    }
    // Pairs with the PushClip above; a return added between them would leave the clip on for later
    // draws.
    renderer.PopClip();
}

}  // namespace engine
