/*
 * Plays one shared tap clip through an audio source added to its own object, and the music through
 * static calls. Load comes first; before it, Tap and SetEffectsOn do nothing.
 */
#include "app/demo/DemoSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Music.h"
#include "engine/form/ListView.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/view/UIButton.h"

namespace joinery::demo {

void DemoSounds::Load(const std::filesystem::path& folder, float musicVolume) {
    source_ = &GetGameObject().AddComponent<engine::AudioSource>();
    tap_ = engine::AudioClip::Load(folder / "tap_button.wav");
    // Set before Play, so the music starts at the chosen volume.
    engine::Music::SetVolume(musicVolume);
    engine::Music::Play(engine::AudioClip::Load(folder / "backtrack.wav"));
}

void DemoSounds::TapOnEveryButton() {
    // Reaches only buttons that exist at the time of the call, so it has to follow the building of
    // the windows.
    for (engine::UIButton* button : engine::FindObjectsOfType<engine::UIButton>(true))
        if (!button->GetComponentInParent<engine::form::ListView>(true))
            button->OnClick().AddListener<&DemoSounds::Tap>(*this);
}

void DemoSounds::Tap() {
    if (tap_ && source_) source_->PlayOneShot(tap_);
}

void DemoSounds::SetEffectsOn(bool on) {
    if (source_) source_->SetMute(!on);
}

void DemoSounds::SetMusicVolume(float volume) { engine::Music::SetVolume(volume); }

void DemoSounds::OnDestroy() { engine::Music::Stop(); }

}  // namespace joinery::demo
