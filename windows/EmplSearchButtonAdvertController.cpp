/*
 * Keeps an advert button's look in step with advert readiness and turns a finished advert into the
 * end of one candidate search. Attach adds the parts and wires the tap, Init binds the
 * description, and Update polls; all three set the look through InitAddButton, which remembers the
 * last state. A tap runs ShowAdvert, and the result comes back to RewardAdvert through a callback.
 */
#include "windows/EmplSearchButtonAdvertController.h"

#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "economy/advert/AdvertManager.h"
#include "engine/time/Time.h"
#include "personnel/HRDataManager.h"
#include "personnel/ManDescription.h"
#include "windows/AdvertButtonLook.h"

bool EmplSearchButtonAdvertController::Offered(const ManDescription& manDescription) {
    return manDescription.EnableAdvertSearch;
}

EmplSearchButtonAdvertController& EmplSearchButtonAdvertController::Attach(engine::UIButton& button,
                                                                           const engine::Theme& theme) {
    engine::GameObject& object = button.GetGameObject();
    auto& controller = object.AddComponent<EmplSearchButtonAdvertController>();
    controller.addButton = &button;
    controller.grayscaleImageButton = &object.AddComponent<GrayscaleImage>();
    // The caption has to be looked up before the marker is added: the marker's text is a child too
    // and could be found in its place.
    if (engine::Text* caption = object.GetComponentInChildren<engine::Text>(true))
        controller.labelText = &caption->GetGameObject();
    controller.preloaderText = &AdvertButtonLook::AddWaitingMarker(object, theme);
    controller.preloader = &controller.preloaderText->GetGameObject();
    // The listener holds a handle, not a bare pointer, and does nothing once the controller is
    // gone.
    button.OnClick().AddListener([self = engine::Handle<EmplSearchButtonAdvertController>(&controller)] {
        if (EmplSearchButtonAdvertController* live = self.Get()) live->ShowAdvert();
    });
    // Grey with its marker until the first check finds an advert.
    controller.InitAddButton(false, true);
    return controller;
}

void EmplSearchButtonAdvertController::Init(const std::shared_ptr<ManDescription>& description) {
    manDescription = description;
    InitAddButton(AdvertManager::Instance().AdvertIsReady(skipShowDelay), true);
}

void EmplSearchButtonAdvertController::Update() {
    // The counter starts at the interval, so the first Update checks at once. After that, frames
    // of 0.04 s bring it to 0.12 in three steps and the fourth frame checks.
    if (buttonStatusUpdateCounter < BUTTON_STATUS_UPDATE_INTERVAL) {
        buttonStatusUpdateCounter += engine::Time::DeltaTime();
        return;
    }
    buttonStatusUpdateCounter = 0.0f;
    InitAddButton(AdvertManager::Instance().AdvertIsReady(skipShowDelay), false);
}

void EmplSearchButtonAdvertController::InitAddButton(bool isActive, bool forceUpdate) {
    // The force is needed for the first draw: `currentState` starts as false, so Attach's call
    // with false would otherwise be dropped.
    if (!forceUpdate && isActive == currentState) return;
    AdvertButtonLook::Show(isActive, addButton.Get(), grayscaleImageButton.Get(), labelText.Get(), preloaderText.Get());
    currentState = isActive;
}

void EmplSearchButtonAdvertController::ShowAdvert() {
    try {
        AdvertManager& adverts = AdvertManager::Instance();
        // Asked again because the button's look may lag behind the real readiness by a polling
        // interval.
        if (!adverts.AdvertIsReady(skipShowDelay)) return;
        adverts.ShowRewardedAdvert(
            [self = engine::Handle<EmplSearchButtonAdvertController>(this)](ShowResult result) {
                if (EmplSearchButtonAdvertController* live = self.Get()) live->RewardAdvert(result);
            },
            true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EmplSearchButtonAdvertController.ShowAdvert() | {0}", error.what()));
    }
}

void EmplSearchButtonAdvertController::RewardAdvert(ShowResult result) {
    try {
        switch (result) {
            // A failed or skipped advert leaves before both the reward and the time stamp.
            case ShowResult::Failed: DebugQuor::Log("Empl search advert failed."); return;
            case ShowResult::Skipped: DebugQuor::Log("Empl search advert skiped."); return;
            case ShowResult::Finished: break;
        }
        // With no pool or no bound description no search is ended, but the advert's time is still
        // recorded.
        if (HRDataManager* pool = HRDataManager::Instance(); pool && manDescription)
            pool->FinishSearchingOne(*manDescription);
        AdvertManager::SetAdvertLastTimeCurrent();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EmplSearchButtonAdvertController.RewardAdvert() | {0}", error.what()));
    }
}
