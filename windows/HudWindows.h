#pragma once
// The HUD of the main screen (the top info bar, the money counters and the bottom action bar) and the windows it opens on its own: the
// level-up window and the machine window.
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"

class UIManager;

namespace HudWindows {

// The layer reward copies fly in, over the bars and under the windows.
inline constexpr std::string_view TopLayerName = "TopUIElements";
inline constexpr int TopLayerOrder = 1;

void Register();
// Builds the bars shown and the windows closed on the canvas; the hub keeps the money panel, the layer over the
// bars and the counters rewards fly to (experience to its bar, each currency to its icon).
void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub);

}  // namespace HudWindows
