#pragma once
// The scene service that loads the asset packages of machine and staff models and the wall pictures of the coloured
// workshops, keeps each package and template once, and unloads what the current workshop no longer uses (all of it
// when the factory stops for a minigame).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/AssetPackage.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "factory/WSColor.h"

class BundleAssetManager : public engine::Behaviour {
public:
    static constexpr std::string_view WORKSHOP_GREEN_ATLAS = "workshopgreenatlas";
    static constexpr std::string_view WORKSHOP_RED_ATLAS = "workshopredatlas";
    static constexpr std::string_view WORKSHOP_ORANGE_ATLAS = "workshoporangeatlas";
    static constexpr std::string_view WORKSHOP_SPRITE_PREFIX = "Workshop";
    static constexpr std::string_view ATLAS_SUFIX = "Atlas";
    static constexpr int WORKSHOP_SPRITE_COUNT = 4;
    static constexpr std::string_view MATCH3_TUTORIAL_SPRITE = "m3tutorial_";

    static BundleAssetManager* Instance();

    // The model's template, from its package (the id in lower case) on first use; nullptr when the package is
    // missing (reported) or lacks the template.
    engine::GameObject* GetPrefab(std::string_view prefabId);
    // UnloadBundels on the scene's instance, when there is one.
    static void UnloadUnusedPrefabs(bool removeAll);
    // Forgets every template (removeAll) or those the current workshop does not use, then unloads every package
    // left without a template.
    void UnloadBundels(bool removeAll);
    void RemoveUnusedFromPrefabList();

    // Four wall sprites of the colour: empty names for blue walls, which have no pictures of their own.
    const std::vector<std::string>& GetWorkshopSprite(WSColor color);
    // Unloads the wall packages of every colour but the one handed out last.
    void UnloadUnusedWorkshopSprite();
    // "workshopgreenatlas" for Green.
    static std::string WorkshopColorSpriteAtlasName(WSColor color);
    // "WorkshopGreen1" for Green and 1.
    static std::string WorkshopColorSpriteName(WSColor color, int num);
    // The numbered picture of the colour's atlas in the package; empty when it has none.
    static std::string GetWorkshopColorSprite(const AssetPackage& bundle, WSColor color, int num);

    // A match-3 tutorial page's picture ("m3tutorial_" + num, painted in code); empty for a page there is none of.
    std::string GetMatch3TutorialSprite(int num);
    // Forgets the page handed out last.
    void UnloadMatch3TutorialSprite();

    std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> prefabList;
    std::map<std::string, std::unique_ptr<AssetPackage>, std::less<>> assetBundleList;
    std::vector<std::string> workshopSpriteList;
    std::unique_ptr<AssetPackage> workshopGreenBundle;
    std::unique_ptr<AssetPackage> workshopRedBundle;
    std::unique_ptr<AssetPackage> workshopOrangeBundle;
    WSColor currentWorkshopColor = WSColor::Blue;
    // The tutorial page handed out last, or empty.
    std::string match3TutorialSpriteBundle;

private:
    // The slot of a coloured workshop's wall package; nullptr for blue.
    std::unique_ptr<AssetPackage>* WorkshopBundle(WSColor color);
};
