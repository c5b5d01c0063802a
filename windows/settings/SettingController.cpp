/*
 * Handles the settings' two sound switches, the new-game request and the frame-by-frame progress
 * of quitting. A switch flips the value in SettingManager and then redraws both buttons from it,
 * so the controller keeps no copy that could drift. A new game starts only after the dialog's
 * confirming button.
 */
#include "windows/settings/SettingController.h"

#include <fmt/format.h>

#include <exception>

#include "core/GameManager.h"
#include "core/lang/LangManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/time/Time.h"
#include "engine/widgets/UiImage.h"
#include "ui/InfoActionDialogController.h"
#include "windows/settings/SettingWindowController.h"

namespace {

// Swaps the button's sprite by state. A button that is gone, or has no image on its own object, is
// skipped.
void ShowState(const engine::Handle<engine::UIButton>& button, bool on, const std::string& enabled,
               const std::string& disabled) {
    engine::UIButton* live = button.Get();
    if (!live) return;
    if (auto* face = live->GetComponent<engine::UiImage>()) face->SetSprite(on ? enabled : disabled);
}

}  // namespace

void SettingController::InitViewButtons() {
    SettingManager& settings = SettingManager::Instance();
    ShowState(backTrackButton, settings.PlayBacktrack(), backTrackButtonSpriteEnable, backTrackButtonSpriteDisable);
    ShowState(otherSoundsButton, settings.PlayOtherSounds(), otherSoundsButtonSpriteEnable,
              otherSoundsButtonSpriteDisable);
}

// Reads the setting, stores its opposite and redraws, so the button shows what was stored.
void SettingController::BackTrackButtonOnClick() {
    SettingManager& settings = SettingManager::Instance();
    settings.SetPlayBacktrack(!settings.PlayBacktrack());
    InitViewButtons();
}

void SettingController::OtherSoundsButtonOnClick() {
    SettingManager& settings = SettingManager::Instance();
    settings.SetPlayOtherSounds(!settings.PlayOtherSounds());
    InitViewButtons();
}

void SettingController::StartNewGameButtonOnClick() {
    InfoActionDialogController* dialog = InfoActionDialogController::Instance();
    // Without a dialog nobody could confirm, so nothing starts.
    if (!dialog) return;
    InfoActionDialogController::Request request;
    request.message = LangManager::Translate(SettingWindowController::NEW_GAME_LABEL);
    request.leftButtonTxt = LangManager::Translate(SettingWindowController::NEW_GAME_CONFIRM_LABEL);
    request.rightButtonTxt = LangManager::Translate(SettingWindowController::NEW_GAME_CANCEL_LABEL);
    request.leftButtonColor = std::string(InfoActionDialogController::COLOR_RED_BUTTON_STRING);
    request.rightButtonColor = std::string(InfoActionDialogController::COLOR_GREEN_BUTTON_STRING);
    // Runs later, when the button is pressed, so it catches its own exceptions and captures
    // nothing: the controller need not exist by then.
    request.leftButtonAction = [] {
        try {
            ShowSettings();
            if (GameManager* manager = GameManager::Instance()) manager->StartNewGameKeepingOldSaves();
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("SettingController.StartNewGameButtonOnClick() | {0}", error.what()));
        }
    };
    dialog->ShowDialog(std::move(request));
}

void SettingController::ShowSettings() {
    if (SettingWindowController* window = SettingWindowController::Instance()) window->Show();
}

// Calls the sequence on every update; it returns at once until a quit is requested. An exception
// is logged and the next frame tries again if the request still stands.
void SettingController::Update() {
    try {
        quitSequence.Step(engine::Time::DeltaTime());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SettingController.Update() | {0}", error.what()));
    }
}
