// The SDL2_mixer device on SDL's dummy audio driver: real mixing, no speaker.
#include "engine/audio/MixerAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log/CapturingSink.h"
#include "tests/engine/audio/WavBytes.h"

namespace engine::testing {
namespace {

TEST(MixerAudioTest, PlaysStopsAndDropsWhatFindsNoVoice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    CapturingSink log;
    const auto device = MixerAudio::Open();
    if (!device) GTEST_SKIP() << "SDL has no dummy audio driver here";

    // A minute of sound, so that no voice runs out by itself while the test is checking it.
    const auto hum = AudioClip::FromWav("hum", WavBytes(8000 * 60));
    const VoiceId voice = device->Play(hum, 0.5f, true);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(device->IsPlaying(voice));
    device->SetVolume(voice, 0.2f);
    device->Stop(voice);
    EXPECT_FALSE(device->IsPlaying(voice));

    // The voice stopped above is free again, so exactly VoiceCount sounds fit; the next one gets
    // 0, the id that means no voice.
    for (int i = 0; i < MixerAudio::VoiceCount; ++i) EXPECT_NE(device->Play(hum, 1.0f, true), 0u);
    EXPECT_EQ(device->Play(hum, 1.0f, true), 0u);
    EXPECT_TRUE(log.Contains("every voice is busy"));
    // The old id stays dead although all channels are sounding, so an id stands for one playback
    // and not for a channel.
    EXPECT_FALSE(device->IsPlaying(voice));  // its channel went to another voice

    // Music starts while all voices are taken, so it needs none of them.
    device->PlayMusic(hum, 0.5f, true);
    EXPECT_TRUE(device->IsMusicPlaying());
    device->StopMusic();
    EXPECT_FALSE(device->IsMusicPlaying());
}

}  // namespace
}  // namespace engine::testing
