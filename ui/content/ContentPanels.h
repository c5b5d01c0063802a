#pragma once
// The templates of the tabs' list panels: a scroll view with its content, and the panel controller that fills it.
// A vertical panel also holds the row its column headers stand in, and takes its captions from the template
// HEADER_TITLE_PREFAB; a horizontal one holds the info panel beside its row.
#include <string_view>

#include "engine/look/Theme.h"

namespace ContentPanels {

inline constexpr std::string_view HEADER_TITLE_PREFAB = "WindowContentHeaderTitle";
// A bare vertical list with gaps between its tiles (WindowContentScrollVLowController), for windows that show one.
inline constexpr std::string_view SCROLL_V_LOW_PREFAB = "WindowContentScrollVLow";
// The height of a vertical list's header row.
inline constexpr float HEADER_TITLE_HEIGHT = 44.0f;
// The width of the info panel beside a horizontal list.
inline constexpr float INFO_PANEL_WIDTH = 400.0f;

// Once; the theme must outlive the templates.
void Register(const engine::Theme& theme);

}  // namespace ContentPanels
