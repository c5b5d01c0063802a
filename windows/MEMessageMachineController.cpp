/*
 * Fills the card of a machine model and prepares its buy buttons for the tutorial. InitView casts
 * the entry, then sets buttons, icon, lock and texts from the result, and a failed cast runs
 * through the same steps with empty values. The overrides of LockTile and InitBuyButtons let the
 * base class do its part first and then add the big buttons.
 */
#include "windows/MEMessageMachineController.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/offers/SpecOfferManager.h"
#include "factory/MachineDescription.h"
#include "personnel/ManDescription.h"
#include "story/StoryStateEdu_Machine.h"
#include "story/StoryStateViewLock.h"
#include "story/StoryStateViewMarks.h"
#include "windows/tiles/TileViews.h"

// A model whose LifeTimeHourInt is 48 gives 48, a space and the translated unit.
std::string MEMessageMachineController::DurabilityText(const MachineDescription& model) {
    return fmt::format("{0} {1}", model.LifeTimeHourInt(), LangManager::Translate(HOURS_LABEL));
}

std::string MEMessageMachineController::NeedWorkerText(const MachineDescription& model) {
    const auto worker = ManDescription::Find(ManType::Worker, model.workersLvl, false);
    return worker ? worker->TileTxt() : std::string();
}

void MEMessageMachineController::LockTile(bool lock) {
    MEMessageContentController::LockTile(lock);
    // The big Rb button is a field of this class, so it has to be handed to the shared helper.
    LockBigButtons(lock, buyRbButtonBig);
}

void MEMessageMachineController::InitBuyButtons(const std::shared_ptr<ItemDescription>& itemDescription) {
    MEMessageContentController::InitBuyButtons(itemDescription);
    if (itemDescription) InitBigBuyButtons(*itemDescription, buyRbButtonBig);
}

void MEMessageMachineController::InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                                          const std::shared_ptr<SceneObjectState>& sceneObjectState) {
    try {
        MEMessageContentController::InitView(item, visibleBuyButtons, sceneObjectState);
        SetShown(buyRbButtonBig, visibleBuyButtons);
        machineDescription = std::dynamic_pointer_cast<MachineDescription>(item);
        const MachineDescription* model = machineDescription.get();
        if (!model) DebugQuor::LogWarning("MEMessageMachineController.InitView() | the entry is not a machine model");
        // Passes the cast pointer and not item, so an entry of another type arrives as null and
        // gets no big-button setup.
        InitBuyButtons(machineDescription);
        InitItemIcon(machineDescription, model && model->ScaleIcon());
        // A missing model counts as locked, the same as one that is not available.
        LockTile(!model || !model->IsAvailable());
        TileViews::SetText(kindOfMachineText, model ? DurationExtensions::ToDescription(model->kindOfMachine) : "");
        TileViews::SetText(needWorkerLvlText, model ? NeedWorkerText(*model) : std::string());
        TileViews::SetText(needPlayerLvlText, model ? model->PlayerLvlStrNotZero() : std::string());
        TileViews::SetText(expUpText, model ? model->ExpUpStr() : std::string());
        TileViews::SetText(durabilityText, model ? DurabilityText(*model) : std::string());
        // Shown only for a special-offer model whose offer is not running now; an ordinary model,
        // or one on offer, hides it.
        TileViews::SetShown(onlySpecOfferText,
                            model && model->isSpecOffer && !SpecOfferManager::IsOfferedNow(model));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageMachineController.InitView() | {0}", error.what()));
    }
}

void MEMessageMachineController::InitEduView() {
    // Runs on each call, before the checks below, so it does not depend on the first machine
    // lesson or on the model shown.
    StoryStateEdu::ActivateStoryEdu(StoryStateType::Of<StoryStateEdu_Machine4>(), true);
    const StoryStateType machine1 = StoryStateType::Of<StoryStateEdu_Machine1>();
    if (!StoryStateEdu::IsEduActive() || !StoryState::IsStoryActive(machine1)) return;
    if (!machineDescription || machineDescription->typeOfMachine != MachineDescription::TypeOfMachine::LP1) return;
    // The marks apply only to an LP1 model while the first lesson is active. Each button is
    // checked by itself, so a missing silver one does not keep the lock view from the gold one.
    if (engine::UIButton* silver = buyRUBButton.Get())
        StoryState::ActivateView<StoryStateViewClickBite>(silver->GetGameObject(), machine1);
    if (engine::UIButton* gold = buyGoldButton.Get())
        StoryState::ActivateView<StoryStateViewLock>(gold->GetGameObject(), machine1);
}
