#pragma once
// The sound card through SDL2_mixer: 44.1 kHz stereo, 32 voices at once (a sound that finds none free is dropped),
// one streamed music track. SDL stays out of this header.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class MixerAudio final : public AudioDevice {
public:
    static constexpr int VoiceCount = 32;

    // Nothing (logged) when the system has no usable audio output.
    static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

    void PlayMusic(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;

    void SetMasterVolume(float volume) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };

    MixerAudio();
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    // The channel the voice still sounds on, or -1.
    int ChannelOf(VoiceId voice) const;
    void ApplyMusicVolume() const;

    std::map<std::uint64_t, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;  // by clip serial
    std::vector<VoiceId> channelVoices_;  // the voice each channel was last given
    // Declared after its clip: the stream reads the clip's bytes until it is freed.
    std::shared_ptr<const AudioClip> musicClip_;
    std::unique_ptr<_Mix_Music, MusicDeleter> music_;
    float musicVolume_ = 1.0f;
    float masterVolume_ = 1.0f;
    bool reportedFullChannels_ = false;
};

}  // namespace engine
