// The game's sounds as a player hears them, on the real scenes over a silent device that keeps what it played:
// the music of the main screen (a second late on the first run, at once on the next), the tap of a button, the
// placing of a bought machine, and the effects setting that silences them while the music plays on.
#include <gtest/gtest.h>

#include <string>

#include "core/settings/SettingManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/object/ObjectFind.h"
#include "engine/prefs/Preferences.h"
#include "factory/MachineController.h"
#include "factory/MachineDescription.h"
#include "factory/MachineItemRepository.h"
#include "tests/app/PlayedGameFixture.h"
#include "ui/WindowBottomDialogController.h"
#include "windows/UIManager.h"
#include "windows/tiles/WindowTileIniterBuyItem.h"

namespace joinery::testing {
namespace {

class SoundInTheGameTest : public PlayedGameFixture {
protected:
    static constexpr const char* MusicClip = "backtrack";
    static constexpr const char* TapClip = "tap_button";
    static constexpr const char* MachineSetClip = "machine_set";

    static UIManager& Hub() { return *UIManager::Instance(); }

    bool MusicSounds() const {
        for (const auto& voice : device.Playing())
            if (voice.clip == MusicClip) return voice.loop && voice.volume > 0.0f;
        return false;
    }

    // The first machine of the shop bought from its tile and placed where it stands.
    void BuyAndPlaceMachine() {
        ASSERT_TRUE(Tap(Hub().shopButton->GetGameObject()));
        const auto lp1 = MachineItemRepository::FindMachine(MachineDescription::TypeOfMachine::LP1);
        ASSERT_TRUE(lp1);
        WindowTileIniterBuyItem* tile = nullptr;
        for (auto* shown : engine::FindObjectsOfType<WindowTileIniterBuyItem>())
            if (shown->itemDescription.get() == lp1.get() && shown->GetGameObject().ActiveInHierarchy()) tile = shown;
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(Tap(tile->buyRUBButton->GetGameObject()));
        ASSERT_TRUE(WindowBottomDialogController::Instance()->IsActive()) << "the bought machine waits to be placed";
        ASSERT_TRUE(Tap(WindowBottomDialogController::Instance()->okButton->GetGameObject()));
        ASSERT_FALSE(WindowBottomDialogController::Instance()->IsActive());
    }

    engine::SilentAudio device;
    engine::Audio::Binding audio = engine::Audio::Use(device);
};

TEST_F(SoundInTheGameTest, TheMusicStartsASecondIntoTheFirstRunAndAtOnceOnTheNextOneAndItsSettingIsStored) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    EXPECT_FALSE(MusicSounds()) << "the first run waits a second";
    Frames(30);
    EXPECT_FALSE(MusicSounds());
    Frames(40);
    EXPECT_TRUE(MusicSounds());
    EXPECT_EQ(device.StartCount(MusicClip), 1);
    EXPECT_EQ(engine::Preferences::GetInt(std::string(SettingManager::PLAYER_PREF_BACKTRACK), 0), 1);

    // The stored setting comes back from the disk, and the music with it, without the wait.
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_TRUE(engine::Preferences::HasKey(std::string(SettingManager::PLAYER_PREF_BACKTRACK)));
    EXPECT_TRUE(MusicSounds());
    EXPECT_EQ(device.StartCount(MusicClip), 2);

    SettingManager::Instance().SetPlayBacktrack(false);
    EXPECT_FALSE(MusicSounds()) << "the setting applies at once";
}

TEST_F(SoundInTheGameTest, AButtonTapAndAPlacedMachineSoundOnlyWhileTheEffectsAreOn) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    // The shop button of the main screen, the buy button of a list tile, the main engineer's Continue under his
    // placing hint and the strip's OK: four taps.
    ASSERT_NO_FATAL_FAILURE(BuyAndPlaceMachine());
    EXPECT_EQ(device.StartCount(TapClip), 4);
    EXPECT_EQ(device.StartCount(MachineSetClip), 1);

    SettingManager::Instance().SetPlayOtherSounds(false);
    ASSERT_NO_FATAL_FAILURE(BuyAndPlaceMachine());
    EXPECT_EQ(device.StartCount(TapClip), 4) << "the effects setting silences the taps";
    EXPECT_EQ(device.StartCount(MachineSetClip), 1);
    Frames(60);
    EXPECT_TRUE(MusicSounds()) << "the music has a setting of its own";
}

}  // namespace
}  // namespace joinery::testing
