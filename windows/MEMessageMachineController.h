#pragma once
// The machine panel of the entity info window: a machine model's card with what it is, the worker it needs and the
// player level it opens at, the experience it brings and how many hours it lasts, and its buy buttons: silver and
// gold side by side, one big gold button where there is no silver price, one big Rb button for a premium model.
#include <memory>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "ui/MEMessageContentController.h"

class MachineDescription;

class MEMessageMachineController final : public MEMessageContentController {
public:
    // The unit after the hours a model lasts.
    static constexpr std::string_view HOURS_LABEL = "LBLY0447";

    engine::Handle<engine::Text> kindOfMachineText;
    engine::Handle<engine::Text> needWorkerLvlText;
    engine::Handle<engine::Text> needPlayerLvlText;
    engine::Handle<engine::Text> expUpText;
    engine::Handle<engine::Text> durabilityText;
    engine::Handle<engine::GameObject> onlySpecOfferText;
    engine::Handle<engine::UIButton> buyRbButtonBig;
    std::shared_ptr<MachineDescription> machineDescription;

    // In slot order.
    void LockTile(bool lock) override;
    void InitBuyButtons(const std::shared_ptr<ItemDescription>& itemDescription) override;
    // Logged and shown empty when the entry is not a machine model.
    void InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                  const std::shared_ptr<SceneObjectState>& sceneObjectState) override;
    void InitEduView() override;

    // "{0} {1}": the whole hours the model lasts and their unit.
    static std::string DurabilityText(const MachineDescription& model);
    // The tile text of the worker entry of the model's worker level; empty when there is none.
    static std::string NeedWorkerText(const MachineDescription& model);
};
