/*
 * Loads the board's sound clips when the player's object wakes and plays them on request. Callers
 * name a clip or a list by member pointer; the static calls find the scene's player, resolve the
 * pointer on it and hand one clip to PlayOneShot, which checks the source, the clip and the
 * setting. Awake has to run first: until then the clips are null and the lists empty, so a request
 * ends silently.
 */
#include "match3/board/SoundBase.h"

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <string>

#include "core/settings/SettingManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/AssetFolder.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/Random.h"
#include "core/utils/SceneService.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Camera2D.h"

namespace {

// Numbering must have no gap: with swish1, swish2 and swish4 on disk the loop stops at 3 and
// returns two clips. A file that exists but yields a null clip is skipped instead, so an index in
// the list need not match the file's number.
std::vector<SoundBase::Clip> LoadList(const std::filesystem::path& folder, std::string_view name) {
    std::vector<SoundBase::Clip> clips;
    for (std::size_t i = 1; i <= SoundBase::MAX_LIST_CLIPS; ++i) {
        const std::string file = std::string(name) + std::to_string(i);
        if (!std::filesystem::exists(folder / (file + ".wav"))) break;
        if (SoundBase::Clip clip = SoundManager::LoadClip(folder, file)) clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace

SoundBase* SoundBase::Instance() { return SceneService<SoundBase>::Find(); }

void SoundBase::Play(Clip SoundBase::*clip) {
    if (SoundBase* player = Instance()) player->PlayOneShot(player->*clip);
}

void SoundBase::PlayAny(std::vector<Clip> SoundBase::*list) {
    SoundBase* player = Instance();
    if (!player || (player->*list).empty()) return;
    const std::vector<Clip>& clips = player->*list;
    // The upper bound is excluded, so three clips give an index from 0 to 2; the empty check above
    // keeps the draw from indexing nothing.
    player->PlayOneShot(clips[static_cast<std::size_t>(Random::Range(0, static_cast<std::int32_t>(clips.size())))]);
}

void SoundBase::PlayFirst(std::vector<Clip> SoundBase::*list) {
    SoundBase* player = Instance();
    if (!player || (player->*list).empty()) return;
    player->PlayOneShot((player->*list).front());
}

void SoundBase::PlayOneShot(const Clip& clip) {
    try {
        // The look-up runs once and a miss is remembered too, so an audio source added after the
        // first request is not noticed.
        if (!sourceLooked_) {
            audioSource_ = GetGameObject().GetComponent<engine::AudioSource>();
            sourceLooked_ = true;
        }
        engine::AudioSource* source = audioSource_.Get();
        // The setting is read at each request, so a switch takes effect from the next sound.
        if (!source || !clip || !SettingManager::Instance().PlayOtherSounds()) return;
        source->PlayOneShot(clip);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SoundBase.PlayOneShot() | {0}", error.what()));
    }
}

void SoundBase::KeepAtCamera(engine::GameObject& self) {
    if (self.Parent()) return;
    if (engine::Camera2D* camera = engine::Camera2D::Main()) {
        // The parent comes first because the zero local position is measured from it.
        self.SetParent(&camera->GetGameObject(), false);
        self.GetTransform().SetLocalPosition({});
    } else {
        engine::DontDestroyOnLoad(self);
    }
}

void SoundBase::Awake() {
    try {
        KeepAtCamera(GetGameObject());
        const std::filesystem::path folder = AssetFolder::Path() / SOUND_FOLDER;
        // If a load throws, the members after it stay null or empty, and the play calls pass over
        // those without a sound.
        click = SoundManager::LoadClip(folder, "click");
        swish = LoadList(folder, "swish");
        drop = LoadList(folder, "drop");
        alert = SoundManager::LoadClip(folder, "alert");
        timeOut = SoundManager::LoadClip(folder, "timeOut");
        star = LoadList(folder, "star");
        gameOver = LoadList(folder, "gameOver");
        cash = SoundManager::LoadClip(folder, "cash");
        destroy = LoadList(folder, "destroy");
        boostBomb = SoundManager::LoadClip(folder, "boostBomb");
        boostColorReplace = SoundManager::LoadClip(folder, "boostColorReplace");
        explosion = SoundManager::LoadClip(folder, "explosion");
        getStarIngr = SoundManager::LoadClip(folder, "getStarIngr");
        strippedExplosion = SoundManager::LoadClip(folder, "strippedExplosion");
        complete = LoadList(folder, "complete");
        block_destroy = SoundManager::LoadClip(folder, "block_destroy");
        wrongMatch = SoundManager::LoadClip(folder, "wrongMatch");
        noMatch = SoundManager::LoadClip(folder, "noMatch");
        appearStipedColorBomb = SoundManager::LoadClip(folder, "appearStipedColorBomb");
        appearPackage = SoundManager::LoadClip(folder, "appearPackage");
        destroyPackage = SoundManager::LoadClip(folder, "destroyPackage");
        colorBombExpl = SoundManager::LoadClip(folder, "colorBombExpl");
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SoundBase.Awake() | {0}", error.what()));
    }
}
