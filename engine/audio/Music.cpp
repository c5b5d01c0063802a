/*
 * Remembers the track and the music volume and forwards them to the current audio device; a track
 * starts at the volume last set, even if nothing played then.
 */
#include "engine/audio/Music.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/Volume.h"

namespace engine {

void Music::Play(std::shared_ptr<const AudioClip> clip, bool loop) {
    if (!clip) return;
    clip_ = std::move(clip);
    Audio::Device().PlayMusic(clip_, volume_, loop);
}

void Music::Stop() {
    Audio::Device().StopMusic();
    clip_.reset();
}

bool Music::IsPlaying() { return Audio::Device().IsMusicPlaying(); }

void Music::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    Audio::Device().SetMusicVolume(volume_);
}

}  // namespace engine
