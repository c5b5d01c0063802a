#pragma once
// The staff windows and tiles: the staff-list tile and its selection variant, the window that picks a machine's
// employee, the rename dialog, the candidate search window, the staff overview panel and the head-employee windows.
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"

class UIManager;

namespace StaffWindows {

inline constexpr std::string_view EmplListTile = "WindowTileEmplList";
inline constexpr std::string_view EmplSelectTile = "WindowTileEmplSelect";
// The staff overview beside the staff shop's hire lists.
inline constexpr std::string_view EmplInfoContentPanel = "EmplInfoContentPanel";

// Registers the descriptions and the tile templates (once; the theme must outlive the templates).
void Register(const engine::Theme& theme);
// Builds the windows, closed, on the canvas, and hands the tile templates to the hub.
void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub);

}  // namespace StaffWindows
