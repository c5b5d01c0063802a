#include "core/GameState.h"

#include "core/CoreState.h"
#include "factory/FactoryState.h"
#include "story/StoryReset.h"
#include "ui/UiState.h"
#include "windows/WindowsState.h"

// personnel/ keeps no statics yet; its reset joins here when it does.
void ResetGameState() {
    ResetCoreState();
    ResetUiState();
    ResetFactoryState();
    ResetWindowsState();
    ResetStoryState();
}
