/*
 * Plays a sound by its type: Play finds the scene's manager, and PlaySound picks the clip and the
 * source. The enum's number indexes the names, the clips and the sources alike, so all three must
 * keep one order. Until Awake has filled the clips, every request ends at the index check.
 */
#include "trading/views/TradingSoundManager.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "core/settings/SettingManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/AssetFolder.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/object/GameObject.h"

TradingSoundManager* TradingSoundManager::Instance() { return SceneService<TradingSoundManager>::Find(); }

void TradingSoundManager::Awake() {
    const std::filesystem::path folder = AssetFolder::Path() / SOUND_FOLDER;
    audioClips.clear();
    for (std::string_view name : SOUND_TYPE_NAMES) audioClips.push_back(SoundManager::LoadClip(folder, name));
}

void TradingSoundManager::Play(SoundType soundType) {
    try {
        TradingSoundManager* player = Instance();
        if (player) player->PlaySound(soundType);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingSoundManager.Play Error = {0}", error.what()));
    }
}

void TradingSoundManager::PlaySound(SoundType soundType) {
    const auto index = static_cast<std::size_t>(soundType);
    // A negative type becomes a huge index in the unsigned cast and is refused too.
    if (!SettingManager::Instance().PlayOtherSounds() || index >= audioClips.size() || index >= SOUND_TYPE_COUNT)
        return;
    const std::shared_ptr<const engine::AudioClip>& clip = audioClips[index];
    if (!clip) return;
    engine::AudioSource* source = soundObjectDict[index].Get();
    // The source is made at the first play, on a child object, and reused afterwards.
    if (!source) {
        engine::GameObject& holder = engine::GameObject::Create(std::string(SOUND_TYPE_NAMES[index]), &GetGameObject());
        source = &holder.AddComponent<engine::AudioSource>();
        soundObjectDict[index] = source;
    }
    source->PlayOneShot(clip);
}
