#include "story/StoryStateMainEngineerMessageHelper.h"

#include <fmt/format.h>

#include <exception>

#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "story/MainEngineerMessageWindowController.h"
#include "ui/InfoCloudDialog.h"
#include "ui/WindowController.h"

bool StoryStateMainEngineerMessageHelper::CanShowMessage() {
    // UNWIRED: MEMessageEveryDayRewardController.IsActive (no message while the daily reward shows)
    // UNWIRED: NewLevelInfoController.IsActive (no message while level-ups are pending or shown)
    return !WindowController::HasWindowAnimationShowHide();
}

bool StoryStateMainEngineerMessageHelper::SecondFrame(bool& isFirstFrame) {
    if (isFirstFrame) {
        isFirstFrame = false;
        return false;
    }
    isFirstFrame = true;
    return true;
}

void StoryStateMainEngineerMessageHelper::Update() {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        InfoCloudDialog* bubble = InfoCloudDialog::Instance();
        const bool canShow = CanShowMessage();
        MainEngineerMessageWindowController* window = MainEngineerMessageWindowController::Instance();
        if (!gameData || !canShow || InfoCloudDialog::NeedToShow || (bubble && bubble->IsActive())) {
            isFirstFrameStoryStateQueue = true;
            isFirstFrameStoryStateQueueW0 = true;
        } else if (gameData->storyStateMessageQueue.Count() != 0) {
            if (SecondFrame(isFirstFrameStoryStateQueue) && window) window->ShowMessageFromQueue();
        } else if (WindowController::WindowCounter() != 0 || gameData->storyStateMessageQueueW0.Count() == 0) {
            // UNWIRED: OrderSelectMode.isRunned (the machine selection for an order holds the W0 queue back too)
            isFirstFrameStoryStateQueue = true;
            isFirstFrameStoryStateQueueW0 = true;
        } else if (SecondFrame(isFirstFrameStoryStateQueueW0) && window) {
            window->ShowMessageFromQueueW0();
        }

        if (!InfoCloudDialog::NeedToShow || !canShow)
            isFirstFrameInfoCloud = true;
        else if (SecondFrame(isFirstFrameInfoCloud) && bubble)
            bubble->DoShowDialog();
        // UNWIRED: NewLevelInfoController.NeedToShow (a pending level-up: newLevelFrameCounter counts up to 1 while
        // any of the three flags is set, else ShowLevelInfoWindow runs and the counter returns to 0)
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryStateMainEngineerMessageHelper.Update() | {0}", error.what()));
    }
}
