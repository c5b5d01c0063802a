/*
 * Keeps two maps under the same model id: assetBundleList owns the packages and prefabList holds
 * handles to the templates built from them. GetPrefab fills both, and unloading trims prefabList
 * first, then drops the packages whose id is no longer in it. Wall pictures take a separate path,
 * with one package slot per colour and a list of the four names handed out last. Tutorial pages
 * are only names and load no package.
 */
#include "core/assets/BundleAssetManager.h"

#include <exception>
#include <iterator>
#include <set>

#include <fmt/format.h>

#include "core/Singleton.h"
#include "core/assets/AssetPackages.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/TextHelpers.h"
#include "engine/look/Match3TutorialArt.h"
#include "online/analytics/AnalyticsController.h"
#include "personnel/ManDescription.h"

BundleAssetManager* BundleAssetManager::Instance() { return SceneService<BundleAssetManager>::Find(); }

engine::GameObject* BundleAssetManager::GetPrefab(std::string_view prefabId) {
    try {
        // A handle that yields no object is erased here because the emplace at the end would not
        // replace an entry still standing under that key.
        if (const auto cached = prefabList.find(prefabId); cached != prefabList.end()) {
            if (engine::GameObject* prefab = cached->second.Get()) return prefab;
            prefabList.erase(cached);
        }
        auto bundle = assetBundleList.find(prefabId);
        if (bundle == assetBundleList.end()) {
            // Only the file name is put in lower case. The maps and LoadAsset use the id as given,
            // so ids that differ in case are separate entries.
            std::unique_ptr<AssetPackage> loaded = AssetPackages::Load(TextHelpers::ToLowerAscii(prefabId));
            if (!loaded) {
                if (AnalyticsController* analytics = AnalyticsController::Instance())
                    analytics->BundleErrorEvent(prefabId);
                DebugQuor::LogError(fmt::format("BundleErrorEvent {0}", prefabId));
                return nullptr;
            }
            bundle = assetBundleList.emplace(std::string(prefabId), std::move(loaded)).first;
        }
        engine::GameObject* prefab = bundle->second->LoadAsset(prefabId);
        if (!prefab) {
            // A package that gave no template is dropped at once, so assetBundleList keeps none
            // without a handle, and the next request loads it afresh.
            assetBundleList.erase(bundle);
            return nullptr;
        }
        prefabList.emplace(std::string(prefabId), engine::Handle<engine::GameObject>(*prefab));
        return prefab;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("BundleAssetManager.GetPrefab() | {0}", error.what()));
        return nullptr;
    }
}

void BundleAssetManager::UnloadUnusedPrefabs(bool removeAll) {
    if (BundleAssetManager* manager = Instance()) manager->UnloadBundels(removeAll);
}

void BundleAssetManager::UnloadBundels(bool removeAll) {
    try {
        // The handles must be trimmed before the packages, since a package stays only while
        // prefabList has its id. Dropping a package runs its destructor, which unregisters its
        // templates, so pointers got from GetPrefab must not be kept across this call.
        if (removeAll)
            prefabList.clear();
        else
            RemoveUnusedFromPrefabList();
        std::erase_if(assetBundleList, [this](const auto& bundle) { return !prefabList.contains(bundle.first); });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("BundleAssetManager.UnloadBundels() | {0}", error.what()));
    }
}

void BundleAssetManager::RemoveUnusedFromPrefabList() {
    // With no shown workshop or no saved game this set stays empty, and every handle is then
    // forgotten, as with removeAll. Null entries and entries without a model add nothing.
    std::set<std::string, std::less<>> used;
    if (const auto& shown = Singleton::Instance().workshopState; shown && GameDataManager::Instance()) {
        for (const auto& machine : shown->machinesInsideList)
            if (const auto model = machine ? machine->MachineDescription() : nullptr) used.insert(model->PrefabId());
        for (const auto& man : shown->workersInsideList)
            if (const auto model = man ? man->ManDescription() : nullptr) used.insert(model->PrefabId());
    }
    std::erase_if(prefabList, [&used](const auto& prefab) { return !used.contains(prefab.first); });
}

const std::vector<std::string>& BundleAssetManager::GetWorkshopSprite(WSColor color) {
    try {
        // Four empty names count as a filled list too, so blue, or a colour whose pictures were
        // not found, is answered from here until another colour is asked for. The returned
        // reference is to the member, whose contents change with the next colour.
        if (!workshopSpriteList.empty() && color == currentWorkshopColor) return workshopSpriteList;
        std::vector<std::string> sprites(WORKSHOP_SPRITE_COUNT);
        if (std::unique_ptr<AssetPackage>* bundle = WorkshopBundle(color)) {
            // The slot keeps its package between calls, so going back to a colour loads nothing
            // unless UnloadUnusedWorkshopSprite emptied it.
            if (!*bundle) *bundle = AssetPackages::Load(WorkshopColorSpriteAtlasName(color));
            if (*bundle)
                for (int num = 1; num <= WORKSHOP_SPRITE_COUNT; ++num)
                    sprites[static_cast<std::size_t>(num - 1)] = GetWorkshopColorSprite(**bundle, color, num);
        }
        // List and colour change together and only after the names are gathered, so an exception
        // while loading leaves the previous pair intact.
        workshopSpriteList = std::move(sprites);
        currentWorkshopColor = color;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("BundleAssetManager.GetWorkshopSprite() | {0}", error.what()));
    }
    return workshopSpriteList;
}

void BundleAssetManager::UnloadUnusedWorkshopSprite() {
    // With blue as the current colour all three slots are emptied, as blue has none of its own to
    // spare. The names in workshopSpriteList are copies and outlive the packages.
    for (const auto& entry : WSColorEntries)
        if (entry.value != currentWorkshopColor)
            if (std::unique_ptr<AssetPackage>* bundle = WorkshopBundle(entry.value)) bundle->reset();
}

std::string BundleAssetManager::GetMatch3TutorialSprite(int num) {
    // The old page is forgotten before the number is checked, so a page out of range also leaves
    // match3TutorialSpriteBundle empty.
    UnloadMatch3TutorialSprite();
    if (num < 1 || num > engine::Match3TutorialArt::Pages) {
        DebugQuor::LogWarning(fmt::format("BundleAssetManager.GetMatch3TutorialSprite() | no page {0}", num));
        return {};
    }
    match3TutorialSpriteBundle = fmt::format("{0}{1}", MATCH3_TUTORIAL_SPRITE, num);
    return match3TutorialSpriteBundle;
}

void BundleAssetManager::UnloadMatch3TutorialSprite() { match3TutorialSpriteBundle.clear(); }

std::string BundleAssetManager::WorkshopColorSpriteAtlasName(WSColor color) {
    return TextHelpers::ToLowerAscii(fmt::format("{0}{1}{2}", WORKSHOP_SPRITE_PREFIX, WSColorName(color), ATLAS_SUFIX));
}

std::string BundleAssetManager::WorkshopColorSpriteName(WSColor color, int num) {
    return fmt::format("{0}{1}{2}", WORKSHOP_SPRITE_PREFIX, WSColorName(color), num);
}

std::string BundleAssetManager::GetWorkshopColorSprite(const AssetPackage& bundle, WSColor color, int num) {
    // The atlas inside a package has the same name as the package's file, all in lower case, while
    // picture names keep their capitals: for Green and 2, "WorkshopGreen2" in
    // "workshopgreenatlas".
    return bundle.LoadSprite(WorkshopColorSpriteAtlasName(color), WorkshopColorSpriteName(color, num)).value_or("");
}

// Returns the slot's address rather than the package, so a caller can fill or reset it. A null
// result means the colour has no slot; a slot holding null means its package is not loaded.
std::unique_ptr<AssetPackage>* BundleAssetManager::WorkshopBundle(WSColor color) {
    switch (color) {
        case WSColor::Green:
            return &workshopGreenBundle;
        case WSColor::Red:
            return &workshopRedBundle;
        case WSColor::Orange:
            return &workshopOrangeBundle;
        default:
            return nullptr;
    }
}
