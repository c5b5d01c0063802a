#pragma once
// The ratings window's statistics tab: the player's leaderboard name and flag, a button to the name editor, and
// four graphs of his recent positions (silver profit, gold profit, efficiency, overall) from the saved rating
// statistics. Fresh positions and a rename redraw it while it is open.
#include <array>
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "online/rating/WindowContentRatingGraphController.h"
#include "ui/content/WindowContentController.h"

class WindowContentRatingStats final : public WindowContentController {
public:
    static constexpr std::string_view TEMPLATE = "WindowContentRatingStats";
    static constexpr std::string_view NO_NAME_LABEL = "LBLX0162";

    engine::Handle<engine::Text> playerNameText;
    engine::Handle<engine::UiImage> flagImage;
    engine::Handle<engine::UIButton> editPlayerNameButton;
    engine::Handle<WindowContentRatingGraphController> ratingGraphControllerProfitAg;
    engine::Handle<WindowContentRatingGraphController> ratingGraphControllerProfitAu;
    engine::Handle<WindowContentRatingGraphController> ratingGraphControllerEffective;
    engine::Handle<WindowContentRatingGraphController> ratingGraphControllerCommon;

    // The tab in the scene, inactive ones included.
    static WindowContentRatingStats* Instance();
    // Registers the tab's template once.
    static void Register(const engine::Theme& theme);

    void Init(::WindowController* window, ::WindowTabContent* tabContent) override;
    // The name and the graphs again.
    void UpdateView() override;
    void ClearStats();
    void ShowWindowEditPlayerName();
    // After fresh positions and after a rename: the open tab draws them.
    static void InitStatsStatic();
    static void UpdateViewStatic();

private:
    void InitPlayerName();
    void InitGraphs();
    std::array<WindowContentRatingGraphController*, 4> Graphs() const;
};
