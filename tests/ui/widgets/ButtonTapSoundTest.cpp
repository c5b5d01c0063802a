// The tap sound given to the buttons of a tree: once a button however often the tree is handed out, hidden buttons
// included, kept when a window rebinds the button, and gone with its component.
#include <gtest/gtest.h>

#include "core/sound/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/object/Destruction.h"
#include "engine/object/GameObject.h"
#include "engine/widgets/Button.h"
#include "tests/support/GameTest.h"
#include "ui/widgets/ButtonTapPlaySoundController.h"

namespace ui::testing {
namespace {

using engine::GameObject;

class ButtonTapSoundTest : public joinery::testing::GameTest {
protected:
    ButtonTapSoundTest() {
        GameObject::Create("Sound").AddComponent<SoundManager>();
        GameObject& hidden = GameObject::Create("Hidden", &tile);
        hidden.SetActive(false);
        hiddenButton = &hidden.AddComponent<engine::Button>();
        Step();
    }

    int Taps() const { return device.StartCount("tap_button"); }

    engine::SilentAudio device;
    engine::Audio::Binding audio = engine::Audio::Use(device);
    GameObject& tile = GameObject::Create("Tile");
    engine::Button& button = tile.AddComponent<engine::Button>();
    engine::Button* hiddenButton = nullptr;
};

TEST_F(ButtonTapSoundTest, EveryButtonOfATreeTapsOnceHoweverOftenTheTreeIsGivenTheSound) {
    ButtonTapPlaySoundController::AddToButtons(tile);
    ButtonTapPlaySoundController::AddToButtons(tile);
    button.OnClick().RemoveAllListeners();  // a window rebinding the button
    button.OnClick().Invoke();
    EXPECT_EQ(Taps(), 1);

    hiddenButton->GetGameObject().SetActive(true);
    hiddenButton->OnClick().Invoke();
    EXPECT_EQ(Taps(), 2);
    EXPECT_EQ(hiddenButton->OnClick().PersistentListenerCount(), 1u);
}

TEST_F(ButtonTapSoundTest, ARemovedTapSoundLeavesItsButtonSilent) {
    ButtonTapPlaySoundController::AddToButtons(tile);
    engine::Destroy(tile.GetComponent<ButtonTapPlaySoundController>());
    Step();
    button.OnClick().Invoke();
    EXPECT_EQ(Taps(), 0);
    EXPECT_EQ(button.OnClick().PersistentListenerCount(), 0u);
}

}  // namespace
}  // namespace ui::testing
