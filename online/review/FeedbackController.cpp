/*
 * Decides when to ask for a rating, runs the window through its steps and stores the answer.
 * ShowDialogStatic checks the conditions and only raises a flag in FeedbackHelperController, which
 * later calls DoShowDialog. The window then goes from the stars through OkButtonOnClick to thanks
 * or to the yes and no buttons, and Yes, No and Later store their answer through CloseAnswered.
 * The shared statics keep the question from being scheduled twice in a run and hold the state of
 * the in-app review.
 */
#include "online/review/FeedbackController.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/TextFormat.h"
#include "economy/store/DonateManager.h"
#include "engine/prefs/Preferences.h"
#include "online/analytics/AnalyticsController.h"
#include "online/review/FeedbackHelperController.h"
#include "ui/InfoCloudDialog.h"

namespace {

void SetShown(const engine::Handle<engine::UIButton>& button, bool shown) {
    if (engine::UIButton* live = button.Get()) live->GetGameObject().SetActive(shown);
}

}  // namespace

FeedbackController::Statics FeedbackController::statics_;

FeedbackController* FeedbackController::Instance() { return SceneService<FeedbackController>::Find(); }

// Reading can also write: a missing or invalid value is replaced in the preferences, so the next
// read finds a proper one.
FeedbackController::FeedbackState FeedbackController::State() {
    if (!engine::Preferences::HasKey(PREFS_VAR_NAME)) {
        SetState(FeedbackState::None);
        return FeedbackState::None;
    }
    const std::int32_t stored = engine::Preferences::GetInt(PREFS_VAR_NAME, 0);
    // Checked before the cast because a stored 7 would equal none of the three states, and
    // NeedShowFeedbackWindow would then refuse for good.
    if (stored < static_cast<std::int32_t>(FeedbackState::None) ||
        stored > static_cast<std::int32_t>(FeedbackState::Done)) {
        DebugQuor::LogWarning(fmt::format("FeedbackController.State | stored {0} is no answer; it reads as None", stored));
        SetState(FeedbackState::None);
        return FeedbackState::None;
    }
    return static_cast<FeedbackState>(stored);
}

void FeedbackController::SetState(FeedbackState state) {
    engine::Preferences::SetInt(PREFS_VAR_NAME, static_cast<std::int32_t>(state));
    engine::Preferences::Save();
}

// The flag is tested first, so once the question is scheduled or finally answered the frequent
// triggers end here until ResetStatics.
void FeedbackController::ShowDialogStatic() {
    try {
        if (statics_.skipShowDialogStatic) return;
        if (FeedbackController* window = Instance()) window->ShowDialog();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FeedbackController.ShowDialogStatic error | {0}", error.what()));
    }
}

void FeedbackController::ShowDialog() {
    if (NeedShowFeedbackWindow()) ShowDialogDelayed();
}

// Tells lasting refusals from passing ones. A final answer switches the question off for this run;
// every later check just returns false, so the next trigger tries again.
bool FeedbackController::NeedShowFeedbackWindow() {
    if (!needShowDialog) return false;
    const FeedbackState state = State();
    if (state == FeedbackState::Done) {
        needShowDialog = false;
        statics_.skipShowDialogStatic = true;
        return false;
    }
    const GameDataManager* gameData = GameDataManager::Instance();
    const RemoteConfigManager* remote = RemoteConfigManager::Instance();
    // The question waits while a window is open, story messages are queued or the data isn't there
    // yet. A configured level of 0 or less turns it off.
    if (WindowCounter() != 0 || !gameData || !gameData->playerState || !remote || remote->FeedbackLvl() <= 0 ||
        gameData->storyStateMessageQueue.Count() != 0)
        return false;
    // A good rating needs a page to lead to.
    if (FeedbackURL().empty()) return false;
    // Both limits must be met, whatever the level: with a configured level of 5, level 5 with 80
    // experience passes, but level 6 with 10 doesn't.
    if (state == FeedbackState::None)
        return gameData->playerState->Lvl() >= remote->FeedbackLvl() &&
               gameData->playerState->Experience() >= FEEDBACK_EXP;
    // After Later only the time counts; level and experience aren't checked again.
    return state == FeedbackState::Later && Singleton::CurrentDateTime() >= gameData->feedbackLater;
}

// The skip flag is set when the window is scheduled, not when it opens, so triggers in the frames
// between can't schedule it again.
void FeedbackController::ShowDialogDelayed() {
    FeedbackHelperController::SetShowFeedbackWindow(true);
    statics_.skipShowDialogStatic = true;
}

void FeedbackController::DoShowDialog() {
    ShowWindow(0);
    RequestReviewFlowAndroid();
}

// An open window is left alone, since preparing the stars again would wipe the player's choice. If
// that preparation fails, the error is logged and the window still opens.
void FeedbackController::ShowWindow(int activeTabNum) {
    if (IsActive()) return;
    try {
        ShowStarsView();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FeedbackController.ShowWindow() | {0}", error.what()));
    }
    WindowController::ShowWindow(activeTabNum);
}

// Puts every part back to the first step, because OkButtonOnClick hides some and shows others. The
// rate of 0 and the disabled OK button belong together.
void FeedbackController::ShowStarsView() {
    currentRate = 0;
    for (int n = 0; n < STAR_COUNT; ++n) {
        SetShown(starButtons[n], true);
        if (engine::UiImage* star = starImages[n].Get()) star->SetSprite(grayStarSprite);
    }
    SetShown(okButton, true);
    if (engine::UIButton* ok = okButton.Get()) ok->SetInteractable(false);
    SetShown(laterButton, true);
    SetShown(yesButton, false);
    SetShown(noButton, false);
    SetShown(closeButton, false);
    if (engine::Text* question = questionText.Get()) question->SetText(LangManager::Translate(QUESTION_LABEL));
}

// The rate counts from 1 and the stars from 0: a rate of 3 turns stars 0, 1 and 2 gold and leaves
// 3 and 4 grey. A rate of 0 greys all of them and disables OK again.
void FeedbackController::PressStar(std::int32_t rate) {
    for (int n = 0; n < STAR_COUNT; ++n)
        if (engine::UiImage* star = starImages[n].Get()) star->SetSprite(n < rate ? goldStarSprite : grayStarSprite);
    currentRate = rate;
    if (engine::UIButton* ok = okButton.Get()) ok->SetInteractable(rate > 0);
}

void FeedbackController::OkButtonOnClick() {
    try {
        // The button is disabled until a star is chosen; a stray call does nothing.
        if (currentRate <= 0) return;
        for (const auto& star : starButtons) SetShown(star, false);
        SetShown(okButton, false);
        SetShown(laterButton, false);
        engine::Text* question = questionText.Get();
        // Rates 4 and 5 lead to the store question, 1 to 3 to the thanks with the close button.
        // Nothing is stored in this step.
        if (currentRate >= GOOD_RATE) {
            if (question)
                question->SetText(TextFormat::Format(LangManager::Translate(GOOD_RATE_LABEL), DonateManager::StoreName()));
            SetShown(yesButton, true);
            const RemoteConfigManager* remote = RemoteConfigManager::Instance();
            // Without a remote configuration the built-in initial value decides. When forced, the
            // no button is hidden and the yes button gets its own label.
            const bool force = remote ? remote->ForceStoreReview() : RemoteConfigManager::InitialForceStoreReview();
            // The yes button stands alone in the centre of its row once the no button is hidden.
            SetShown(noButton, !force);
            if (engine::Text* yes = yesButtonText.Get())
                yes->SetText(LangManager::Translate(force ? FORCED_YES_LABEL : YES_LABEL));
        } else {
            if (question) question->SetText(LangManager::Translate(LOW_RATE_LABEL));
            SetShown(closeButton, true);
        }
        if (AnalyticsController* analytics = AnalyticsController::Instance())
            analytics->FeedbackGameEvent(currentRate);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FeedbackController.OkButtonOnClick() | {0}", error.what()));
    }
}

// Stores the answer before closing, so that whatever reads State as the window closes already
// finds the new one.
void FeedbackController::CloseAnswered(FeedbackState state) {
    SetState(state);
    CloseWindow();
}

void FeedbackController::YesAction() {
    try {
        // Done is stored before the review is tried, so a review that fails or is abandoned
        // doesn't bring the question back.
        CloseAnswered(FeedbackState::Done);
        const RemoteConfigManager* remote = RemoteConfigManager::Instance();
        const bool useNative =
            remote ? remote->UseNativeRequestStoreReview() : RemoteConfigManager::InitialUseNativeRequestStoreReview();
        // The in-app review needs both the setting and a bound service; if either is missing, the
        // store page opens.
        if (useNative && InAppReviewService::Current()) {
            ShowAndroidReviewWindow();
        } else {
            OpenStorePage();
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FeedbackController.YesAction() | {0}", error.what()));
    }
}

void FeedbackController::NoAction() {
    try {
        CloseAnswered(FeedbackState::Done);
        DropReview();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FeedbackController.NoAction() | {0}", error.what()));
    }
}

void FeedbackController::LaterAction() {
    try {
        // The time goes into the game data and the state into the device preferences. Later
        // pressed on Monday at 18:00 allows the question from Tuesday at 18:00. Without game data
        // only the state is stored.
        if (GameDataManager* gameData = GameDataManager::Instance())
            gameData->feedbackLater = Singleton::CurrentDateTime() + engine::TimeSpan::FromDays(1);
        CloseAnswered(FeedbackState::Later);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FeedbackController.LaterAction() | {0}", error.what()));
    }
}

void FeedbackController::ResetStatics() {
    // The generation is carried over the wipe and raised, say from 3 to 4. Reset to 0 with the
    // rest, it would be the same after each reset, and a late review answer could pass for a
    // current one.
    const std::uint32_t generation = statics_.generation + 1;
    statics_ = {};
    statics_.generation = generation;
    FeedbackHelperController::ResetStatics();
}
