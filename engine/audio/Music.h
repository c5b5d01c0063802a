#pragma once
// The music channel: one track at a time, streamed beside the sounds of the AudioSources, with its own volume
// (under the listener's).
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class Music {
public:
    // Replaces the track that plays; nothing without a clip.
    static void Play(std::shared_ptr<const AudioClip> clip, bool loop = true);
    static void Stop();
    static bool IsPlaying();
    // The track last played, until stopped.
    static const std::shared_ptr<const AudioClip>& Clip() { return clip_; }

    static float Volume() { return volume_; }
    // Clamped to 0..1; applies to the track that plays.
    static void SetVolume(float volume);

private:
    static inline std::shared_ptr<const AudioClip> clip_;
    static inline float volume_ = 1.0f;
};

}  // namespace engine
