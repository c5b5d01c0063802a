/*
 * Loads the numbered music clips when the first instance awakes, and holds that instance in a
 * static pointer until it is destroyed.
 */
#include "match3/play/MusicBase.h"

#include <filesystem>
#include <string>

#include "core/sound/SoundManager.h"
#include "core/utils/AssetFolder.h"
#include "engine/object/Destruction.h"
#include "engine/object/GameObject.h"
#include "match3/board/SoundBase.h"

void MusicBase::Awake() {
    if (instance_ && instance_ != this) {
        engine::Destroy(&GetGameObject());
        return;
    }
    instance_ = this;
    SoundBase::KeepAtCamera(GetGameObject());
    const std::filesystem::path folder = AssetFolder::Path() / SoundBase::SOUND_FOLDER;
    // The first gap in the numbering ends the list: with music1, music2 and music4 on disk, only
    // two files are tried.
    for (std::size_t i = 1; i <= SoundBase::MAX_LIST_CLIPS; ++i) {
        const std::string file = "music" + std::to_string(i);
        if (!std::filesystem::exists(folder / (file + ".wav"))) break;
        if (auto clip = SoundManager::LoadClip(folder, file)) music.push_back(std::move(clip));
    }
}

void MusicBase::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the kept instance.
    if (instance_ == this) instance_ = nullptr;
}
