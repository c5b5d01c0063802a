#pragma once
// The staff panel of the entity info window: one kind of employee at one level, his salary and efficiency, and the
// hire button at his price.
#include <memory>

#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "ui/MEMessageContentController.h"

class ManDescription;

class MEMessageEmplController final : public MEMessageContentController {
public:
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> infoText;
    engine::Handle<engine::Text> salaryText;
    engine::Handle<engine::Text> efficiencyText;
    engine::Handle<engine::UIButton> buyButton;

    // Logged and shown empty when the entry is not an employee.
    void InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                  const std::shared_ptr<SceneObjectState>& sceneObjectState) override;
    // The texts again, after a hire or a search changed them.
    void UpdateView();
    // UpdateView of the panel while the entity info window shows it.
    static void UpdateViewIfShown();

private:
    std::shared_ptr<ManDescription> man_;
};
