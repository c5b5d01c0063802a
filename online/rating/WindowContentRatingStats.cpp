/*
 * Builds the statistics tab as a registered template and fills it from the settings and the saved
 * statistics. Register stores a builder that lays out the form, looks its parts up by id and puts
 * a chart and its controller into each of the four chart areas. Init, UpdateView and the two
 * static entry points then push data one way, from the managers into those controllers. The four
 * graphs are matched by index alone, so labels, handles and data series must keep the same order
 * everywhere: silver, gold, efficiency, overall.
 */
#include "online/rating/WindowContentRatingStats.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/lang/LangManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/Form.h"
#include "engine/form/Part.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "online/rating/RatingLineViews.h"
#include "online/rating/RatingManager.h"
#include "online/rating/RatingStatsManager.h"
#include "ui/widgets/ChartText.h"
#include "windows/tiles/TileViews.h"

namespace {

namespace form = engine::form;

constexpr std::string_view EDIT_NAME_LABEL = "RATING_EDIT_NAME";
// Entry i titles graph i, so the order must match the handle array in Register; a swap would put a
// title over another graph's history without any error.
constexpr std::array<std::string_view, 4> GRAPH_LABELS = {"RATING_STATS_PROFIT_AG", "RATING_STATS_PROFIT_AU",
                                                          "RATING_STATS_EFFECTIVE", "RATING_STATS_COMMON"};
constexpr float LineHeight = 48.0f;
constexpr float ButtonWidth = 260.0f;
constexpr float ChartLeftRoom = 110.0f;
constexpr float ChartRoom = 16.0f;
constexpr int ChartLabelSize = 18;

// Forms the id that Graph gives a part and Register later looks up, for example "chartArea" and 2
// give "chartArea2". Both sides go through here so that the ids can't drift apart.
std::string GraphId(std::string_view part, std::size_t index) { return fmt::format("{0}{1}", part, index); }

// Lays out one graph as a header line over an empty area. The header text starts empty, and the
// spacer only reserves the place where Register hangs the chart.
form::Part Graph(std::size_t index, float gap) {
    // The header's own width left out, so that the graphs share the row evenly whatever their titles.
    return form::Column({form::Label("").Id(GraphId("graphHeader", index)).Text({"body", "text", true})
                             .Width(0.0f)
                             .FillWidth()
                             .Height(LineHeight),
                         form::Spacer().Id(GraphId("chartArea", index)).Fill()})
        .Gap(gap)
        .Fill();
}

// Places the name row above a two by two block: graphs 0 and 1, then 2 and 3 below them. The
// button's text is translated when the template is built; UpdateView renews the name and the
// graphs but not this text.
form::Part Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    return form::Column({form::Row({form::Picture({}, 1.0f).Id("flag").Size(RatingLineViews::FlagWidth,
                                                                            RatingLineViews::FlagHeight),
                                    form::Label("").Id("playerName").Text({"title", "text", true}).FillWidth(),
                                    form::Button(LangManager::Translate(EDIT_NAME_LABEL), "buttonBlue")
                                        .Id("editName")
                                        .Size(ButtonWidth, theme.SpacingOf("buttonHeight"))})
                             .Gap(gap)
                             .Align(engine::TextAnchor::MiddleLeft)
                             .FillWidth(),
                         form::Row({Graph(0, gap), Graph(1, gap)}).Gap(gap * 2).Fill(),
                         form::Row({Graph(2, gap), Graph(3, gap)}).Gap(gap * 2).Fill()})
        .Gap(gap)
        .Fill()
        .Pad(theme.SpacingOf("padding"));
}

// Positions stand upside down on the chart so that better ones are higher; the axis writes them as positions.
engine::LineChart& BuildChart(const engine::Theme& theme, engine::GameObject& area) {
    auto& rect = engine::RectTransform::Create("Chart", &area);
    // The anchors span the whole area, so the two offsets act as insets: 110 on the left and 16 on
    // the other sides. An area of 600 by 300 leaves a chart of 474 by 268.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({ChartLeftRoom, ChartRoom});
    rect.SetOffsetMax({-ChartRoom, -ChartRoom});
    auto& chart = rect.GetGameObject().AddComponent<engine::LineChart>();
    chart.SetRaycastTarget(false);
    // The names come from the controller's constants because a line is picked by its category
    // name; the first is green and the second red.
    chart.AddCategory(std::string(WindowContentRatingGraphController::CATEGORY_1), theme.ColorOf("buttonGreen"));
    chart.AddCategory(std::string(WindowContentRatingGraphController::CATEGORY_2), theme.ColorOf("buttonRed"));
    chart.axisColor = theme.ColorOf("text");
    chart.gridColor = theme.ColorOf("divider");
    chart.dateDivisions = 1;
    chart.valueDivisions = 2;
    // The dates only space the points out, one day per point, so they are written as empty text.
    chart.dateText = [](engine::DateTime) { return std::string(); };
    // Turns the sign back for the label: a point at -1200 is written as 1200, grouped, while
    // position 3 at -3 stands above position 10 at -10.
    chart.valueText = [](double value) { return engine::LineChart::GroupedWhole(-value); };
    // The colour is captured by value, since the chart keeps this callback and can make labels
    // after BuildChart has returned.
    chart.labelMade = [color = theme.ColorOf("text")](engine::Text& label) {
        label.GetGameObject().AddComponent<ChartText>();
        label.SetFontSize(ChartLabelSize);
        label.SetColor(color);
    };
    return chart;
}

}  // namespace

WindowContentRatingStats* WindowContentRatingStats::Instance() { return SceneService<WindowContentRatingStats>::Find(); }

void WindowContentRatingStats::Register(const engine::Theme& theme) {
    // A second call changes nothing: the builder registered first stays, along with the theme it
    // refers to.
    if (engine::Prefabs::Contains(TEMPLATE)) return;
    // The builder holds the theme by reference, so the theme must live for as long as the template
    // can be built.
    engine::Prefabs::Register(std::string(TEMPLATE), [&theme](engine::GameObject& root) {
        auto& rect = engine::RectTransform::Require(root);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        form::Form& body = TileViews::BuildBody(theme, Describe(theme), root);
        auto& tab = root.AddComponent<WindowContentRatingStats>();
        tab.playerNameText = body.Get<engine::Text>("playerName");
        tab.flagImage = body.Get<engine::UiImage>("flag");
        tab.editPlayerNameButton = body.Get<engine::UIButton>("editName");
        // The listener keeps a handle, not a raw pointer, and resolves it at each click, so a
        // click does nothing once the tab can't be found.
        tab.editPlayerNameButton->OnClick().AddListener([handle = engine::Handle(&tab)] {
            if (WindowContentRatingStats* live = handle.Get()) live->ShowWindowEditPlayerName();
        });
        // Pointers to the handle members let the loop fill them by index; the order is that of
        // GRAPH_LABELS and Graphs().
        std::array<engine::Handle<WindowContentRatingGraphController>*, 4> graphs = {
            &tab.ratingGraphControllerProfitAg, &tab.ratingGraphControllerProfitAu,
            &tab.ratingGraphControllerEffective, &tab.ratingGraphControllerCommon};
        for (std::size_t i = 0; i < graphs.size(); ++i) {
            // The controller sits on the chart area itself and the chart on a child of it, each
            // reached through a handle.
            engine::GameObject& area = body.GetObject(GraphId("chartArea", i));
            auto& graph = area.AddComponent<WindowContentRatingGraphController>();
            graph.graphHeaderText = body.Get<engine::Text>(GraphId("graphHeader", i));
            graph.graphHeaderText->SetSupportRichText(true);
            // This is the label's key, not yet its translation.
            graph.graphHeaderLabelStr = std::string(GRAPH_LABELS[i]);
            graph.graphChart = engine::Handle(&BuildChart(theme, area));
            *graphs[i] = engine::Handle(&graph);
        }
    });
}

// Shows the stored values first and asks for fresh ones after that, so the tab isn't blank while
// it waits. If drawing throws, the error is logged and the refresh isn't requested.
void WindowContentRatingStats::Init(::WindowController* window, ::WindowTabContent* tabContent) {
    try {
        WindowContentController::Init(window, tabContent);
        UpdateView();
        RatingManager::RefreshPlayerRatingValues();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentRatingStats.Init() | {0}", error.what()));
    }
}

void WindowContentRatingStats::UpdateView() {
    InitPlayerName();
    InitGraphs();
}

void WindowContentRatingStats::InitPlayerName() {
    const std::string name = SettingManager::RatingName();
    TileViews::SetText(playerNameText, name.empty() ? LangManager::Translate(NO_NAME_LABEL) : name);
    RatingLineViews::ShowFlag(flagImage, SettingManager::RatingCountry());
}

// Resolves the handles anew at each call. An entry can be null, so callers test each one before
// use.
std::array<WindowContentRatingGraphController*, 4> WindowContentRatingStats::Graphs() const {
    return {ratingGraphControllerProfitAg.Get(), ratingGraphControllerProfitAu.Get(),
            ratingGraphControllerEffective.Get(), ratingGraphControllerCommon.Get()};
}

void WindowContentRatingStats::InitGraphs() {
    const RatingStatsManager* stats = RatingStatsManager::Instance();
    if (!stats) return ClearStats();
    // Pairs each current position with a pointer to its history, which avoids copying four
    // vectors. The pointers are used only within this call, and entry i must belong to graph i of
    // Graphs().
    const std::array<std::pair<std::int32_t, const std::vector<std::int32_t>*>, 4> series = {{
        {stats->ratingPosProfitAgCur, &stats->ratingPosProfitAgArray},
        {stats->ratingPosProfitAuCur, &stats->ratingPosProfitAuArray},
        {stats->ratingPosEffectiveCur, &stats->ratingPosEffectiveArray},
        {stats->ratingPosCommonCur, &stats->ratingPosCommonArray},
    }};
    const auto graphs = Graphs();
    for (std::size_t i = 0; i < graphs.size(); ++i)
        if (graphs[i]) graphs[i]->Init(series[i].first, *series[i].second, series[i].first);
}

// Draws the graphs from the shared zero history; a position of 0 leaves the number in the header
// empty. InitGraphs falls back to this when there is no statistics manager.
void WindowContentRatingStats::ClearStats() {
    for (WindowContentRatingGraphController* graph : Graphs())
        if (graph) graph->Init(0, RatingStatsManager::PosArrayZero(), 0);
}

void WindowContentRatingStats::ShowWindowEditPlayerName() {
    if (RatingManager* manager = RatingManager::Instance()) manager->EditPlayerNameOnClick();
}

// Redraws the graphs alone, as new positions don't touch the name or flag. A tab that is missing
// or hidden is skipped, and an error is logged here so that it doesn't reach the caller.
void WindowContentRatingStats::InitStatsStatic() {
    try {
        WindowContentRatingStats* tab = Instance();
        if (tab && tab->GetGameObject().ActiveInHierarchy()) tab->InitGraphs();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentRatingStats.InitStatsStatic() | {0}", error.what()));
    }
}

// Unlike InitStatsStatic this also renews the name and flag, which a rename needs.
void WindowContentRatingStats::UpdateViewStatic() {
    try {
        WindowContentRatingStats* tab = Instance();
        if (tab && tab->GetGameObject().ActiveInHierarchy()) tab->UpdateView();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentRatingStats.UpdateViewStatic() | {0}", error.what()));
    }
}
