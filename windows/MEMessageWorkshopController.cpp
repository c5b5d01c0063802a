/*
 * Shows one workshop kind by casting the general entry and feeding the buttons, the icon, the lock
 * and two texts from it. InitView drives the order, and the two other overrides add the big
 * buttons to what the base does.
 */
#include "windows/MEMessageWorkshopController.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/utils/DebugQuor.h"
#include "factory/WorkshopDescription.h"
#include "windows/tiles/TileViews.h"

namespace {

// A workshop has no Rb price, so the big Rb button never shows.
const engine::Handle<engine::UIButton> NoRbButton;

}  // namespace

void MEMessageWorkshopController::LockTile(bool lock) {
    MEMessageContentController::LockTile(lock);
    LockBigButtons(lock, NoRbButton);
}

void MEMessageWorkshopController::InitBuyButtons(const std::shared_ptr<ItemDescription>& itemDescription) {
    MEMessageContentController::InitBuyButtons(itemDescription);
    // The big buttons need a real entry to read prices from; with none they are left as they were.
    if (itemDescription) InitBigBuyButtons(*itemDescription, NoRbButton);
}

void MEMessageWorkshopController::InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                                           const std::shared_ptr<SceneObjectState>& sceneObjectState) {
    try {
        MEMessageContentController::InitView(item, visibleBuyButtons, sceneObjectState);
        // The cast gives null for a missing entry as well as for one of another kind; each step
        // below accepts that null, ending in a locked panel with empty texts.
        const auto workshop = std::dynamic_pointer_cast<WorkshopDescription>(item);
        if (!workshop) DebugQuor::LogWarning("MEMessageWorkshopController.InitView() | the entry is not a workshop");
        InitBuyButtons(workshop);
        InitItemIcon(workshop, false);
        LockTile(!workshop || !workshop->IsAvailable());
        TileViews::SetText(workshopTypeText, workshop ? workshop->TileTxt() : std::string());
        TileViews::SetText(workshopDescriptionText,
                           workshop ? workshop->ExtendedDescription() + workshop->BuildingTimeStr() : std::string());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageWorkshopController.InitView() | {0}", error.what()));
    }
}
