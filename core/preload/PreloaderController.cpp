/*
 * Leads from the first frame to the main scene. Start opens the privacy policy window, or goes
 * straight to the loading view when the policy was accepted earlier or there is no window;
 * accepting it leads to the same view. Update stays idle until canStart is set, then waits out
 * delayTime and begins loading the scene with its activation held back. LoadingProgress shows the
 * percentage and finally lets the scene activate.
 */
#include "core/preload/PreloaderController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/utils/DebugQuor.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/ScreenSleep.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

std::string PreloaderController::PercentText(float progress) {
    // Progress is measured against kReadyProgress, so half of that value reads 50% and reaching it
    // reads 100%. Rounding down keeps 100% from appearing early.
    const float part = std::clamp(progress / engine::AsyncOperation::kReadyProgress, 0.0f, 1.0f);
    return fmt::format("{0}%", static_cast<int>(std::floor(part * 100.0f)));
}

void PreloaderController::Start() {
    try {
        engine::ScreenSleep::SetTimeout(engine::SleepTimeout::NeverSleep);
        // The key's presence alone counts as acceptance; its value is not read.
        if (engine::Preferences::HasKey(PRIVACY_POLICY_PREFS_KEY) || !privacyPolicyWindow) {
            ShowLoadingView();
            return;
        }
        // The window's texts are translated where it is built, from the same language tables.
        privacyPolicyWindow->Show();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PreloaderController.Start() | {0}", error.what()));
    }
}

void PreloaderController::AcceptPrivacyPolicy() {
    try {
        engine::Preferences::SetInt(PRIVACY_POLICY_PREFS_KEY, 1);
        if (!privacyPolicyWindow) {
            ShowLoadingView();
            return;
        }
        // A second tap while the window goes must not show the loading view twice.
        if (privacyPolicyWindow->Visibility() == engine::UIView::VisibilityState::Hiding) return;
        // Subscribed before Hide is called, so that a hide finishing at once is not missed; the
        // loading view below follows the same order.
        privacyPolicyWindow->OnHideFinished().Subscribe([this] { ShowLoadingView(); });
        privacyPolicyWindow->Hide();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PreloaderController.AcceptPrivacyPolicy() | {0}", error.what()));
    }
}

void PreloaderController::ShowLoadingView() {
    if (!preloaderMainWindow) {
        AllowLoadMainScene();
        return;
    }
    preloaderMainWindow->OnShowFinished().Subscribe([this] { AllowLoadMainScene(); });
    preloaderMainWindow->Show();
}

void PreloaderController::Update() {
    if (!canStart) return;
    if (preloaderGO && !preloaderGO->ActiveSelf()) preloaderGO->SetActive(true);
    if (loadingIsStarted) {
        // Update keeps running during the load, so this flag keeps the coroutine from being
        // started again each frame.
        if (!corIsStarted) {
            corIsStarted = true;
            StartCoroutine(LoadingProgress());
        }
        return;
    }
    curDelayValue += engine::Time::DeltaTime();
    // With an empty sceneName nothing is loaded and the wait goes on.
    if (curDelayValue >= delayTime && !sceneName.empty()) {
        LoadSceneAsync(sceneName);
        loadingIsStarted = true;
    }
}

void PreloaderController::LoadSceneAsync(std::string_view name) {
    async = engine::SceneManager::LoadSceneAsync(name);
    // Without this the new scene could take over as soon as it is loaded, before LoadingProgress
    // allows it.
    if (async) async->SetAllowSceneActivation(false);
}

engine::Routine PreloaderController::LoadingProgress() {
    // A null operation ends the coroutine at once.
    while (async && !async->IsDone()) {
        if (async->Progress() < engine::AsyncOperation::kReadyProgress) {
            if (textPourcentage) textPourcentage->SetText(PercentText(async->Progress()));
        } else {
            // Reaching kReadyProgress does not end the loop; it goes on each frame until the
            // operation reports that it is done.
            async->SetAllowSceneActivation(true);
        }
        co_await engine::NextFrame();
    }
}
