#pragma once
// The factory's statics back to their start-up values; ResetGameState calls it.
void ResetFactoryState();
