#pragma once
// The UI framework's statics back to their start-up values; ResetGameState calls it.
void ResetUiState();
