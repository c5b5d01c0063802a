#pragma once
// The demo's sounds: a soft tap for every button, the music loop under the music slider, and the sound-effects
// switch that mutes the taps.
#include <filesystem>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace engine {
class AudioSource;
}

namespace joinery::demo {

class DemoSounds final : public engine::Component {
public:
    // Reads the tap and the music from `folder` and starts the music; a file that cannot be read only leaves its
    // sound out (the clip logs why).
    void Load(const std::filesystem::path& folder, float musicVolume);
    // Makes every button of the loaded scenes tap when clicked, but for the rows of lists: a list makes its rows as
    // it needs them, so whoever wires a row's buttons adds the tap.
    void TapOnEveryButton();

    void Tap();
    void SetEffectsOn(bool on);
    static void SetMusicVolume(float volume);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<const engine::AudioClip> tap_;
    engine::Handle<engine::AudioSource> source_;
};

}  // namespace joinery::demo
