#pragma once

// The economy's statics back to their start-up values; ResetGameState calls it.
void ResetEconomyState();
