#pragma once
// The match-3 board inside the workshop scene: the runner on an object of its own at a world place far from every
// workshop's floor, a backing behind the board, and on the canvas the level's panels (targets, counters, stars,
// in-play boosters), the score pop-ups' layer and the banners, all hidden until a level starts.
#include <string>
#include <string_view>

#include "engine/form/Part.h"
#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "match3/meta/BoostType.h"

class BoostIcon;
class LevelManager;
class UIManager;

namespace Match3Screen {

inline constexpr std::string_view Name = "Match3Screen";
inline constexpr std::string_view ScoreLayer = "CanvasScore";
inline constexpr std::string_view NO_MORE_MATCHES_LABEL = "M3NOMOREMATCHES";
inline constexpr std::string_view TARGET_REACHED_LABEL = "M3TARGETREACHED";
// Where the board stands in the world; the factory's camera never comes this far.
inline constexpr engine::Vector3 Place{1000.0f, 0.0f, 0.0f};
// The camera over a board of nine rows with room for the panels above and below it.
inline constexpr engine::Vector3 CameraOffset{0.0f, -1.4f, 0.0f};
inline constexpr float CameraSize = 8.0f;
inline constexpr float CameraSize4x3 = 10.0f;

engine::form::WindowDescription Describe(const engine::Theme& theme);
// A booster's picture, on the board and in the shop.
std::string BoostPicture(BoostType type);
// A target's frame: its picture ("Icon") over its count (`counter`); also the menus' target views.
engine::form::Part TargetPanel(std::string id, std::string counter);
// Shows the sprite on a frame's "Icon".
void ShowPicture(engine::GameObject& frame, const std::string& sprite);
// A booster button ("Icon", "Lock", "Indicator" with "Image/Check", "Image/Count" and "Plus"), on the board and in
// the play menu, and its BoostIcon bound to a press.
engine::form::Part BoostButton(std::string id, BoostType type);
BoostIcon& BindBoost(engine::GameObject& object, BoostType type);
// The runner and its panels, hidden; the hub (when given) learns the match-3 camera's place. nullptr, logged, when
// building fails.
LevelManager* Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager* hub);

}  // namespace Match3Screen
