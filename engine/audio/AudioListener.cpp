/*
 * Stores the clamped volume and passes it to the current device as its master volume.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Volume.h"

namespace engine {

void AudioListener::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    Audio::Device().SetMasterVolume(volume_);
}

}  // namespace engine
