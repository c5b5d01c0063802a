#pragma once
// The factory's sounds: the music loop and a few effects at fixed volumes, each behind its device setting. On the
// very first run the music waits a second before it starts; a muted music track comes back by itself after 40
// seconds. The outputs are audio sources on the manager's object, their clips read from the game's "audio" folder.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"

class SoundManager : public engine::Behaviour {
public:
    static constexpr float MACHINE_SOUND_VOLUME = 0.2f;
    static constexpr float SETMACHINE_SOUND_VOLUME = 0.7f;
    static constexpr float NEW_LEVEL_VOLUME = 0.5f;
    static constexpr float CHOICE_MACHINE_4_ORDER_VOLUME = 0.5f;
    static constexpr float CHOICE_MACHINE_4_ORDER_NOT_LAST_VOLUME = 0.8f;
    static constexpr float MACHINE_IMPROVEMENT_VOLUME = 0.5f;
    static constexpr float ORDER_REWARD_VOLUME = 0.5f;
    static constexpr float BACKTRACK_DELAY = 1.0f;
    static constexpr float MUTE_SOUND_TIMER = 40.0f;
    static constexpr std::string_view SOUND_FOLDER = "audio";
    // Our longest clip, the music loop, is about a hundred kilobytes; a far larger file is refused.
    static constexpr std::size_t MAX_CLIP_BYTES = 8u << 20;

    // The scene's sound manager; with showError a missing one is logged.
    static SoundManager* Instance(bool showError);

    // The music plays exactly while its setting is on and its first-run delay is over.
    void InitBacktrackSound();
    void MuteBacktrackSound();
    void UnMuteBacktrackSound();
    void PlayMachineSound(const std::shared_ptr<const engine::AudioClip>& clip, float volume);
    void StopMachineSound();
    void PlayMachineStateSound(const std::shared_ptr<const engine::AudioClip>& clip);
    void StopMachineWorkSound();
    void PlayMachineSetPos();
    void PlayChoiseMachine2Order();
    void PlayChoiseMachine2OrderNotLast();
    void PlayMachineImprovement();
    void PlayOrderReward();
    void PlayNewLevel();
    void PlayTapButton();
    // The clip "<name>.wav" of the folder under MAX_CLIP_BYTES; nullptr (logged) when it cannot be read.
    static std::shared_ptr<const engine::AudioClip> LoadClip(const std::filesystem::path& folder,
                                                             std::string_view name);

    engine::Handle<engine::AudioSource> audioSourceMachinesSound;
    engine::Handle<engine::AudioSource> audioSourceBackTrack;
    engine::Handle<engine::AudioSource> audioSourceTapButton;
    engine::Handle<engine::AudioSource> audioSourceNewLevel;
    std::shared_ptr<const engine::AudioClip> audioClipSetMachine;
    std::shared_ptr<const engine::AudioClip> audioClipChoiseMachine2Order;
    std::shared_ptr<const engine::AudioClip> audioClipChoiseMachine2OrderNotLast;
    std::shared_ptr<const engine::AudioClip> audioClipMachineImprovement;
    std::shared_ptr<const engine::AudioClip> audioClipOrderReward;

    bool enableBackTrach = true;
    float backTrackDelayCounter = 0.0f;
    bool soundIsMuted = false;
    float muteCounter = 0.0f;
    float soundVolume = 1.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::AudioSource& AddOutput(std::shared_ptr<const engine::AudioClip> clip, float volume);
    // An effect on the machines output, when the effects setting is on.
    void PlayEffect(const std::shared_ptr<const engine::AudioClip>& clip, float volume);
    // The output's own clip, when the effects setting is on.
    static void PlayOwnClip(engine::AudioSource* output);
};
