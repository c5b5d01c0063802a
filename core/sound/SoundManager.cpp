/*
 * Plays the music loop and the effects through four audio sources that Awake adds to the manager's
 * object. The music, the tap and the new-level sound each have their own source, while the other
 * effects share the machines source, whose volume and mute state change from one call to the next.
 * InitBacktrackSound works out afresh whether the music should run; Start, Update and
 * SettingManager::SetPlayBacktrack call it whenever one of its conditions may have changed. Update
 * drives both timers, the first-run delay and the end of a mute. Exceptions are caught inside the
 * playing methods, so a sound that fails does not disturb the caller.
 */
#include "core/sound/SoundManager.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/Singleton.h"
#include "core/settings/SettingManager.h"
#include "core/utils/AssetFolder.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/object/GameObject.h"
#include "engine/platform/BoundedFile.h"
#include "engine/time/Time.h"

SoundManager* SoundManager::Instance(bool showError) {
    // Searched for on each call rather than remembered. An exception during the search gives
    // nullptr without a log line, even with showError.
    try {
        SoundManager* found = SceneService<SoundManager>::Find();
        if (!found && showError) DebugQuor::LogError("SoundManager не найден");
        return found;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void SoundManager::Awake() {
    try {
        const std::filesystem::path folder = AssetFolder::Path() / SOUND_FOLDER;
        // This source starts without a clip; PlayMachineSound hands it one with each effect.
        audioSourceMachinesSound = &AddOutput(nullptr, MACHINE_SOUND_VOLUME);
        // LoadClip catches its own errors, so a missing file leaves that one sound silent and the
        // loading of the others goes on.
        engine::AudioSource& backTrack = AddOutput(LoadClip(folder, "backtrack"), 1.0f);
        backTrack.SetLoop(true);
        audioSourceBackTrack = &backTrack;
        audioSourceTapButton = &AddOutput(LoadClip(folder, "tap_button"), 1.0f);
        audioSourceNewLevel = &AddOutput(LoadClip(folder, "new_level"), NEW_LEVEL_VOLUME);
        audioClipSetMachine = LoadClip(folder, "machine_set");
        audioClipChoiseMachine2Order = LoadClip(folder, "machine_choice");
        audioClipChoiseMachine2OrderNotLast = LoadClip(folder, "machine_choice_not_last");
        audioClipMachineImprovement = LoadClip(folder, "machine_improvement");
        audioClipOrderReward = LoadClip(folder, "order_reward");
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SoundManager.Awake() | {0}", error.what()));
    }
}

void SoundManager::Start() {
    try {
        // On the first run the flag starts false, the call below keeps the music off, and Update
        // raises the flag once the delay has passed.
        enableBackTrach = !Singleton::IsFirstRunGame();
        InitBacktrackSound();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SoundManager.Start() | {0}", error.what()));
    }
}

void SoundManager::Update() {
    try {
        const float delta = engine::Time::DeltaTime();
        if (!enableBackTrach) {
            backTrackDelayCounter += delta;
            // With frames of 0.4 s the counter reads 0.4, 0.8, 1.2, so the music starts on the
            // third frame. Once the flag is up this branch is not entered again.
            if (backTrackDelayCounter >= BACKTRACK_DELAY) {
                enableBackTrach = true;
                InitBacktrackSound();
            }
        }
        if (soundIsMuted) {
            muteCounter += delta;
            // UnMuteBacktrackSound clears soundIsMuted, which ends the counting until the next
            // mute.
            if (muteCounter >= MUTE_SOUND_TIMER) UnMuteBacktrackSound();
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SoundManager.Update() | {0}", error.what()));
    }
}

void SoundManager::InitBacktrackSound() {
    try {
        engine::AudioSource* backTrack = audioSourceBackTrack.Get();
        // Reached when Awake could not make the source; there is nothing to switch then.
        if (!backTrack) return;
        const bool on = SettingManager::Instance().PlayBacktrack() && enableBackTrach;
        backTrack->SetEnabled(on);
        // Called while the music already runs, this leaves it alone instead of starting it again.
        if (on && !backTrack->IsPlaying()) backTrack->Play();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SoundManager.InitBacktrackSound() | {0}", error.what()));
    }
}

void SoundManager::MuteBacktrackSound() {
    try {
        soundIsMuted = true;
        if (engine::AudioSource* backTrack = audioSourceBackTrack.Get()) {
            soundVolume = backTrack->Volume();
            backTrack->SetVolume(0.0f);
        }
        // The 40 seconds count from this call, so a mute during a mute prolongs the silence.
        muteCounter = 0.0f;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SoundManager.MuteBacktrackSound() | {0}", error.what()));
    }
}

void SoundManager::UnMuteBacktrackSound() {
    try {
        soundIsMuted = false;
        // soundVolume starts at 1.0, the volume Awake gives the track, so a call with no mute
        // before it changes nothing.
        if (engine::AudioSource* backTrack = audioSourceBackTrack.Get()) backTrack->SetVolume(soundVolume);
        muteCounter = 0.0f;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SoundManager.UnMuteBacktrackSound() | {0}", error.what()));
    }
}

// Does not look at the effects setting; PlayEffect does that before coming here, and a direct
// caller has to check it itself.
void SoundManager::PlayMachineSound(const std::shared_ptr<const engine::AudioClip>& clip, float volume) {
    try {
        engine::AudioSource* machines = audioSourceMachinesSound.Get();
        if (!machines || !clip) return;
        // The volume belongs to the shared source: after an effect at 0.2, one at 0.8 sets the
        // whole source to 0.8.
        machines->SetVolume(volume);
        machines->SetClip(clip);
        // Lifts the mute left by StopMachineWorkSound, without which this and later effects would
        // be silent.
        machines->SetMute(false);
        machines->PlayOneShot(clip);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SoundManager.PlayMachineSound() | {0}", error.what()));
    }
}

void SoundManager::StopMachineSound() {
    try {
        engine::AudioSource* machines = audioSourceMachinesSound.Get();
        if (machines && machines->IsPlaying()) machines->Stop();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SoundManager.StopMachineSound() | {0}", error.what()));
    }
}

void SoundManager::PlayMachineStateSound(const std::shared_ptr<const engine::AudioClip>& clip) {
    PlayEffect(clip, MACHINE_SOUND_VOLUME);
}

void SoundManager::StopMachineWorkSound() {
    try {
        // Silences the source without stopping it, unlike StopMachineSound. The mute lasts until
        // the next PlayMachineSound.
        if (engine::AudioSource* machines = audioSourceMachinesSound.Get()) machines->SetMute(true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SoundManager.StopMachineWorkSound() | {0}", error.what()));
    }
}

void SoundManager::PlayMachineSetPos() { PlayEffect(audioClipSetMachine, SETMACHINE_SOUND_VOLUME); }

void SoundManager::PlayChoiseMachine2Order() {
    PlayEffect(audioClipChoiseMachine2Order, CHOICE_MACHINE_4_ORDER_VOLUME);
}

void SoundManager::PlayChoiseMachine2OrderNotLast() {
    PlayEffect(audioClipChoiseMachine2OrderNotLast, CHOICE_MACHINE_4_ORDER_NOT_LAST_VOLUME);
}

void SoundManager::PlayMachineImprovement() { PlayEffect(audioClipMachineImprovement, MACHINE_IMPROVEMENT_VOLUME); }

void SoundManager::PlayOrderReward() { PlayEffect(audioClipOrderReward, ORDER_REWARD_VOLUME); }

void SoundManager::PlayNewLevel() {
    try {
        // Its own source keeps this sound out of reach of the machines source's mute and volume
        // changes.
        PlayOwnClip(audioSourceNewLevel.Get());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SoundManager.PlayNewLevel() | {0}", error.what()));
    }
}

void SoundManager::PlayTapButton() {
    // A tap that cannot sound is not worth a log line.
    try {
        PlayOwnClip(audioSourceTapButton.Get());
    } catch (const std::exception&) {}
}

void SoundManager::PlayEffect(const std::shared_ptr<const engine::AudioClip>& clip, float volume) {
    try {
        // The setting is read for each effect, so a switch counts from the next one on. A clip
        // that failed to load is null and is dropped by PlayMachineSound before the source is
        // touched.
        if (SettingManager::Instance().PlayOtherSounds()) PlayMachineSound(clip, volume);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SoundManager.PlayEffect() | {0}", error.what()));
    }
}

void SoundManager::PlayOwnClip(engine::AudioSource* output) {
    // The output is tested before its clip is asked for, since the handle may yield null.
    if (output && output->Clip() && SettingManager::Instance().PlayOtherSounds()) output->Play();
}

std::shared_ptr<const engine::AudioClip> SoundManager::LoadClip(const std::filesystem::path& folder,
                                                                std::string_view name) {
    // `name` comes without the extension, and the clip keeps it that way.
    const std::filesystem::path file = folder / (std::string(name) + ".wav");
    try {
        std::optional<std::string> bytes = engine::BoundedFile::Read(file, MAX_CLIP_BYTES);
        if (!bytes) {
            DebugQuor::LogError(fmt::format("SoundManager | no sound {0}", file.string()));
            return nullptr;
        }
        // Read gives characters and FromWav wants unsigned bytes, hence the copy. An exception
        // from it ends in the handler below, which tells a refused file from an absent one in the
        // log.
        return engine::AudioClip::FromWav(std::string(name), std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SoundManager | refused the sound {0}: {1}", file.string(), error.what()));
        return nullptr;
    }
}

engine::AudioSource& SoundManager::AddOutput(std::shared_ptr<const engine::AudioClip> clip, float volume) {
    engine::AudioSource& output = GetGameObject().AddComponent<engine::AudioSource>();
    // A null clip is accepted here: the machines source has none yet, and a failed load passes one
    // too.
    output.SetClip(std::move(clip));
    output.SetVolume(volume);
    return output;
}
