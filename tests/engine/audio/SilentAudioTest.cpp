// What a headless game would be heard playing: sources, one-shots, volumes, the listener and the music channel,
// all through the silent device.
#include "engine/audio/SilentAudio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Music.h"
#include "engine/log/CapturingSink.h"
#include "engine/object/Destruction.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/time/Time.h"
#include "tests/engine/audio/WavBytes.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

class SilentAudioTest : public ::testing::Test {
protected:
    SilentAudioTest() { Time::Reset(); }
    ~SilentAudioTest() override {
        ObjectWorld::Reset();
        Music::Stop();
        Music::SetVolume(1.0f);
        AudioListener::SetVolume(1.0f);
        Time::Reset();
    }

    static void Wait(float seconds) { Time::BeginFrame(seconds); }

    std::vector<float> Volumes() const {
        std::vector<float> volumes;
        for (const SilentAudio::Voice& voice : silent.Playing()) volumes.push_back(voice.volume);
        return volumes;
    }

    SilentAudio silent;
    Audio::Binding binding = Audio::Use(silent);
    AudioSource& source = GameObject::Create("speaker").AddComponent<AudioSource>();
    std::shared_ptr<const AudioClip> click = AudioClip::FromWav("click", WavBytes(800));      // 0.1 s
    std::shared_ptr<const AudioClip> hum = AudioClip::FromWav("machine_work", WavBytes(8000));  // 1 s
};

TEST_F(SilentAudioTest, AClipSoundsForItsLengthUnlessItLoops) {
    source.Play();  // no clip: nothing
    EXPECT_FALSE(source.IsPlaying());

    source.SetClip(hum);
    source.Play();
    Wait(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(silent.Playing(), ElementsAre(Field(&SilentAudio::Voice::clip, "machine_work")));
    Wait(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    Wait(5.0f);
    EXPECT_TRUE(source.IsPlaying());
    source.Play();  // starts over rather than adding a second hum
    EXPECT_EQ(silent.Playing().size(), 1u);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(silent.StartCount("machine_work"), 3);
}

TEST_F(SilentAudioTest, OneShotsOverlapAndKeepTheSourcePlaying) {
    source.SetClip(hum);
    source.Play();
    source.PlayOneShot(click);
    source.PlayOneShot(click, 0.5f);
    EXPECT_EQ(silent.Playing().size(), 3u);

    Wait(1.05f);  // the hum is over, and the clicks too
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOneShot(hum);
    EXPECT_TRUE(source.IsPlaying());  // a one-shot alone keeps it playing
    source.Stop();
    EXPECT_THAT(silent.Playing(), IsEmpty());
}

TEST_F(SilentAudioTest, VolumeMuteAndTheListenerReachWhatAlreadyPlays) {
    source.SetClip(hum);
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(click, 0.5f);
    EXPECT_THAT(Volumes(), ElementsAre(0.5f, 0.25f));

    source.SetMute(true);  // silent, but still running
    EXPECT_THAT(Volumes(), ElementsAre(0.0f, 0.0f));
    EXPECT_TRUE(source.IsPlaying());
    source.SetMute(false);
    source.SetVolume(2.0f);
    EXPECT_THAT(Volumes(), ElementsAre(1.0f, 0.5f));

    AudioListener::SetVolume(0.25f);
    EXPECT_FLOAT_EQ(silent.MasterVolume(), 0.25f);
    SilentAudio other;
    {
        const Audio::Binding nested = Audio::Use(other);  // a new device hears the listener's volume at once
        EXPECT_FLOAT_EQ(other.MasterVolume(), 0.25f);
        EXPECT_EQ(&Audio::Device(), &other);
    }
    EXPECT_EQ(&Audio::Device(), &silent);
}

TEST_F(SilentAudioTest, ASourceThatStopsRunningFallsSilent) {
    CapturingSink log;
    source.SetClip(hum);
    source.SetLoop(true);
    source.Play();
    source.SetEnabled(false);
    EXPECT_THAT(silent.Playing(), IsEmpty());
    source.Play();  // not running: nothing, and a word about it
    EXPECT_THAT(silent.Playing(), IsEmpty());
    EXPECT_TRUE(log.Contains("Play on 'speaker', which is not running"));

    source.SetEnabled(true);
    source.Play();
    DestroyImmediate(&source.GetGameObject());
    EXPECT_THAT(silent.Playing(), IsEmpty());
}

TEST_F(SilentAudioTest, TheMusicChannelPlaysOneTrackBesideTheSounds) {
    Music::SetVolume(0.6f);
    Music::Play(hum, false);
    source.PlayOneShot(click);
    ASSERT_TRUE(silent.Music());
    EXPECT_EQ(silent.Music()->clip, "machine_work");
    EXPECT_FLOAT_EQ(silent.Music()->volume, 0.6f);
    EXPECT_EQ(silent.Playing().size(), 1u);  // the track is not one of the voices

    Music::Play(click);  // replaces the track, looping by default
    Music::SetVolume(0.3f);
    Wait(10.0f);
    EXPECT_TRUE(Music::IsPlaying());
    EXPECT_EQ(silent.Music()->clip, "click");
    EXPECT_FLOAT_EQ(silent.Music()->volume, 0.3f);

    Music::Stop();
    EXPECT_FALSE(Music::IsPlaying());
    EXPECT_EQ(Music::Clip(), nullptr);
    Music::Play(hum, false);
    Wait(1.5f);
    EXPECT_FALSE(Music::IsPlaying());  // a track played once ends
}

}  // namespace
}  // namespace engine::testing
