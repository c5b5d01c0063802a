#pragma once
// The coin a completed order leaves. A tap flies it to the display's coin counter, where its amount joins the
// visit's reward; the fifth coin of a player's first visit opens the exit window once.
#include <cstdint>
#include <string_view>

#include "engine/routine/Behaviour.h"

class TradingRewardView : public engine::Behaviour {
public:
    static constexpr std::string_view ANIMATION_FLY_TRIGGER = "Fly";
    static constexpr std::int32_t FIRST_SESSION_EXIT_COINS = 5;

    void SetReward(std::int32_t amount) { rewardAmount = amount; }
    // Bound to the coin's button.
    void DoReward();
    void CheckExitFirstSession();

    std::int32_t rewardAmount = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool collected = false;
};
