#pragma once
// The minigame's menus in the main scene: under "Match3CanvasGlobal" the play, booster shop, booster info, tutorial,
// Gold continue, win, pre-failed, failed and pause menus, each a window with its AnimationManager, and the
// Match3Manager that shows them, all hidden until a level is chosen.
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"

class Match3Manager;

namespace Match3Menus {

inline constexpr std::string_view CanvasName = "Match3CanvasGlobal";

// The menus' descriptions (once).
void Register(const engine::Theme& theme);
// The menus on the canvas and the manager; nullptr, logged, when building fails.
Match3Manager* Build(const engine::Theme& theme, engine::GameObject& canvas);

}  // namespace Match3Menus
