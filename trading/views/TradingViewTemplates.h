#pragma once
// The pieces' templates of the trading screen: a product with its defect ring and tools, the subproduct with its
// grey picture filling in colour, an order card with its lines and timer bar, and the reward coin.
#include <string>
#include <string_view>

#include "trading/rules/TradingEnums.h"

namespace TradingViewTemplates {

inline constexpr std::string_view ProductView = "TradingProductView";
inline constexpr std::string_view SubproductView = "TradingSubproductView";
inline constexpr std::string_view OrderView = "TradingOrderView";
inline constexpr std::string_view Reward = "TradingReward";

// The chip a tool is drawn with.
std::string ToolIcon(TradingToolType type);

// Sizes are those of the places the pieces stand on.
void Register(float placeSize, float orderWidth, float orderHeight, float coinSize);

}  // namespace TradingViewTemplates
