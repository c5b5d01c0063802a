#pragma once
// The game windows' statics back to their start-up values; ResetGameState calls it.
void ResetWindowsState();
