#include "windows/MEMessageEmplController.h"

#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/GameEnums.h"
#include "personnel/ManDescription.h"
#include "ui/EntityInfoWindowController.h"
#include "engine/form/ThemedUi.h"

namespace {

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* shown = text.Get()) shown->SetText(value);
}

}  // namespace

void MEMessageEmplController::InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                                       const std::shared_ptr<SceneObjectState>& sceneObjectState) {
    (void)sceneObjectState;
    try {
        man_ = std::dynamic_pointer_cast<ManDescription>(item);
        if (!man_) DebugQuor::LogWarning("MEMessageEmplController.InitView() | the entry is not an employee");
        if (engine::UIButton* button = buyButton.Get()) {
            button->GetGameObject().SetActive(visibleBuyButtons && man_);
            // A panel shown again must not hire twice per tap.
            button->OnClick().RemoveAllListeners();
            if (man_) man_->AddShopTileButtonListeners(*button, nullptr, Currency::RUB);
        }
        UpdateView();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageEmplController.InitView() | {0}", error.what()));
    }
}

void MEMessageEmplController::UpdateView() {
    try {
        SetText(nameText, man_ ? man_->Name() : std::string());
        SetText(infoText, man_ ? man_->ExtendedDescription() : std::string());
        SetText(salaryText, man_ ? man_->SalaryText() : std::string());
        SetText(efficiencyText, man_ ? man_->EfficiencyPercentStr() : std::string());
        if (engine::UIButton* button = buyButton.Get())
            engine::form::ThemedUi::SetButtonCaption(*button, man_ ? man_->PriceRubStr() : std::string());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageEmplController.UpdateView() | {0}", error.what()));
    }
}

void MEMessageEmplController::UpdateViewIfShown() {
    EntityInfoWindowController* window = SceneService<EntityInfoWindowController>::Find();
    if (!window || !window->IsActive()) return;
    if (auto* panel = dynamic_cast<MEMessageEmplController*>(window->GetCurrentContentController())) panel->UpdateView();
}
