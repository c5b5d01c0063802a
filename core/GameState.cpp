/*
 * Puts the game's statics back by handing over to one reset per subsystem, run in a fixed order
 * from core to trading; it keeps no state of its own.
 */
#include "core/GameState.h"

#include "core/CoreState.h"
#include "economy/EconomyState.h"
#include "factory/FactoryState.h"
#include "match3/Match3State.h"
#include "online/OnlineState.h"
#include "personnel/PersonnelState.h"
#include "story/StoryReset.h"
#include "trading/TradingState.h"
#include "ui/UiState.h"
#include "windows/WindowsState.h"

void ResetGameState() {
    ResetCoreState();
    ResetUiState();
    ResetFactoryState();
    ResetPersonnelState();
    ResetEconomyState();
    ResetWindowsState();
    ResetStoryState();
    ResetOnlineState();
    ResetMatch3State();
    ResetTradingState();
}
