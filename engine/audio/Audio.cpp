/*
 * Routes sound to the bound device or, with none bound, to one silent device kept for the run, and
 * gives each device it sets the listener's volume.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/SilentAudio.h"

namespace engine {
namespace {

SilentAudio& Unbound() {
    static SilentAudio silent;
    return silent;
}

}  // namespace

Audio::Binding Audio::Use(AudioDevice& device) {
    Binding binding(bound_);
    Set(&device);
    return binding;
}

AudioDevice& Audio::Device() { return bound_ ? *bound_ : Unbound(); }

void Audio::Set(AudioDevice* device) {
    bound_ = device;
    // Goes through Device(), so with a null pointer the silent device takes the volume.
    Device().SetMasterVolume(AudioListener::Volume());
}

}  // namespace engine
