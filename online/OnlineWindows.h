#pragma once
// The online services' windows: the own cloud account's login window, the profile-sync dialog, the promo-code window,
// the leaderboard name editor, the rate-us window, the game-update window and the plain news window.
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"

namespace OnlineWindows {

void Register();
// Builds them, closed, on the canvas.
void Build(const engine::Theme& theme, engine::GameObject& canvas);

}  // namespace OnlineWindows
