#pragma once
// The statistics window's page template (the hub's prefabStatGraphWindowTabPhone): the seven view buttons down its
// left side, the view's title, the line chart with its legends, and the efficiency view's gauges and tables.
#include <string_view>

#include "engine/look/Theme.h"

class UIManager;

namespace StatsWindows {

inline constexpr std::string_view StatGraphPage = "StatGraphWindowTab";

// Once; the theme must outlive the template.
void Register(const engine::Theme& theme);
void Build(UIManager& hub);

}  // namespace StatsWindows
