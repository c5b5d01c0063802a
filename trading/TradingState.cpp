/*
 * Passes the reset on to TradingGameManager, which holds the statics.
 */
#include "trading/TradingState.h"

#include "trading/rules/TradingGameManager.h"

void ResetTradingState() { TradingGameManager::ResetStatics(); }
