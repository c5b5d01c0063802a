#pragma once
// The trash basket's lid: open while any dragged view hovers over the basket. Ignored during the tutorial, when
// nothing can be thrown away.
#include <vector>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"

class TradingItemView;

class TradingSlotTrashBasketLidController : public engine::Behaviour {
public:
    // The scene's one, or nullptr.
    static TradingSlotTrashBasketLidController* Instance();

    void AddAboveObject(TradingItemView& view);
    void RemoveAboveObject(TradingItemView& view);
    bool IsLidShown() const;

    engine::Handle<engine::GameObject> lidSprite;
    std::vector<engine::Handle<TradingItemView>> tradingItemViewsAbove;
};
