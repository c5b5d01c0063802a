#pragma once
// The trading game's statics back to their start-up values; ResetGameState calls it.
void ResetTradingState();
