/*
 * Holds the list of loaded scenes, the active id and the next id to hand out. Changes to the list
 * bump WorldVersion, and removing the active scene picks a replacement.
 */
#include "engine/object/SceneTable.h"

#include <algorithm>

#include "engine/object/WorldVersion.h"

namespace engine {

std::uint32_t SceneTable::Add(std::string name) {
    WorldVersion::Bump();
    loaded_.push_back({nextId_, std::move(name)});
    return nextId_++;
}

void SceneTable::Remove(std::uint32_t id) {
    WorldVersion::Bump();
    std::erase_if(loaded_, [id](const Record& record) { return record.id == id; });
    // With 2 and 3 loaded and 2 active, removing 2 makes 3 active; removing 3 as well leaves
    // kNoScene.
    if (active_ == id) active_ = loaded_.empty() ? kNoScene : loaded_.front().id;
}

bool SceneTable::IsLoaded(std::uint32_t id) {
    if (id == kPersistentScene) return true;
    return std::any_of(loaded_.begin(), loaded_.end(), [id](const Record& record) { return record.id == id; });
}

// The reference may point into loaded_, so copy the name before adding or removing scenes.
const std::string& SceneTable::NameOf(std::uint32_t id) {
    static const std::string persistentName = "DontDestroyOnLoad";
    static const std::string none;
    if (id == kPersistentScene) return persistentName;
    for (const Record& record : loaded_)
        if (record.id == id) return record.name;
    return none;
}

void SceneTable::Reset() {
    WorldVersion::Bump();
    loaded_ = {{kFirstSceneId, "Untitled"}};
    active_ = kFirstSceneId;
    nextId_ = kFirstSceneId + 1;
    // No TargetScope may be open here, as its destructor pops from this list.
    targets_.clear();
}

}  // namespace engine
