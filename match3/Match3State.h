#pragma once
// The match-3 minigame's statics back to their start-up values; ResetGameState calls it.
void ResetMatch3State();
