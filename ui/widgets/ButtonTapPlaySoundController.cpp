/*
 * Gives buttons a tap sound through a component that listens to their clicks. AddToButtons
 * attaches it to the buttons under a root, Awake registers PlayTapButton and OnDestroy removes it.
 */
#include "ui/widgets/ButtonTapPlaySoundController.h"

#include <exception>

#include "core/sound/SoundManager.h"
#include "engine/object/GameObject.h"
#include "engine/widgets/Button.h"

void ButtonTapPlaySoundController::PlayTapButton() {
    try {
        // Without a sound manager, or if playing throws, the tap stays silent and the click
        // carries on.
        if (SoundManager* sound = SoundManager::Instance(false)) sound->PlayTapButton();
    } catch (const std::exception&) {}
}

void ButtonTapPlaySoundController::AddToButtons(engine::GameObject& root) {
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(true)) {
        engine::GameObject& object = button->GetGameObject();
        // A second component would add a second listener and play the sound twice for one tap.
        if (!object.GetComponent<ButtonTapPlaySoundController>()) object.AddComponent<ButtonTapPlaySoundController>();
    }
}

void ButtonTapPlaySoundController::Awake() {
    if (engine::Button* button = GetComponent<engine::Button>())
        button->OnClick().AddPersistentListener<&ButtonTapPlaySoundController::PlayTapButton>(*this);
}

void ButtonTapPlaySoundController::OnDestroy() {
    if (engine::Button* button = GetComponent<engine::Button>())
        button->OnClick().RemovePersistentListener<&ButtonTapPlaySoundController::PlayTapButton>(*this);
}
