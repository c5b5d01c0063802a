#pragma once
// The base of the trading tutorial's steps: what the rules ask of the step shown now. The steps themselves, their
// messages and their chain belong to the trading screen.
class TradingEduStep {
public:
    virtual ~TradingEduStep() = default;

    bool IsActive = false;
};
