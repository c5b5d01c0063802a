/*
 * Chooses on each Update which waiting message may appear. A wanted info bubble holds back both
 * queues, and the main queue goes before the W0 queue, which also needs all windows closed and no
 * order selection running. Each of the three has a flag that delays it to the second pass in which
 * it may show, and a blocked pass arms the flag again. A pending level-up stops them all and opens
 * its own window after a short wait.
 */
#include "story/StoryStateMainEngineerMessageHelper.h"

#include <fmt/format.h>

#include <exception>

#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderSelectMode.h"
#include "story/MainEngineerMessageWindowController.h"
#include "ui/InfoCloudDialog.h"
#include "ui/WindowController.h"
#include "windows/NewLevelInfoController.h"
#include "windows/reward/MEMessageEveryDayRewardController.h"

bool StoryStateMainEngineerMessageHelper::CanShowMessage() {
    if (MEMessageEveryDayRewardController::IsActiveStatic()) return false;
    if (NewLevelInfoController::NeedToShow() || NewLevelInfoController::IsActivated()) return false;
    return !WindowController::HasWindowAnimationShowHide();
}

// Successive calls on an armed flag give false, true, false, true: the second call arms it again
// for the next message.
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
            // SecondFrame is asked before the window, so the flag advances even while there is no
            // window.
            if (SecondFrame(isFirstFrameStoryStateQueue) && window) window->ShowMessageFromQueue();
        } else if (WindowController::WindowCounter() != 0 || OrderSelectMode::Instance().IsRunned() ||
                   gameData->storyStateMessageQueueW0.Count() == 0) {
            isFirstFrameStoryStateQueue = true;
            isFirstFrameStoryStateQueueW0 = true;
        } else if (SecondFrame(isFirstFrameStoryStateQueueW0) && window) {
            window->ShowMessageFromQueueW0();
        }

        if (!InfoCloudDialog::NeedToShow || !canShow)
            isFirstFrameInfoCloud = true;
        else if (SecondFrame(isFirstFrameInfoCloud) && bubble)
            bubble->DoShowDialog();
        // A pending level-up waits two frames at most; at once when every flag is armed.
        if (NewLevelInfoController::NeedToShow()) {
            const bool anySet = isFirstFrameStoryStateQueue || isFirstFrameStoryStateQueueW0 || isFirstFrameInfoCloud;
            // CanShowMessage refuses while a level-up is pending, so the branches above have just
            // armed the flags. The counter goes from 0 to 1 to 2 in two passes, and the third
            // opens the window.
            if (newLevelFrameCounter <= 1 && anySet) {
                ++newLevelFrameCounter;
            } else {
                NewLevelInfoController::ShowLevelInfoWindow();
                newLevelFrameCounter = 0;
            }
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryStateMainEngineerMessageHelper.Update() | {0}", error.what()));
    }
}
