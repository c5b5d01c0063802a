/*
 * Keeps an advert button's look in step with advert readiness: Update polls at a fixed interval
 * and calls InitAddButton only on a change or after Restart.
 */
#include "windows/reward/EveryDayRewardAddButton.h"

#include "economy/advert/AdvertManager.h"
#include "engine/time/Time.h"

void EveryDayRewardAddButton::Update() {
    if (!useUpdate) return;
    // The counter starts full, so the first Update checks at once.
    if (buttonStatusUpdateCounter < BUTTON_STATUS_UPDATE_INTERVAL) {
        buttonStatusUpdateCounter += engine::Time::DeltaTime();
        return;
    }
    buttonStatusUpdateCounter = 0.0f;
    // Without the preloader the button counts as ready, and InitAddButton leaves its look
    // untouched.
    const bool ready = !usePreloader || AdvertManager::Instance().AdvertIsReady(skipShowDelay);
    // The look changes on the way between loading and ready, as the button's animation would.
    if (!isInited || ready != adButtonIsReady) {
        isInited = true;
        InitAddButton(ready);
    }
}

void EveryDayRewardAddButton::InitAddButton(bool ready) {
    if (usePreloader) {
        if (engine::UIButton* button = addButton.Get()) button->SetInteractable(ready);
        if (GrayscaleImage* gray = grayscaleImageButton.Get()) gray->SetGrayscale(!ready);
        if (engine::Text* text = x2Text.Get()) text->SetColor(ready ? colorTextActive : colorTextLoad);
    }
    adButtonIsReady = ready;
}
