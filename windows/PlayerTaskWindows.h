#pragma once
// The player tasks on screen: the main screen's task button with its counters, the tab-button template of the task
// window with each period's badge, and the task tile template.
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/view/UIButton.h"

class UIManager;

namespace PlayerTaskWindows {

inline constexpr std::string_view TaskTile = "PlayerTaskTile";
inline constexpr std::string_view TaskTabButton = "PlayerTaskTabButton";
inline constexpr std::string_view BUTTON_LABEL = "LBLW0393";
inline constexpr std::string_view REWARD_LABEL = "LBLW0394";

// The templates, once (the theme must outlive them).
void Register(const engine::Theme& theme);
// The main screen's task button is `button`, of the main buttons' row.
void Build(const engine::Theme& theme, UIManager& hub, engine::UIButton& button);

}  // namespace PlayerTaskWindows
