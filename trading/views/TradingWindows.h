#pragma once
// The trading screen's window descriptions. The scene that holds the trading screen registers them.
#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"

namespace TradingWindows {

engine::form::WindowDescription DescribeTradingExitWindow(const engine::Theme& theme);
engine::form::WindowDescription DescribeTradingEduMessage(const engine::Theme& theme);
void Register();

}  // namespace TradingWindows
