/*
 * Plays sounds on the current audio device and remembers their voice ids: one main voice and a
 * list of one-shots. Each voice keeps its own scale, so its volume can be worked out again
 * whenever the source's volume or mute changes. The device is looked up on each call and not
 * stored.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/Volume.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace engine {
void AudioSource::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning(std::string("Audio: ") + what + " on '" + GetGameObject().Name() + "', which is not running");
    return false;
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay("Play")) return;
    AudioDevice& device = Audio::Device();
    // Before the first Play the id is 0, which no started voice has, so nothing is stopped.
    device.Stop(main_.id);
    main_ = {0, 1.0f};
    main_.id = device.Play(clip_, VolumeOf(main_), loop_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!clip || !CanPlay("PlayOneShot")) return;
    // Ended shots leave the list only here or in Stop; without this call a source that fires often
    // would pile them up.
    ForgetEnded();
    // A scale of 2 is cut to 1, so at volume 0.5 the shot plays at 0.5.
    Voice shot{0, ClampVolume(volumeScale)};
    shot.id = Audio::Device().Play(clip, VolumeOf(shot), false);
    if (shot.id != 0) oneShots_.push_back(shot);
}

void AudioSource::Stop() {
    AudioDevice& device = Audio::Device();
    device.Stop(main_.id);
    for (const Voice& shot : oneShots_) device.Stop(shot.id);
    main_ = {};
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    const AudioDevice& device = Audio::Device();
    return device.IsPlaying(main_.id) ||
           std::any_of(oneShots_.begin(), oneShots_.end(), [&device](const Voice& shot) {
               return device.IsPlaying(shot.id);
           });
}

void AudioSource::ApplyVolume() const {
    AudioDevice& device = Audio::Device();
    device.SetVolume(main_.id, VolumeOf(main_));
    for (const Voice& shot : oneShots_) device.SetVolume(shot.id, VolumeOf(shot));
}

void AudioSource::ForgetEnded() {
    const AudioDevice& device = Audio::Device();
    // Voices of a device bound earlier do not play on this one, so they are dropped as well.
    std::erase_if(oneShots_, [&device](const Voice& shot) { return !device.IsPlaying(shot.id); });
}

}  // namespace engine
