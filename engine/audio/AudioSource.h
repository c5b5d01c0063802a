#pragma once
// A component that plays sounds: its own clip with Play (looping when asked), and any number of overlapping
// one-shots. Volume and mute apply at once to everything it plays; mute keeps the sounds running, silent. Sounds
// stop when the source stops running (disabled, deactivated or destroyed), and a source that is not running plays
// nothing.
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/object/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    // Taken by the next Play.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Starts the clip from the beginning, stopping the one it played before; nothing without a clip.
    void Play();
    // The clip at the source's volume times `volumeScale`, over whatever already plays.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
    // Stops the clip and the one-shots.
    void Stop();
    // The clip or a one-shot still sounds.
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    struct Voice {
        VoiceId id = 0;
        float scale = 1.0f;
    };

    bool CanPlay(const char* what) const;
    float VolumeOf(const Voice& voice) const { return mute_ ? 0.0f : volume_ * voice.scale; }
    void ApplyVolume() const;
    void ForgetEnded();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
