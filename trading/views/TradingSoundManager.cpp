#include "trading/views/TradingSoundManager.h"

#include <exception>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "core/settings/SettingManager.h"
#include "core/utils/AssetFolder.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/object/GameObject.h"
#include "engine/platform/BoundedFile.h"

TradingSoundManager* TradingSoundManager::Instance() { return SceneService<TradingSoundManager>::Find(); }

void TradingSoundManager::Awake() {
    const std::filesystem::path folder = AssetFolder::Path() / SOUND_FOLDER;
    audioClips.clear();
    for (std::string_view name : SOUND_TYPE_NAMES) {
        const std::filesystem::path file = folder / (std::string(name) + ".wav");
        try {
            std::optional<std::string> bytes = engine::BoundedFile::Read(file, MAX_CLIP_BYTES);
            if (!bytes) {
                DebugQuor::LogError(fmt::format("TradingSoundManager | no sound {0}", file.string()));
                audioClips.push_back(nullptr);
                continue;
            }
            audioClips.push_back(engine::AudioClip::FromWav(
                std::string(name), std::vector<std::uint8_t>(bytes->begin(), bytes->end())));
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("TradingSoundManager | refused the sound {0}: {1}", file.string(),
                                            error.what()));
            audioClips.push_back(nullptr);
        }
    }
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
    if (!SettingManager::Instance().PlayOtherSounds() || index >= audioClips.size() || index >= SOUND_TYPE_COUNT)
        return;
    const std::shared_ptr<const engine::AudioClip>& clip = audioClips[index];
    if (!clip) return;
    engine::AudioSource* source = soundObjectDict[index].Get();
    if (!source) {
        engine::GameObject& holder = engine::GameObject::Create(std::string(SOUND_TYPE_NAMES[index]), &GetGameObject());
        source = &holder.AddComponent<engine::AudioSource>();
        soundObjectDict[index] = source;
    }
    source->PlayOneShot(clip);
}
