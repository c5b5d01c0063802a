/*
 * Fills the material card by casting the entry and handing the result to the base class's button
 * and icon setup, then writing two texts.
 */
#include "windows/MEMessageMaterialController.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/utils/DebugQuor.h"
#include "factory/MaterialDescription.h"
#include "windows/tiles/TileViews.h"

void MEMessageMaterialController::InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                                           const std::shared_ptr<SceneObjectState>& sceneObjectState) {
    try {
        MEMessageContentController::InitView(item, visibleBuyButtons, sceneObjectState);
        // Null for an entry of another type. The steps below still run with it, so texts from an
        // earlier material do not remain on the card.
        materialDescription = std::dynamic_pointer_cast<MaterialDescription>(item);
        const MaterialDescription* material = materialDescription.get();
        if (!material) DebugQuor::LogWarning("MEMessageMaterialController.InitView() | the entry is not a material");
        // This class does not override the button setup, so the base version does all of it.
        InitBuyButtons(materialDescription);
        InitItemIcon(materialDescription, false);
        TileViews::SetText(materialTypeText, material ? material->TileTxt() : std::string());
        TileViews::SetText(expUpText, material ? material->ExpUpStr() : std::string());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageMaterialController.InitView() | {0}", error.what()));
    }
}
