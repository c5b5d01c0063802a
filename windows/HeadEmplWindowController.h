#pragma once
// The head-employee window: the nine roles as cards above the player's experience and level and the factory's
// income of today and yesterday. Its views follow the wallet and the factory statistics only while it is open.
#include <array>
#include <string>
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "personnel/HeadEmplDescription.h"
#include "ui/WindowController.h"
#include "ui/progress/BarViewValueText.h"
#include "windows/tiles/WindowTileIniterHeadEmpl.h"

class HeadEmplWindowController final : public WindowController {
public:
    using HeadEmplType = HeadEmplDescription::HeadEmplType;
    static constexpr std::string_view Name = "HeadEmplWindow";
    static constexpr std::string_view TITLE_LABEL = "HEAD_EMPL_WINDOW_TITLE";

    // One card per role, in role order (headEmplTileIniterManager .. headEmplTileIniterHeadOfWarehouse).
    std::array<engine::Handle<WindowTileIniterHeadEmpl>, HeadEmplDescription::TYPE_COUNT> headEmplTileIniter;
    engine::Handle<engine::Text> expText;
    engine::Handle<engine::Text> agTodayText;
    engine::Handle<engine::Text> auTodayText;
    engine::Handle<engine::Text> agYesterdayText;
    engine::Handle<engine::Text> auYesterdayText;
    engine::Handle<engine::GameObject> levelProgressbar;
    engine::Handle<Tamrisk::ProgressBar::BarViewValueText> levelProgressbarViewValueText;

    static HeadEmplWindowController* Instance();
    // Builds the registered window, closed, on the canvas; nothing (logged) when it fails.
    static HeadEmplWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);
    static void Show();

    // The share of the level's experience the bar shows: full when the level has no threshold (the top level).
    static float LevelShare(std::int32_t experience, std::int32_t threshold);
    // A themed bar's fill painted in that colour, its corners of that radius.
    static void PaintBar(engine::GameObject* bar, engine::Color color, int radius);

    WindowTileIniterHeadEmpl* GetTile(HeadEmplType type) const;
    // With applyFilter only that role's card is bound to its role, else every card.
    void InitViewHeadEmplTile(HeadEmplType filter, bool applyFilter);
    // Unless forced, nothing while the window is closed.
    void UpdateViewLevelInfo(bool forceUpdate);
    void UpdateViewStats(bool forceUpdate);
    // The scene's window, when there is one: the same, not forced.
    static void UpdateViewLevelInfoIfOpen();
    static void UpdateViewStatsIfOpen();
    static void InitViewHeadEmplTileIfOpen(HeadEmplType type);

    void ShowWindow(int activeTabNum) override;
    void InitEduView() override;
};
