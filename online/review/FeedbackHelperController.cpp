/*
 * Opens the rating window once it has been scheduled and the screen has stayed quiet for enough
 * frames, then removes itself. FeedbackController raises the flag, Update counts the frames and
 * calls back DoShowDialog.
 */
#include "online/review/FeedbackHelperController.h"

#include <fmt/format.h>

#include <exception>

#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/object/Destruction.h"
#include "online/review/FeedbackController.h"
#include "online/review/InAppReviewService.h"
#include "ui/InfoCloudDialog.h"
#include "ui/WindowController.h"

FeedbackHelperController::Statics FeedbackHelperController::statics_;

void FeedbackHelperController::Start() {
    if (!InAppReviewService::Current())
        DebugQuor::Log("FeedbackController | no in-app review on this platform: a good rating opens the store page");
    // After a final answer there is nothing left to wait for; None and Later keep the helper
    // alive.
    if (FeedbackController::State() == FeedbackController::FeedbackState::Done) engine::Destroy(this);
}

void FeedbackHelperController::Update() {
    if (!statics_.showFeedbackWindow) return;
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        // Checked again each frame, as a window or message may have come up since scheduling.
        // Resetting the counter means the quiet frames must be consecutive.
        if (WindowController::WindowCounter() != 0 || !gameData || gameData->storyStateMessageQueue.Count() != 0 ||
            InfoCloudDialog::NeedToShow) {
            statics_.frameCounter = 0;
            return;
        }
        // With a limit of 10, nine quiet frames return here and the tenth opens the window.
        if (++statics_.frameCounter < showWindowAfterFrame) return;
        statics_.showFeedbackWindow = false;
        if (FeedbackController* window = FeedbackController::Instance()) window->DoShowDialog();
        engine::Destroy(this);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FeedbackHelperController.Update() | {0}", error.what()));
    }
}
