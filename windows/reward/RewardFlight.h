#pragma once
// A reward's amount flies from where it shows to its counter on the HUD: a copy of "+amount" in the hub's top
// layer, pivoted a little left of its text so that it trails from the number.
#include <string_view>

#include "engine/text/Text.h"
#include "windows/UIManager.h"

namespace RewardFlight {

inline constexpr std::string_view Template = "RewardAmountFlight";

// Nothing for the type None, without the hub's top layer or before the template is registered.
void Fly(const engine::Text& amount, UIManager::RewardAnimationType type, float scale);
void RegisterTemplate(const engine::Theme& theme);

}  // namespace RewardFlight
