#pragma once
// The story's statics back at their start-up values; ResetGameState calls it.
void ResetStoryState();
