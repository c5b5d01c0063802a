#include "ui/widgets/ButtonTapPlaySoundController.h"

#include "core/sound/SoundManager.h"

void ButtonTapPlaySoundController::PlayTapButton() {
    if (SoundManager* sound = SoundManager::Instance(false)) sound->PlayTapButton();
}
