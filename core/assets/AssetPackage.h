#pragma once
// One of the game's asset packages, loaded: the scene templates and picture atlases it holds. A template is built
// the first time it is asked for and kept as an engine template until the package is unloaded; pictures are sprite
// names that the renderer's sprite source paints. Unloading (or dropping the package) destroys every template it
// built; copies made from them stay in their scenes.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Prefabs.h"

class AssetPackage {
public:
    struct Contents {
        std::map<std::string, engine::Prefabs::Builder, std::less<>> templates;
        // Atlas name -> picture name -> sprite name.
        std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> atlases;
    };

    AssetPackage(std::string name, Contents contents);
    ~AssetPackage();
    AssetPackage(const AssetPackage&) = delete;
    AssetPackage& operator=(const AssetPackage&) = delete;

    const std::string& Name() const { return name_; }
    // The template of that name; nullptr (logged) when the package holds none or the name is taken by a template
    // from elsewhere.
    engine::GameObject* LoadAsset(std::string_view assetName);
    // The sprite of the atlas's picture; nothing when either is missing.
    std::optional<std::string> LoadSprite(std::string_view atlasName, std::string_view pictureName) const;
    void Unload();

private:
    std::string name_;
    Contents contents_;
    std::vector<std::string> registered_;
};
