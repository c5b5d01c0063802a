#pragma once
// Where sounds go: the sound card (MixerAudio) or nowhere (SilentAudio). Voices are the sounds started on it;
// their ids are unique for the run, whichever device made them, and 0 stands for a sound that did not start.
// Volumes run from 0 to 1 and are multiplied by the master volume.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    // Ids of voices that ended, or of another device, are ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;

    // One music track at a time; playing another replaces it.
    virtual void PlayMusic(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsMusicPlaying() const = 0;

    virtual void SetMasterVolume(float volume) = 0;

protected:
    static VoiceId NextVoice() { return ++lastVoice_; }

private:
    static inline VoiceId lastVoice_ = 0;
};

}  // namespace engine
