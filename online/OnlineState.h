#pragma once
// The online services' statics back to their start-up values; ResetGameState calls it.
void ResetOnlineState();
