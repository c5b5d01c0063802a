#pragma once
// The paid-service panel of the entity info window: the service's name, what it costs (the extra prices of a bulk
// or buy-all service beside its own), the experience it brings and what it does, the switch between the repairers'
// and the instant variant with its rocket, and the buy buttons, which take taps only while the service can be
// bought (pay-all while someone owes).
#include <memory>
#include <string>

#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiImage.h"
#include "ui/MEMessageContentController.h"

class PayableServiceItemDescription;

class MEMessagePayableServiceController final : public MEMessageContentController {
public:
    engine::Handle<engine::Text> serviceTypeText;
    engine::Handle<engine::Text> costText;
    engine::Handle<engine::Text> expUpText;
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::Toggle> switchToPremiumToggle;
    engine::Handle<engine::UiImage> premiumToggleRocketIcon;
    std::string premiumToggleRocketEnabledSprite;
    std::string premiumToggleRocketDisabledSprite;
    engine::Handle<engine::UIButton> buyRbButtonBig;
    bool buyButtonIsEnabled = true;
    std::shared_ptr<PayableServiceItemDescription> serviceDescription;

    // The cost line, by the first case that holds; "" leaves the text as it was.
    static std::string CostText(const PayableServiceItemDescription& service);

    // In slot order.
    void LockTile(bool lock) override;
    void InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                  const std::shared_ptr<SceneObjectState>& sceneObjectState) override;
    // A service with no price at all closes the window as soon as it shows: there is nothing to buy.
    void PostInitView() override;
    void Update() override;
    // The second product's lesson points at the big gold button of the buy-all.
    void InitEduView() override;

    // The premium toggle's handler: the other variant, or the toggle put back when there is none now.
    void SwitchToPremium();

private:
    void InitServiceBuyButtons(const std::shared_ptr<SceneObjectState>& sceneObjectState);
};
