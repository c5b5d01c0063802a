#pragma once
// A start-production button, bound to one product that the current orders need; a press puts the product on the
// first free open machine, when the tutorial allows it and the game is not paused. While it could do nothing (the
// tutorial waits for something else, or every open machine is busy) it shows as not interactable.
#include <memory>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/widgets/UiImage.h"
#include "trading/rules/TradingSeams.h"

class TradingStartProductionButtonController : public engine::Behaviour, public ITradingStartButton {
public:
    void Enable(std::shared_ptr<TradingItemProduct> product) override;
    void Disable() override;
    TradingItemProduct* BoundProduct() const override { return product.get(); }
    void StartProduction();
    bool CanStartProduction() const;

    engine::Handle<engine::UiImage> productIcon;
    std::shared_ptr<TradingItemProduct> product;

protected:
    void Awake() override;
    void Update() override;
};
