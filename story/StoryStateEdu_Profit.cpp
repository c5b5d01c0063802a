/*
 * Teaches collecting profit from the first machine and lends its camera focus and scene arrow to
 * other lessons. Activate prepares something to collect, then InitView sends the camera to the
 * machine and draws the arrow on arrival. Camera input stays off from a started focus until
 * SetDone. The static helpers look the first machine up anew on each call and allow for there
 * being none.
 */
#include "story/StoryStateEdu_Profit.h"

#include <fmt/format.h>

#include <exception>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/GameEnums.h"
#include "engine/object/GameObject.h"
#include "factory/MachineController.h"
#include "factory/MachineState.h"
#include "story/StoryStateEduFacts.h"
#include "story/StoryStateViewMarks.h"
#include "story/StoryStateEdu_RunProduct.h"
#include "windows/UIManager.h"

std::string StoryStateEdu_Profit::ActivateTxt() { return LangManager::Translate("LBLW0214"); }

bool StoryStateEdu_Profit::ValidateActivate() {
    return IsStoryDone(StoryStateType::Of<StoryStateEdu_RunProduct2>());
}

void StoryStateEdu_Profit::Activate() {
    StoryStateEdu::Activate();
    UnlockOrderProfit();
    RewardProfitForNextLevel();
    AddCentreMessage(NotifCenterMessageType::Edu7);
}

// NewLvl waits for the level-up window, not for this completion.
void StoryStateEdu_Profit::SetDone(bool showMessage) {
    // Counterpart of InitView, which leaves camera input off once a focus has started.
    SetCameraInput(true);
    StoryStateEdu::SetDone(showMessage);
}

void StoryStateEdu_Profit::InitView() {
    if (!IsActive()) return;
    // With no first machine the call returns false, so input stays on and no arrow is drawn.
    SetCameraInput(!SetFirstMachineInCenterOfScreen(
        [self = weak_from_this()] {
            if (const auto state = self.lock()) ActivateSceneViewForFirstMachine(*state, false);
        }));
}

StoryStateViewArrowScene* StoryStateEdu_Profit::ActivateSceneViewForFirstMachine(StoryState& storyState,
                                                                                 bool showEduSceneView) {
    try {
        MachineController* controller = StoryStateEduFacts::FirstMachineController();
        // The camera may arrive well after the request, and the lesson may have ended meanwhile;
        // without this check a finished lesson would get an arrow.
        if (!controller || !storyState.IsActive()) return nullptr;
        // Both flags are set before the view is made, because the view is handed this state.
        storyState.showEduShadow = true;
        storyState.showEduSceneView = showEduSceneView;
        return StoryStateView::ActivateForObject<StoryStateViewArrowScene>(controller->MachineSprite(), storyState);
    } catch (const std::exception& error) {
        DebugQuor::LogError(
            fmt::format("StoryStateEdu_Profit.ActivateSceneViewForFirstMachine() | {0}", error.what()));
        return nullptr;
    }
}

std::shared_ptr<MachineState> StoryStateEdu_Profit::FirstMachine() { return StoryStateEduFacts::FirstMachine(); }

bool StoryStateEdu_Profit::SetFirstMachineInCenterOfScreen(std::function<void()> focusAction) {
    try {
        MachineController* controller = StoryStateEduFacts::FirstMachineController();
        // False tells the caller that no focus started, so it must not hold camera input;
        // focusAction is then not called.
        if (!controller) return false;
        UIManager::FocusCameraOnItem(controller->FocusCameraPos(), std::move(focusAction), UIManager::CamSizeDefault(),
                                     false);
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(
            fmt::format("StoryStateEdu_Profit.SetFirstMachineInCenterOfScreen() | {0}", error.what()));
        return false;
    }
}

IsoObject* StoryStateEdu_Profit::SceneObjectTargetFirstMachine() {
    return StoryStateEduFacts::FirstMachineController();
}

void StoryStateEdu_Profit::RewardProfitForNextLevel() {
    const std::shared_ptr<MachineState> machine = FirstMachine();
    const GameDataManager* gameData = GameDataManager::Instance();
    const PlayerState* player = gameData ? gameData->playerState.get() : nullptr;
    if (!machine || !player) return;
    // With 100 needed, 20 waiting in the machine and 50 already held by the player, missing is 30.
    // The cast drops any fraction, and a result of 0 or less means enough is waiting already, so
    // nothing is added.
    const auto missing = static_cast<std::int64_t>(static_cast<double>(player->GetExp4LvlUp()) -
                                                   static_cast<double>(machine->ProfitExp()) -
                                                   static_cast<double>(player->Experience()));
    if (missing >= 1) machine->AddProfitExp(static_cast<float>(missing));
    // Money is added only when none at all is waiting; even a small uncollected amount is left as
    // it is.
    if (machine->ProfitRub() == 0.0f) machine->AddProfitMoney(TOP_UP_RUB, Currency::RUB);
}
