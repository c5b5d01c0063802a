#pragma once
// Parts of an item view drawn from its state: a product's countdown to spoiling and the subproduct's production.
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/widgets/UiImage.h"
#include "trading/rules/TradingItemStateProduct.h"

class TradingItemState;

class TradingItemViewHelper : public engine::Behaviour {
public:
    virtual void UpdateViewByState(TradingItemState& /*state*/) {}
    virtual void InitView(TradingItemState& /*state*/) {}
};

// The countdown shows once half the time before spoiling has passed on the machine and fills over the second half.
class TradingItemViewProductHelper final : public TradingItemViewHelper {
public:
    void UpdateViewByState(TradingItemState& state) override;
    void HideRecyclingProgress();
    void HideRecyclingProgressIfActive();
    void ShowRecyclingProgressIfActive();
    // The countdown's fill for a state time and a time to the next state; 0 before the second half.
    static float SecondHalfProgress(double stateTime, double nextStateTime);
    bool IsRecyclingProgressShown() const;

    engine::Handle<engine::GameObject> recyclingProgress;
    engine::Handle<engine::UiImage> recyclingProgressFill;
    TradingItemStateProduct::TradingProductState TradingProductState =
        TradingItemStateProduct::TradingProductState::Production;
    bool forceShowRecyclingProgress = false;
};

// The coloured icon fills over the grey one while the subproduct is made.
class TradingItemViewSubproductHelper final : public TradingItemViewHelper {
public:
    void InitView(TradingItemState& state) override;
    void UpdateViewByState(TradingItemState& state) override;

    engine::Handle<engine::UiImage> iconImage;
    engine::Handle<engine::UiImage> productIconGrayScaleImage;
};
