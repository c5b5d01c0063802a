#pragma once
// The workshop windows and tiles: the list of the player's workshops with its tile, and the colour window.
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"

class UIManager;

namespace WorkshopWindows {

inline constexpr std::string_view GoToWorkshopTile = "WindowTileGoToWorkshop";

// Registers the description and the tile template (once; the theme must outlive the template).
void Register(const engine::Theme& theme);
// Builds the window, closed, on the canvas, and hands the tile template to the hub.
void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub);

}  // namespace WorkshopWindows
