/*
 * Shows a waiting overlay and decides each frame whether it may go. Show restarts both counters;
 * Hide records the request and its action, and unless forced leaves the hiding to Update.
 */
#include "core/preload/CommonPreloaderController.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/time/Time.h"

CommonPreloaderController* CommonPreloaderController::Instance() {
    return SceneService<CommonPreloaderController>::Find();
}

void CommonPreloaderController::Show(std::string message, float timeOutValue, float hideTimeValue) {
    if (preloaderText) preloaderText->SetText(std::move(message));
    // Drops a hide request still pending, which would otherwise close the new message.
    needHide = false;
    timeOut = timeOutValue;
    hideTime = hideTimeValue;
    ResetTimeOut();
    GetGameObject().SetActive(true);
}

void CommonPreloaderController::Hide(std::function<void()> action, bool forceHide) {
    needHide = true;
    hideAction = std::move(action);
    if (forceHide) DoHide();
}

void CommonPreloaderController::ResetTimeOut() {
    timeOutCounter = 0.0f;
    hideTimeCounter = 0.0f;
}

void CommonPreloaderController::Update() {
    const float frame = engine::Time::DeltaTime();
    // Tested before this frame's time is added: with timeOut 0.8, the overlay goes on the first
    // frame that begins with more than 0.8 seconds counted.
    if (timeOutCounter > timeOut && needHide) {
        DoHide();
        return;
    }
    timeOutCounter += frame;
    // A hideTime of 0 turns the automatic hide off.
    if (hideTime != 0.0f && hideTimeCounter > hideTime)
        DoHide();
    else
        hideTimeCounter += frame;
}

void CommonPreloaderController::DoHide() {
    needHide = false;
    GetGameObject().SetActive(false);
    // The action runs after the overlay is deactivated, so one that calls Show leaves it visible.
    try {
        if (hideAction) hideAction();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("CommonPreloaderController.Hide() | {0}", error.what()));
    }
}
