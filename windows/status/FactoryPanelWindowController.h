#pragma once
// The factory status panel, opened from the top bar: it draws its content on every opening and keeps the player's
// leaderboard positions in the saved game, each with its change since the position before.
#include <climits>
#include <cstdint>
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "ui/WindowController.h"
#include "windows/status/FactoryStatusController.h"

class FactoryPanelWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "FactoryPanelWindow";
    // A position of this value is left as it is.
    static constexpr std::int32_t RATING_NOT_REFRESH_VIEW_VALUE = INT_MIN;

    engine::Handle<FactoryStatusController> factoryStatusController;

    static FactoryPanelWindowController* Instance();
    static void Register(const engine::Theme& theme);
    static FactoryPanelWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);
    // When the window exists: the name again if asked, then the new positions.
    static void RefreshRatings(std::int32_t efficiency, std::int32_t profitGold, std::int32_t profitRub,
                               bool refreshName);
    // The change from a stored position to a new one, a climb when positive: none from no position, and none to
    // no position (a lost position is no climb).
    static std::int32_t RatingDifferent(std::int32_t stored, std::int32_t fresh);

    void Show();
    void ShowWindow(int activeTabNum) override;
    void InitView();
    void DoRefreshRatings(std::int32_t efficiency, std::int32_t profitGold, std::int32_t profitRub, bool refreshName);
    // Stores the positions that are not RATING_NOT_REFRESH_VIEW_VALUE with their changes, then draws them.
    void InitRatingValues(std::int32_t efficiency, std::int32_t profitGold, std::int32_t profitRub);
    void InitRatingCurrentValues();
    void ClearRatingValues();
};
