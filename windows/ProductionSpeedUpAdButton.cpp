/*
 * Keeps an advert button's look in step with whether an advert is ready. Attach gathers the parts
 * the look needs, Update polls AdvertManager on a timer, and InitAdButton records the answer and
 * applies it, so a repeated answer costs no redraw.
 */
#include "windows/ProductionSpeedUpAdButton.h"

#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "economy/advert/AdvertManager.h"
#include "engine/time/Time.h"
#include "windows/AdvertButtonLook.h"

ProductionSpeedUpAdButton& ProductionSpeedUpAdButton::Attach(engine::UIButton& button, const engine::Theme& theme) {
    engine::GameObject& object = button.GetGameObject();
    auto& controller = object.AddComponent<ProductionSpeedUpAdButton>();
    controller.adButton = &button;
    controller.grayscaleImageButton = &object.AddComponent<GrayscaleImage>();
    controller.rewardText = object.GetComponentInChildren<engine::Text>(true);
    controller.preloaderText = &AdvertButtonLook::AddWaitingMarker(object, theme);
    controller.preloaderGO = &controller.preloaderText->GetGameObject();
    return controller;
}

void ProductionSpeedUpAdButton::Update() {
    try {
        if (!useUpdate) return;
        // The counter starts at the full interval, so the first update passes the check; clearing
        // useUpdate stops both the count and the polling.
        buttonStatusUpdateCounter += engine::Time::DeltaTime();
        if (buttonStatusUpdateCounter < BUTTON_STATUS_UPDATE_INTERVAL) return;
        buttonStatusUpdateCounter = 0.0f;
        const bool ready = AdvertManager::Instance().AdvertIsReady(false);
        // Without isInited a first answer of false would equal the initial currentState, and the
        // waiting look would not be applied.
        if (!isInited || currentState != ready) InitAdButton(ready);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductionSpeedUpAdButton.Update() | {0}", error.what()));
    }
}

void ProductionSpeedUpAdButton::InitAdButton(bool isActive) {
    isInited = true;
    currentState = isActive;
    engine::Text* reward = rewardText.Get();
    AdvertButtonLook::Show(isActive, adButton.Get(), grayscaleImageButton.Get(),
                           reward ? &reward->GetGameObject() : nullptr, preloaderText.Get());
}
