#pragma once
// The main screen's promotion button with its countdown, above the special-offer tile while the tile shows and in
// its place otherwise; the promotion's manager beside it shows and hides it each tick.
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"

class StockManager;

namespace PromotionButton {

inline constexpr std::string_view Name = "PromotionButton";

void Register();
// The button, hidden, with the scene's StockManager; `offerTile` is the tile it keeps clear of.
StockManager* Build(const engine::Theme& theme, engine::GameObject& canvas, engine::GameObject* offerTile);

}  // namespace PromotionButton
