#pragma once
// How the trading data sets up the tutorial's steps: each step's class, whether a tap ends it, and how its
// message's arrow stands.
#include <string>
#include <vector>

#include "trading/views/TradingEduMessageTypes.h"

struct TradingEduStepSettings {
    std::string step;
    bool taphToComplete = false;
    TradingEduArrowPositionType messageArrowPositionType = TradingEduArrowPositionType::Unknown;
    TradingEduArrowOffsetType messageArrowOffsetType = TradingEduArrowOffsetType::None;
};

struct TradingEduSettings {
    // The first visit's chain, in its order.
    std::vector<TradingEduStepSettings> tradingEduChain;
    TradingEduStepSettings tradingEduStep_NewTool;
    TradingEduStepSettings tradingEduStep_ProductDefected;
};
