#pragma once
// The minigame's factory windows: the level list with its row template.
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"

class UIManager;

namespace Match3Windows {

inline constexpr std::string_view LvlListTile = "Match3LvlListTile";

// The row template (once; the theme must outlive it).
void RegisterLvlListTile(const engine::Theme& theme);
// The level list on the canvas, its row template handed to the hub.
void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub);

}  // namespace Match3Windows
