#pragma once
// A device without sound, for headless runs and tests: it keeps what would be heard so it can be inspected. A
// voice sounds from its start for the clip's length in unscaled frame time (Time), or until stopped when it loops.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentAudio final : public AudioDevice {
public:
    struct Voice {
        VoiceId id = 0;
        std::string clip;
        float volume = 0.0f;  // as asked, before the master volume
        bool loop = false;
    };

    struct MusicTrack {
        std::string clip;
        float volume = 0.0f;
        bool loop = false;
    };

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

    void PlayMusic(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void StopMusic() override { music_.reset(); }
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;

    void SetMasterVolume(float volume) override { masterVolume_ = volume; }

    // What sounds now, oldest first.
    std::vector<Voice> Playing() const;
    // The music track that sounds now, if any.
    std::optional<MusicTrack> Music() const;
    float MasterVolume() const { return masterVolume_; }
    // How often the clip of that name was started, music included.
    int StartCount(const std::string& clip) const;

private:
    struct Sounding {
        Voice voice;
        double started;
        float length;
    };
    struct SoundingMusic {
        MusicTrack track;
        double started;
        float length;
    };

    static bool StillSounds(double started, float length, bool loop);

    std::vector<Sounding> voices_;
    std::optional<SoundingMusic> music_;
    float masterVolume_ = 1.0f;
    std::map<std::string, int> starts_;
};

}  // namespace engine
