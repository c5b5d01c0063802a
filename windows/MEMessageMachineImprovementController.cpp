/*
 * Fills the card of a machine improvement and marks its silver button during the matching lesson.
 * InitView stores the cast entry before it sets buttons, icon, lock and texts, and a null entry
 * passes through the same steps to leave the texts blank and the buttons locked.
 */
#include "windows/MEMessageMachineImprovementController.h"

#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "factory/MachineImprovementDescription.h"
#include "story/StoryStateEdu_MachineImprove.h"
#include "story/StoryStateViewLock.h"
#include "story/StoryStateViewMarks.h"
#include "windows/tiles/TileViews.h"

void MEMessageMachineImprovementController::LockTile(bool lock) {
    MEMessageContentController::LockTile(lock);
    LockBigButtons(lock, buyRbButtonBig);
}

void MEMessageMachineImprovementController::InitBuyButtons(const std::shared_ptr<ItemDescription>& itemDescription) {
    MEMessageContentController::InitBuyButtons(itemDescription);
    // The base class gets the null entry too, but the big buttons need a real one because the
    // helper takes a reference.
    if (itemDescription) InitBigBuyButtons(*itemDescription, buyRbButtonBig);
}

void MEMessageMachineImprovementController::InitView(const std::shared_ptr<ItemDescription>& item,
                                                     bool visibleBuyButtons,
                                                     const std::shared_ptr<SceneObjectState>& sceneObjectState) {
    try {
        MEMessageContentController::InitView(item, visibleBuyButtons, sceneObjectState);
        // A first setting from the caller's wish alone; InitBigBuyButtons runs later, and only
        // when the cast succeeds.
        SetShown(buyRbButtonBig, visibleBuyButtons);
        machineImprovementDescription = std::dynamic_pointer_cast<MachineImprovementDescription>(item);
        const MachineImprovementDescription* entry = machineImprovementDescription.get();
        if (!entry) DebugQuor::LogWarning("MEMessageMachineImprovementController.InitView() | the entry is not an "
                                          "improvement");
        InitBuyButtons(machineImprovementDescription);
        InitItemIcon(machineImprovementDescription, entry && entry->ScaleIcon());
        // Locks both for a failed cast and for an improvement that is not available; only an
        // available one passes false.
        LockTile(!entry || !entry->IsAvailable());
        TileViews::SetText(improvementNameText, entry ? entry->Name() : std::string());
        TileViews::SetText(expUpText, entry ? entry->ExpUpStr() : std::string());
        TileViews::SetText(descriptionText, entry ? entry->ExtendedDescription() : std::string());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageMachineImprovementController.InitView() | {0}", error.what()));
    }
}

void MEMessageMachineImprovementController::InitEduView() {
    const StoryStateType improve = StoryStateType::Of<StoryStateEdu_MachineImprove>();
    // Unlike a check of the whole tutorial, this asks about the one lesson, and the silver
    // button's view is tied to that same lesson.
    if (!StoryState::IsStoryActive(improve)) return;
    if (engine::UIButton* silver = buyRUBButton.Get())
        StoryState::ActivateView<StoryStateViewClickBite>(silver->GetGameObject(), improve);
}
