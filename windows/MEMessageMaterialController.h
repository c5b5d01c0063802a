#pragma once
// The material panel: a material's kind and experience with the silver and gold buy buttons. Nothing opens it: the
// game has no material entries.
#include <memory>

#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "ui/MEMessageContentController.h"

class MaterialDescription;

class MEMessageMaterialController final : public MEMessageContentController {
public:
    engine::Handle<engine::Text> materialTypeText;
    engine::Handle<engine::Text> expUpText;
    std::shared_ptr<MaterialDescription> materialDescription;

    // Logged and shown empty when the entry is not a material.
    void InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                  const std::shared_ptr<SceneObjectState>& sceneObjectState) override;
};
