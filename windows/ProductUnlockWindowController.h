#pragma once
// The window that offers a product not unlocked yet: its unlock prices, experience, cycle time and its profit at
// every quality level; buying it unlocks it and opens its orders info window.
#include <array>
#include <memory>
#include <string_view>

#include "core/utils/GameEnums.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "ui/WindowController.h"

class OrderDescription;

class ProductUnlockWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "ProductUnlockWindow";
    static constexpr std::string_view GOLD_APPROVE_LABEL = "LBLW0061";
    // Quality levels 0 to 5.
    static constexpr std::size_t PROFIT_LEVELS = 6;

    engine::Handle<engine::UiImage> productIconImage;
    engine::Handle<engine::Text> productNameText;
    engine::Handle<engine::Text> agPriceText;
    engine::Handle<engine::Text> auPriceText;
    engine::Handle<engine::Text> expUpText;
    engine::Handle<engine::Text> productionTimeText;
    std::array<engine::Handle<engine::Text>, PROFIT_LEVELS> profitAg;
    std::array<engine::Handle<engine::Text>, PROFIT_LEVELS> profitAu;
    engine::Handle<engine::UIButton> buyAgButton;
    engine::Handle<engine::UIButton> buyAuButton;

    // The scene's window; nullptr (logged) when there is none.
    static ProductUnlockWindowController* Instance();
    static ProductUnlockWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    const std::shared_ptr<OrderDescription>& GetOrderDescription() const { return orderDescription_; }
    // Opens only for a product that is not unlocked yet.
    void Show(const std::shared_ptr<OrderDescription>& product, bool visibleBuyButtons);
    void InitView(bool visibleBuyButtons);
    // Gold asks first; either way the product's own purchase runs, and the window follows it when it went ahead.
    void BuyProduct(Currency currency);
    void UnlockAction();
    // While the first or the second product's lesson runs: the silver buy marked, the gold one locked.
    void InitEduView() override;

private:
    std::shared_ptr<OrderDescription> orderDescription_;
};
