#include "windows/MEMessageMachineImprovementController.h"

#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "factory/MachineImprovementDescription.h"
#include "windows/tiles/TileViews.h"

MEMessageMachineImprovementController::ShownButtons MEMessageMachineImprovementController::BigButtonRule(
    bool noSilverPrice, bool visibleBuyButtons, double rbPrice) {
    ShownButtons shown;
    shown.pair = !noSilverPrice && visibleBuyButtons;
    shown.bigGold = noSilverPrice && visibleBuyButtons && rbPrice <= 0.0;
    shown.bigRb = noSilverPrice && visibleBuyButtons && rbPrice > 0.0;
    return shown;
}

void MEMessageMachineImprovementController::LockTile(bool lock) {
    MEMessageContentController::LockTile(lock);
    for (const auto* button : {&buyGoldButtonBig, &buyRbButtonBig})
        SetInteractable(*button, !lock && !IsNoPrice(*button));
}

void MEMessageMachineImprovementController::InitBuyButtons(const std::shared_ptr<ItemDescription>& itemDescription) {
    MEMessageContentController::InitBuyButtons(itemDescription);
    if (!itemDescription) return;
    SetTextButton(buyGoldButtonBig, PriceCaption(*itemDescription, Currency::Gold));
    SetTextButton(buyRbButtonBig, PriceCaption(*itemDescription, Currency::Rb));
    for (const auto& [button, currency] :
         {std::pair{&buyGoldButtonBig, Currency::Gold}, std::pair{&buyRbButtonBig, Currency::Rb}})
        if (engine::UIButton* live = button->Get()) {
            live->OnClick().RemoveAllListeners();
            itemDescription->AddShopTileButtonListeners(*live, nullptr, currency);
        }
    const ShownButtons shown =
        BigButtonRule(IsNoPrice(buyRUBButton), visibleBuyButton, itemDescription->PriceValue(Currency::Rb));
    SetShown(buyRUBButton, shown.pair);
    SetShown(buyGoldButton, shown.pair);
    SetShown(buyGoldButtonBig, shown.bigGold);
    SetShown(buyRbButtonBig, shown.bigRb);
}

void MEMessageMachineImprovementController::InitView(const std::shared_ptr<ItemDescription>& item,
                                                     bool visibleBuyButtons,
                                                     const std::shared_ptr<SceneObjectState>& sceneObjectState) {
    try {
        MEMessageContentController::InitView(item, visibleBuyButtons, sceneObjectState);
        SetShown(buyRbButtonBig, visibleBuyButtons);
        machineImprovementDescription = std::dynamic_pointer_cast<MachineImprovementDescription>(item);
        const MachineImprovementDescription* entry = machineImprovementDescription.get();
        if (!entry) DebugQuor::LogWarning("MEMessageMachineImprovementController.InitView() | the entry is not an "
                                          "improvement");
        InitBuyButtons(machineImprovementDescription);
        InitItemIcon(machineImprovementDescription, entry && entry->ScaleIcon());
        LockTile(!entry || !entry->IsAvailable());
        TileViews::SetText(improvementNameText, entry ? entry->Name() : std::string());
        TileViews::SetText(expUpText, entry ? entry->ExpUpStr() : std::string());
        TileViews::SetText(descriptionText, entry ? entry->ExtendedDescription() : std::string());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageMachineImprovementController.InitView() | {0}", error.what()));
    }
}

void MEMessageMachineImprovementController::InitEduView() {
    // UNWIRED: StoryStateEdu_MachineImprove.IsStoryActive (while its step runs, the click-bite view on the silver
    // button)
}
