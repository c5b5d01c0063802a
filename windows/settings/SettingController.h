#pragma once
// The small settings strip of the main screen: music and sound as image buttons that flip their stored setting and
// show it, a new game after a confirmation, quitting, and the button that opens the settings window.
#include <string>
#include <string_view>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/view/UIButton.h"
#include "windows/settings/QuitSequence.h"

class SettingController final : public engine::Behaviour {
public:
    engine::Handle<engine::UIButton> backTrackButton;
    engine::Handle<engine::UIButton> otherSoundsButton;
    std::string backTrackButtonSpriteEnable;
    std::string backTrackButtonSpriteDisable;
    std::string otherSoundsButtonSpriteEnable;
    std::string otherSoundsButtonSpriteDisable;
    QuitSequence quitSequence;

    void InitViewButtons();
    void BackTrackButtonOnClick();
    void OtherSoundsButtonOnClick();
    // "LBLY0567" with "LBLY0568" on red and "LBLY0303" on green; the confirmation opens the settings window and
    // starts the new game.
    void StartNewGameButtonOnClick();
    void QuitGame() { quitSequence.Start(); }
    // The settings window on its kept panel.
    static void ShowSettings();

protected:
    void Start() override { InitViewButtons(); }
    void Update() override;
};
