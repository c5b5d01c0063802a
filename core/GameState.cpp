#include "core/GameState.h"

#include "core/CoreState.h"
#include "ui/UiState.h"

// personnel/ and windows/ keep no statics yet; their resets join here when they do.
void ResetGameState() {
    ResetCoreState();
    ResetUiState();
}
