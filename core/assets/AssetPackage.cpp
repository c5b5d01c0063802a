/*
 * Turns builders into engine templates on demand through the shared engine::Prefabs registry, with
 * registered_ listing the names this package put there. LoadAsset registers a name once and
 * afterwards only looks it up. Unload, which the destructor also runs, takes back just the listed
 * names.
 */
#include "core/assets/AssetPackage.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/utils/DebugQuor.h"

AssetPackage::AssetPackage(std::string name, Contents contents)
    : name_(std::move(name)), contents_(std::move(contents)) {}

AssetPackage::~AssetPackage() { Unload(); }

engine::GameObject* AssetPackage::LoadAsset(std::string_view assetName) {
    const auto builder = contents_.templates.find(assetName);
    if (builder == contents_.templates.end()) {
        DebugQuor::LogWarning(fmt::format("AssetPackage {0} has no asset {1}", name_, assetName));
        return nullptr;
    }
    if (std::ranges::find(registered_, assetName) == registered_.end()) {
        // A name some other code registered is not ours to hand out, nor to unload later.
        if (!engine::Prefabs::Register(builder->first, builder->second)) return nullptr;
        registered_.push_back(builder->first);
    }
    return engine::Prefabs::Template(assetName);
}

std::optional<std::string> AssetPackage::LoadSprite(std::string_view atlasName, std::string_view pictureName) const {
    const auto atlas = contents_.atlases.find(atlasName);
    if (atlas == contents_.atlases.end()) return std::nullopt;
    const auto picture = atlas->second.find(pictureName);
    if (picture == atlas->second.end()) return std::nullopt;
    return picture->second;
}

void AssetPackage::Unload() {
    for (const std::string& assetName : registered_) engine::Prefabs::Unregister(assetName);
    // Emptying the list makes a second Unload, such as the destructor's after an explicit call, do
    // nothing. The builders stay in contents_, so a later LoadAsset can register again.
    registered_.clear();
}
