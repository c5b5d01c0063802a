#pragma once
// The workshop panel of the entity info window: a workshop kind's card with its name, its description and building
// time, and its buy buttons: silver and gold side by side, or one big gold button where there is no silver price.
#include <memory>

#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "ui/MEMessageContentController.h"

class MEMessageWorkshopController final : public MEMessageContentController {
public:
    engine::Handle<engine::Text> workshopTypeText;
    engine::Handle<engine::Text> workshopDescriptionText;

    // In slot order.
    void LockTile(bool lock) override;
    void InitBuyButtons(const std::shared_ptr<ItemDescription>& itemDescription) override;
    // Logged and shown empty when the entry is not a workshop kind.
    void InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                  const std::shared_ptr<SceneObjectState>& sceneObjectState) override;
};
