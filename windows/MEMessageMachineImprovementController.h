#pragma once
// The improvement panel of the entity info window: the next level of one kind of improvement for one machine, its
// name, experience, effect and icon, and its buy buttons: silver and gold side by side, one big gold button where
// there is no silver price, one big Rb button for a premium model.
#include <memory>

#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "ui/MEMessageContentController.h"

class MachineImprovementDescription;

class MEMessageMachineImprovementController final : public MEMessageContentController {
public:
    engine::Handle<engine::Text> improvementNameText;
    engine::Handle<engine::Text> expUpText;
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::UIButton> buyRbButtonBig;
    std::shared_ptr<MachineImprovementDescription> machineImprovementDescription;

    // In slot order.
    void LockTile(bool lock) override;
    void InitBuyButtons(const std::shared_ptr<ItemDescription>& itemDescription) override;
    // Logged and shown empty when the entry is not an improvement.
    void InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                  const std::shared_ptr<SceneObjectState>& sceneObjectState) override;
    void InitEduView() override;
};
