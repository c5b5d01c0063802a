#include "windows/EmplSearchButtonAdvertController.h"

#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "economy/advert/AdvertManager.h"
#include "economy/advert/AdvertProvider.h"
#include "core/lang/LangManager.h"
#include "engine/form/Part.h"
#include "engine/form/ThemedUi.h"
#include "engine/time/Time.h"
#include "personnel/HRDataManager.h"
#include "personnel/ManDescription.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get(); live && live->ActiveSelf() != shown) live->SetActive(shown);
}

}  // namespace

bool EmplSearchButtonAdvertController::Offered(const ManDescription& manDescription) {
    return manDescription.EnableAdvertSearch && AdvertProvider::Current() != nullptr;
}

EmplSearchButtonAdvertController& EmplSearchButtonAdvertController::Attach(engine::UIButton& button,
                                                                           const engine::Theme& theme) {
    engine::GameObject& object = button.GetGameObject();
    auto& controller = object.AddComponent<EmplSearchButtonAdvertController>();
    controller.addButton = &button;
    controller.grayscaleImageButton = &object.AddComponent<GrayscaleImage>();
    if (engine::Text* caption = object.GetComponentInChildren<engine::Text>(true))
        controller.labelText = &caption->GetGameObject();
    engine::RectTransform& marker = engine::form::ThemedUi::Stretch("preloader", object);
    engine::form::ThemedUi(theme).Label(marker.GetGameObject(), LangManager::Translate(AdvertManager::LOADING_LABEL),
                                        engine::form::TextLook{"small", "text", false, 10},
                                        engine::TextAnchor::MiddleCenter);
    controller.preloader = &marker.GetGameObject();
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
    if (buttonStatusUpdateCounter < BUTTON_STATUS_UPDATE_INTERVAL) {
        buttonStatusUpdateCounter += engine::Time::DeltaTime();
        return;
    }
    buttonStatusUpdateCounter = 0.0f;
    InitAddButton(AdvertManager::Instance().AdvertIsReady(skipShowDelay), false);
}

void EmplSearchButtonAdvertController::InitAddButton(bool isActive, bool forceUpdate) {
    if (!forceUpdate && isActive == currentState) return;
    if (engine::UIButton* button = addButton.Get()) button->SetInteractable(isActive);
    if (GrayscaleImage* gray = grayscaleImageButton.Get()) gray->SetGrayscale(!isActive);
    Show(labelText, isActive);
    Show(preloader, !isActive);
    currentState = isActive;
}

void EmplSearchButtonAdvertController::ShowAdvert() {
    try {
        AdvertManager& adverts = AdvertManager::Instance();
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
            case ShowResult::Failed: DebugQuor::Log("Empl search advert failed."); return;
            case ShowResult::Skipped: DebugQuor::Log("Empl search advert skiped."); return;
            case ShowResult::Finished: break;
        }
        if (HRDataManager* pool = HRDataManager::Instance(); pool && manDescription)
            pool->FinishSearchingOne(*manDescription);
        AdvertManager::SetAdvertLastTimeCurrent();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EmplSearchButtonAdvertController.RewardAdvert() | {0}", error.what()));
    }
}
