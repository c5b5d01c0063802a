#pragma once
// The production speed-up panel of the entity info window: what the speed-up does, the stock as a bar and a time,
// the advert that adds to it and the Rb refill with its price. It shows no entry; the stock and the price are read
// afresh every frame.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "ui/MEMessageContentController.h"

class ProductionSpeedUpAdButton;

class MEMessageProductionSpeedUpController final : public MEMessageContentController {
public:
    // The minutes one advert adds, as "LBWW0003" says them.
    static constexpr std::int32_t ADVERT_REWARD_MINUTES = 30;
    static constexpr std::string_view ADVERT_REWARD_LABEL = "LBWW0003";

    engine::Handle<engine::GameObject> timeProgressbarFillImage;
    engine::Handle<engine::Text> timeProgressbarText;
    engine::Handle<engine::Text> advertRewardText;
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::Text> titleTextLocal;
    engine::Handle<engine::Text> titleTextGlobal;
    engine::Handle<engine::UIButton> buyRbButton;
    engine::Handle<engine::Text> priceRbText;
    engine::Handle<ProductionSpeedUpAdButton> productionSpeedUpAdButton;

    // In slot order. The refill button is the panel's own: nothing of the base buttons to set.
    void InitBuyButtons(const std::shared_ptr<ItemDescription>&) override {}
    void InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                  const std::shared_ptr<SceneObjectState>& sceneObjectState) override;
    void Update() override;

    // The buttons' actions.
    void ShowRewardedAdvert();
    void BuyTimeRb();

private:
    void InitDynamicView();
};
