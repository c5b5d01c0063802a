#pragma once
// An order card: its lines with their tool icons, the timer bar that runs down (and sounds its alarm once below a
// third), the growing in when it comes, and the shrinking away when it completes or fails.
#include <functional>
#include <map>
#include <string_view>

#include "trading/views/TradingItemView.h"

class TradingItemViewOrder final : public TradingItemView, public ITradingOrderView {
public:
    static constexpr float TIMER_ALARM_PERCENT = 0.33f;
    static constexpr std::string_view TIMER_ALARM_TRIGGER = "TimerAlarm";

    void ShowAnimation() override;
    void SetProductDone(const TradingItemProductWithTools& line) override;
    // Its slot shows the coin; the card goes.
    void Complete() override;
    void DoFailOrder() override;
    void HideAnimation(std::function<void()> then);

    engine::Handle<engine::UiImage> timerBarImage;
    engine::Handle<engine::GameObject> productListObject;
    engine::Handle<engine::GameObject> productInfoPrefab;
    engine::Handle<engine::Animator> animator;
    std::map<const TradingItemProductWithTools*, engine::Handle<engine::GameObject>> productIconViewDict;
    bool stopUpdate = false;
    bool neetTimerAlarm = true;

protected:
    void Start() override;
    void Update() override;
    bool DrivesState() const override { return !stopUpdate; }

private:
    void RedrawTimer();
    void Release();
};
