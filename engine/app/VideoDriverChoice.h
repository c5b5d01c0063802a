#pragma once
// Which of SDL's video drivers can show a window to someone. When nothing else starts SDL falls back on its
// offscreen driver, which for a game played in a window means running on unseen; so a window meant to be seen is
// opened only through the others, and a screenshot (read back, never watched) through any.
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Drivers that draw in memory only.
bool DrawsOffScreen(std::string_view driver);

// The drivers to try for a window meant to be seen, comma-separated in SDL's order (SDL_HINT_VIDEODRIVER): none
// that draws off screen, and no Wayland when it has no socket to find, since libwayland would then print an error
// of its own before the game can say that there is no display. Empty when none is left.
std::string OnScreenVideoDrivers(std::span<const std::string> compiled, bool waylandReachable);

}  // namespace engine
