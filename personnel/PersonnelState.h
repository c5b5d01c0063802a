#pragma once
// The personnel's statics back to their start-up values; ResetGameState calls it.
void ResetPersonnelState();
