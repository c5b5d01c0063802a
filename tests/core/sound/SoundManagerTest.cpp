// The factory's sounds on a silent device and the test clock: the music behind its setting and the first-run
// delay, the 40-second mute, and the effects behind theirs at their fixed volumes.
#include "core/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Singleton.h"
#include "core/settings/SettingManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/object/GameObject.h"
#include "tests/support/GameTest.h"

namespace core::testing {
namespace {

// Runs the sound component against a silent audio device and judges it by the voices that device
// reports as playing. Start builds the manager in a chosen run state and lets one short frame
// pass; the tests then change settings, call the sound methods or advance the clock. Sounds and
// VolumeOf look voices up by clip name, which tells a clip that is not playing from one that plays
// at volume zero. Settings that should affect the start have to be written before Start is called.
class SoundManagerTest : public joinery::testing::GameTest {
protected:
    SoundManager& Start(bool firstRun) {
        // Has to precede the creation of the component, whose start behaves differently on the
        // first run.
        if (!firstRun) Singleton::SetIsFirstRunGame(false);
        auto& sound = engine::GameObject::Create("Sound").AddComponent<SoundManager>();
        Step(0.01f);
        return sound;
    }

    bool Sounds(const std::string& clip) const {
        for (const auto& voice : device.Playing())
            if (voice.clip == clip) return true;
        return false;
    }

    float VolumeOf(const std::string& clip) const {
        for (const auto& voice : device.Playing())
            if (voice.clip == clip) return voice.volume;
        // A negative result means that no voice plays the clip. Zero would be ambiguous, since a
        // muted clip keeps playing at that volume.
        return -1.0f;
    }

    engine::SilentAudio device;
    // Declared after the device and therefore destroyed before it, so the binding never outlives
    // the device it refers to.
    engine::Audio::Binding audio = engine::Audio::Use(device);
};

TEST_F(SoundManagerTest, OnTheFirstRunTheMusicStartsOneSecondLate) {
    Start(true);
    EXPECT_FALSE(Sounds("backtrack"));
    Step(0.5f);
    EXPECT_FALSE(Sounds("backtrack"));
    Step(0.5f);
    EXPECT_TRUE(Sounds("backtrack"));
}

TEST_F(SoundManagerTest, OnLaterRunsTheMusicFollowsItsSettingAtOnce) {
    SettingManager::Instance().SetPlayBacktrack(false);
    SoundManager& sound = Start(false);
    EXPECT_FALSE(Sounds("backtrack"));
    EXPECT_FALSE(sound.audioSourceBackTrack->Enabled());

    // No frame is stepped between the setter and the check, so the change must reach the music
    // within the setter call itself.
    SettingManager::Instance().SetPlayBacktrack(true);
    EXPECT_TRUE(Sounds("backtrack"));
    SettingManager::Instance().SetPlayBacktrack(false);
    EXPECT_FALSE(Sounds("backtrack"));
}

TEST_F(SoundManagerTest, MutedMusicComesBackToItsVolumeAfterFortySeconds) {
    SoundManager& sound = Start(false);
    // A volume chosen by the test: coming back to 0.6 shows that the level before the mute was
    // remembered, not replaced by a fixed one.
    sound.audioSourceBackTrack->SetVolume(0.6f);
    sound.MuteBacktrackSound();
    // Zero rather than -1: the muted music is still among the playing voices.
    EXPECT_FLOAT_EQ(VolumeOf("backtrack"), 0.0f);
    // 39 seconds must still be muted and one more ends it, which pins the length between the two
    // checks.
    Step(39.0f);
    EXPECT_TRUE(sound.soundIsMuted);
    Step(1.0f);
    EXPECT_FALSE(sound.soundIsMuted);
    EXPECT_FLOAT_EQ(VolumeOf("backtrack"), 0.6f);
}

struct Effect {
    const char* name;
    // Holds a pointer to a member function; calling it with the manager as argument calls that
    // method on the manager.
    std::function<void(SoundManager&)> play;
    const char* clip;
    float volume;
};

TEST_F(SoundManagerTest, EffectsPlayAtTheirVolumesOnlyWhileTheirSettingIsOn) {
    const Effect effects[] = {
        {"set machine", &SoundManager::PlayMachineSetPos, "machine_set", 0.7f},
        {"last machine chosen", &SoundManager::PlayChoiseMachine2Order, "machine_choice", 0.5f},
        {"machine chosen", &SoundManager::PlayChoiseMachine2OrderNotLast, "machine_choice_not_last", 0.8f},
        {"improvement", &SoundManager::PlayMachineImprovement, "machine_improvement", 0.5f},
        {"reward", &SoundManager::PlayOrderReward, "order_reward", 0.5f},
        {"new level", &SoundManager::PlayNewLevel, "new_level", 0.5f},
        {"tap", &SoundManager::PlayTapButton, "tap_button", 1.0f},
    };
    SoundManager& sound = Start(false);
    SettingManager::Instance().SetPlayOtherSounds(false);
    // Every effect is tried before any is checked, so a clip started by another row's method would
    // be noticed too.
    for (const Effect& effect : effects) effect.play(sound);
    for (const Effect& effect : effects) EXPECT_FALSE(Sounds(effect.clip)) << effect.name;

    SettingManager::Instance().SetPlayOtherSounds(true);
    for (const Effect& effect : effects) {
        effect.play(sound);
        EXPECT_FLOAT_EQ(VolumeOf(effect.clip), effect.volume) << effect.name;
    }
}

TEST_F(SoundManagerTest, TheMachineSoundStopsAndMutes) {
    SoundManager& sound = Start(false);
    sound.PlayMachineSetPos();
    sound.StopMachineWorkSound();
    // The first stop only takes the volume to zero and leaves the voice playing; the second,
    // below, removes the voice.
    EXPECT_FLOAT_EQ(VolumeOf("machine_set"), 0.0f);
    sound.StopMachineSound();
    EXPECT_FALSE(Sounds("machine_set"));
}

TEST_F(SoundManagerTest, AMissingManagerIsLoggedOnlyWhenAsked) {
    // The silent look-up goes first, because a message logged by the other one would make the
    // check for its absence fail.
    EXPECT_EQ(SoundManager::Instance(false), nullptr);
    EXPECT_FALSE(log.Contains("SoundManager не найден"));
    EXPECT_EQ(SoundManager::Instance(true), nullptr);
    EXPECT_TRUE(log.Contains("SoundManager не найден"));
}

}  // namespace
}  // namespace core::testing
