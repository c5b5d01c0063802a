/*
 * Lays out the statistics page as a tree of form parts and registers a prefab builder that turns
 * it into objects wired to a WindowContentStatGraph. Describe gives parts string ids and the
 * builder finds them by the same ids, so both sides must change together. Build hands the hub the
 * template registered under the page's name, so Register has to come first. Click listeners hold
 * handles and check them on each click.
 */
#include "windows/stats/StatsWindows.h"

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "engine/form/Form.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/SpriteName.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/LineChart.h"
#include "ui/widgets/ChartText.h"
#include "windows/UIManager.h"
#include "windows/stats/WindowContentStatGraph.h"
#include "windows/tiles/TileViews.h"

namespace StatsWindows {
namespace {

namespace form = engine::form;
using Type = WindowContentStatGraph::StatGraphType;

// The factory's efficiency against the best reachable at its level, as the leaderboards score it.
constexpr std::string_view EFFICIENCY_BAR_LABEL = "LBLX0184";
constexpr float ButtonColumnWidth = 300.0f;
constexpr float LineHeight = 40.0f;
constexpr float GaugeWidth = 300.0f;
constexpr float DialSize = 120.0f;
constexpr float CellWidth = 150.0f;
constexpr float TableRowHeight = 48.0f;
constexpr float SmallButton = 48.0f;
// Room for the value labels left of the chart and the date labels under it.
constexpr float ChartLeftRoom = 150.0f;
constexpr float ChartBottomRoom = 44.0f;
constexpr float ChartTopRoom = 16.0f;
constexpr float ChartRightRoom = 56.0f;
constexpr int ChartLabelSize = 18;

// Joins a prefix and an index, so "gaugeDial" and 2 give "gaugeDial2". Layout and wiring both form
// their numbered ids here, which keeps them equal.
std::string Id(std::string_view prefix, std::size_t index) { return std::string(prefix) + std::to_string(index); }

// Stacks title, dial and percentage. The dial's box is 120 by 60, twice as wide as high, for a
// needle that sweeps half a circle. The picture gets no sprite here; the builder in Register sets
// one and adds the needle.
form::Part Gauge(std::size_t index) {
    return form::Column({form::Label("").Id(Id("gaugeTitle", index)).Text({"body", "text", true, 14})
                             .Align(engine::TextAnchor::MiddleCenter).Size(GaugeWidth, LineHeight * 1.5f),
                         form::Picture({}, 1.0f).Id(Id("gaugeDial", index)).Size(DialSize, DialSize / 2),
                         form::Label("").Id(Id("gaugePercent", index)).Text({"title", "text", true})
                             .Align(engine::TextAnchor::MiddleCenter).Size(GaugeWidth, LineHeight)})
        .Align(engine::TextAnchor::UpperCenter);
}

// Builds one row: a title filling the width beside four fixed cells, which take 4 * 150 = 600.
// Cell ids run on across the tables, so cell 1 of table 2 is "tableCell9"; the lookup in Register
// uses the same index * 4 + cell.
form::Part Table(std::size_t index) {
    std::vector<form::Part> row{form::Label("").Id(Id("tableTitle", index)).Text({"body", "text", true, 14})
                                    .FillWidth().Height(TableRowHeight)};
    for (std::size_t cell = 0; cell < 4; ++cell)
        row.push_back(form::Label("").Id(Id("tableCell", index * 4 + cell)).Text({"body", "text", false})
                          .Align(engine::TextAnchor::MiddleCenter).Size(CellWidth, TableRowHeight));
    return form::Row(std::move(row)).Align(engine::TextAnchor::MiddleLeft).FillWidth();
}

// Describes the page as a row: a fixed column of buttons, then a column with the view's title and
// both contents. Each content asks to fill the space, which works because InitGraph leaves just
// one of them active. Labels created empty get their text from the page or its controllers, while
// the efficiency bar's caption is translated here, as the page is built.
form::Part Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    std::vector<form::Part> buttons;
    // The number in a button's id is the graph type's value, which BindButton casts back to the
    // type. The enum's values therefore have to run from 0 without gaps.
    for (std::int32_t type = 0; type < WindowContentStatGraph::GRAPH_TYPE_COUNT; ++type)
        buttons.push_back(form::Button(DurationExtensions::ToDescription(static_cast<Type>(type)), "buttonBlue")
                              .Id(Id("graphButton", static_cast<std::size_t>(type)))
                              .Size(ButtonColumnWidth, buttonHeight));
    std::vector<form::Part> gauges;
    // The builder looks up a title, dial and percentage for every entry of
    // statIndicatorControllers, so the number of gauges made here must cover that array.
    for (std::size_t i = 0; i < 4; ++i) gauges.push_back(Gauge(i));
    return form::Row(
               {form::Column(std::move(buttons)).Gap(gap).Width(ButtonColumnWidth),
                form::Column(
                    {form::Label("").Id("graphName").Text({"title", "text", true}).FillWidth().Height(LineHeight),
                     form::Column({form::Row({form::Label("").Id("legendBlue").Text({"body", "buttonBlue", true})
                                                  .Size(ButtonColumnWidth * 1.5f, LineHeight),
                                              form::Label("").Id("legendRed").Text({"body", "buttonRed", true})
                                                  .Size(ButtonColumnWidth * 1.5f, LineHeight)})
                                       .Gap(gap * 2),
                                   form::Spacer().Id("chartArea").Fill()})
                         .Id("graphContent")
                         .Gap(gap)
                         .Fill(),
                     form::Column({form::Row({form::Row(std::move(gauges)).Gap(gap),
                                              form::Button("?", "buttonBlue").Id("efficiencyInfo")
                                                  .Size(SmallButton, SmallButton)})
                                       .Gap(gap),
                                   form::Row({form::Label(LangManager::Translate(EFFICIENCY_BAR_LABEL))
                                                  .Text({"body", "text", true})
                                                  .Size(ButtonColumnWidth, LineHeight),
                                              form::Progress(0.0f).Id("efficiencyBar").Fill(1.0f, 0.0f)
                                                  .Height(LineHeight / 2),
                                              form::Label("").Id("efficiencyPercent").Text({"body", "text", true})
                                                  .Align(engine::TextAnchor::MiddleRight)
                                                  .Size(CellWidth, LineHeight)})
                                       .Gap(gap)
                                       .Align(engine::TextAnchor::MiddleLeft)
                                       .FillWidth(),
                                   Table(0), Table(1), Table(2), Table(3)})
                         .Id("efficiencyContent")
                         .Gap(gap)
                         .Fill()})
                    .Gap(gap)
                    .Fill()})
        .Gap(gap * 2)
        .Align(engine::TextAnchor::UpperLeft)
        .Fill()
        .Pad(theme.SpacingOf("padding"));
}

// The chart over the chart's area, leaving room for its labels.
engine::LineChart& BuildChart(const engine::Theme& theme, engine::GameObject& area) {
    // Anchors on opposite corners make the chart follow its area's size, and the offsets then
    // inset it. The upper right offset is negative because it is measured from the area's upper
    // right corner: 56 inwards and 16 down.
    auto& rect = engine::RectTransform::Create("Chart", &area);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({ChartLeftRoom, ChartBottomRoom});
    rect.SetOffsetMax({-ChartRightRoom, -ChartTopRoom});
    auto& chart = rect.GetGameObject().AddComponent<engine::LineChart>();
    chart.SetRaycastTarget(false);
    // InitLineGraph fills the categories under these same names. The colours repeat those of the
    // two legend labels in Describe, so a line can be told by its legend.
    chart.AddCategory(std::string(WindowContentStatGraph::CATEGORY_1), theme.ColorOf("buttonBlue"));
    chart.AddCategory(std::string(WindowContentStatGraph::CATEGORY_2), theme.ColorOf("buttonRed"));
    chart.axisColor = theme.ColorOf("text");
    chart.gridColor = theme.ColorOf("divider");
    chart.valueText = [](double value) { return Singleton::Double2StrInt(value, true); };
    // The colour is copied into the function, so a label made later does not read the theme again.
    chart.labelMade = [color = theme.ColorOf("text")](engine::Text& label) {
        label.GetGameObject().AddComponent<ChartText>();
        label.SetFontSize(ChartLabelSize);
        label.SetColor(color);
    };
    return chart;
}

// Gives a view button its pressed look and its click actions, and stores the look in the page slot
// of the same index, which InitGraph compares with the current type.
void BindButton(const engine::Theme& theme, WindowContentStatGraph& page, const form::Form& body, std::size_t index) {
    auto& button = body.Get<engine::UIButton>(Id("graphButton", index));
    auto& look = button.GetGameObject().AddComponent<GraphTabButtonController>();
    look.buttonBackground = button.GetGameObject().GetComponent<engine::UiImage>();
    look.activeButtonSprite = engine::SpriteName::Button(theme.ColorOf("buttonGreen"));
    look.defaultButtonSprite = engine::SpriteName::Button(theme.ColorOf("buttonBlue"));
    // Comes after the background and both sprites are set: InitView returns early without a
    // background and otherwise applies one of those sprites at once.
    look.InitView();
    page.graphTabButtons[index] = engine::Handle(&look);
    // This listener also releases the button pressed before, since SelectGraphType leads to
    // InitGraph, which sets the state of every tab button. The one below presses its own button
    // and touches no other.
    button.OnClick().AddListener([handle = engine::Handle(&page), type = static_cast<Type>(index)] {
        if (WindowContentStatGraph* live = handle.Get()) live->SelectGraphType(type);
    });
    button.OnClick().AddListener([handle = engine::Handle(&look)] {
        if (GraphTabButtonController* live = handle.Get()) live->SetPressedTrue();
    });
}

}  // namespace

void Register(const engine::Theme& theme) {
    // A repeated call keeps the builder already registered, and with it the theme of the first
    // call.
    if (engine::Prefabs::Contains(StatGraphPage)) return;
    // The theme is captured by reference and read whenever the builder runs, not copied at
    // registration.
    engine::Prefabs::Register(std::string(StatGraphPage), [&theme](engine::GameObject& root) {
        auto& rect = engine::RectTransform::Require(root);
        // Anchored to all corners with no size difference, the page takes exactly its parent's
        // size.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        // The body has to exist before the wiring below, which finds its parts by id.
        form::Form& body = TileViews::BuildBody(theme, Describe(theme), root);

        auto& page = root.AddComponent<WindowContentStatGraph>();
        page.graphChart = engine::Handle(&BuildChart(theme, body.GetObject("chartArea")));
        page.graphNameText = body.Get<engine::Text>("graphName");
        page.legendBlueLineText = body.Get<engine::Text>("legendBlue");
        page.legendRedLineText = body.Get<engine::Text>("legendRed");
        page.graphContentGO = body.GetObject("graphContent");
        page.efficiencyContentGO = body.GetObject("efficiencyContent");
        for (std::size_t i = 0; i < page.statIndicatorControllers.size(); ++i) {
            auto& dial = body.Get<engine::UiImage>(Id("gaugeDial", i));
            // The size passed is 120 / 4 = 30, half of the dial's height of 60.
            dial.SetSprite(engine::SpriteName::Rounded(theme.ColorOf("tab"), static_cast<int>(DialSize / 4)));
            auto& gauge = dial.GetGameObject().AddComponent<StatIndicatorController>();
            gauge.titleText = body.Get<engine::Text>(Id("gaugeTitle", i));
            gauge.percentText = body.Get<engine::Text>(Id("gaugePercent", i));
            // The needle's first measure follows the dial: 120 * 0.45 = 54, a little less than the
            // dial's height of 60.
            gauge.arrowRT = engine::RectTransform::Of(TileViews::AddGaugeArrow(dial, {DialSize * 0.45f, 24.0f}));
            // The colours run from a low reading to a high one: red up to 25 percent, tabSelected
            // up to 50, blue up to 75 and green above.
            gauge.percentTextColorStep1 = theme.ColorOf("buttonRed");
            gauge.percentTextColorStep2 = theme.ColorOf("tabSelected");
            gauge.percentTextColorStep3 = theme.ColorOf("buttonBlue");
            gauge.percentTextColorStep4 = theme.ColorOf("buttonGreen");
            page.statIndicatorControllers[i] = engine::Handle(&gauge);
        }
        for (std::size_t i = 0; i < page.statTableControllers.size(); ++i) {
            // The controller sits on the title label's object, because the row that Table returns
            // has no id to find it by.
            auto& table = body.GetObject(Id("tableTitle", i)).AddComponent<StatTableController>();
            table.titleText = body.Get<engine::Text>(Id("tableTitle", i));
            // Cells are added from left to right, as StatTableController matches values to them by
            // index. Table 3 takes "tableCell12" to "tableCell15".
            for (std::size_t cell = 0; cell < 4; ++cell)
                table.cellArr.push_back(body.Get<engine::Text>(Id("tableCell", i * 4 + cell)));
            page.statTableControllers[i] = engine::Handle(&table);
        }
        for (std::size_t i = 0; i < page.graphTabButtons.size(); ++i) BindButton(theme, page, body, i);
        page.efficiencyProgressbar = body.GetObject("efficiencyBar");
        page.efficiencyPercentText = body.Get<engine::Text>("efficiencyPercent");
        auto& info = body.Get<engine::UIButton>("efficiencyInfo");
        // Kept so that ShowEfficiencyInfo can place the bubble's pointer on this button.
        page.efficiencyInfoButton = engine::RectTransform::Of(info.GetGameObject());
        info.OnClick().AddListener([handle = engine::Handle(&page)] {
            if (WindowContentStatGraph* live = handle.Get()) live->ShowEfficiencyInfo();
        });
    });
}

void Build(UIManager& hub) { hub.prefabStatGraphWindowTabPhone = engine::Prefabs::Template(StatGraphPage); }

}  // namespace StatsWindows
