// The match-3 effects player on a silent device: every clip field read from the game's files, the board's clips
// played behind the effects setting, and nothing without an audio source.
#include "match3/board/SoundBase.h"

#include <gtest/gtest.h>

#include <string>

#include "core/settings/SettingManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/object/GameObject.h"
#include "match3/board/LevelManager.h"
#include "tests/support/GameTest.h"

namespace {

// Checks the effects player by what lands on a silent device: each test adds a player to a fresh
// game object, triggers sounds directly or through a board, then asks the device which voices are
// playing. The device stands bound as the audio output for the length of a test, so player and
// board reach it without being handed it. The board test needs its player made before the first
// square is destroyed, and flips the effects setting between two otherwise like destructions.
class SoundBaseTest : public joinery::testing::GameTest {
protected:
    // The source goes on first, so the object already has it when the player is added.
    SoundBase& MakePlayer(bool withSource = true) {
        engine::GameObject& object = engine::GameObject::Create("SoundBase");
        if (withSource) object.AddComponent<engine::AudioSource>();
        return object.AddComponent<SoundBase>();
    }
    bool Sounds(const std::string& clip) const {
        for (const auto& voice : device.Playing())
            if (voice.clip == clip) return true;
        return false;
    }

    engine::SilentAudio device;
    // Declared after the device it binds: members are destroyed in reverse order, so the binding
    // ends while the device still exists.
    engine::Audio::Binding audio = engine::Audio::Use(device);
};

TEST_F(SoundBaseTest, EveryClipAndListIsReadFromTheGamesFiles) {
    const SoundBase& player = MakePlayer();
    for (const SoundBase::Clip& clip :
         {player.click, player.alert, player.timeOut, player.cash, player.boostBomb, player.boostColorReplace,
          player.explosion, player.getStarIngr, player.strippedExplosion, player.block_destroy, player.wrongMatch,
          player.noMatch, player.appearStipedColorBomb, player.appearPackage, player.destroyPackage,
          player.colorBombExpl})
        EXPECT_NE(clip, nullptr);
    for (const auto* list : {&player.swish, &player.drop, &player.star, &player.gameOver, &player.destroy,
                             &player.complete})
        EXPECT_GE(list->size(), 2u);
    EXPECT_EQ(player.drop.front()->Name(), "drop1");
    EXPECT_FALSE(log.Contains("no sound"));
}

TEST_F(SoundBaseTest, TheBoardsClipsPlayOnlyWhileTheEffectsSettingIsOn) {
    MakePlayer();
    LevelManager& level = engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();
    level.ProcessGameDataFromString("MODE 3\nSIZE 2/1\nLIMIT 0/9\nCOLOR LIMIT 4\nSTARS 1/2/3\n10 14\n");
    level.GenerateLevel();

    SettingManager::Instance().SetPlayOtherSounds(false);
    level.GetSquare(0, 0)->DestroyBlock();
    EXPECT_FALSE(Sounds("block_destroy"));

    // The first half already destroyed this square, so the same row is loaded and generated again.
    // The stars go back to 0, so the second half starts with none earned, whatever the first
    // destruction scored.
    level.ProcessGameDataFromString("10 14\n");
    level.GenerateLevel();
    level.stars = 0;
    SettingManager::Instance().SetPlayOtherSounds(true);
    level.GetSquare(0, 0)->DestroyBlock();
    EXPECT_TRUE(Sounds("block_destroy"));
    EXPECT_TRUE(Sounds("getStarIngr"));  // the score passed the star scores
}

TEST_F(SoundBaseTest, WithoutAnAudioSourceNothingPlays) {
    SoundBase& player = MakePlayer(false);
    // With the setting on, the missing source is what is left to explain the silence.
    SettingManager::Instance().SetPlayOtherSounds(true);
    player.PlayOneShot(player.click);
    EXPECT_TRUE(device.Playing().empty());
}

}  // namespace
