// The model and wall packages: each loaded once and kept, unloaded with what was built from it when the workshop
// changes or the factory stops, and a missing one reported without caching anything.
#include "core/assets/BundleAssetManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/assets/AssetPackages.h"
#include "core/assets/GamePackages.h"
#include "personnel/EngineerController.h"
#include "personnel/RepairerController.h"
#include "personnel/WorkerController.h"
#include "engine/look/ProceduralSprites.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "tests/support/GameTest.h"

namespace core::testing {
namespace {

// Packages of one template each, named by the package in upper case, and one wall atlas; counts every load.
class BundleAssetManagerTest : public joinery::testing::GameTest {
protected:
    // The manager is a component on a game object of its own. It asks for no package while it is
    // being built, so it can be made before the replacement loader below is bound.
    BundleAssetManager& manager = engine::GameObject::Create("Bundles").AddComponent<BundleAssetManager>();
    // Declared before the binding whose loader writes to it, so the map is built first and
    // destroyed last.
    std::map<std::string, int> loads;
    // Kept as a member so that the replacement loader, which captures this fixture, stays bound
    // for the whole test.
    AssetPackages::Binding packages =
        AssetPackages::Use([this](std::string_view name) -> std::unique_ptr<AssetPackage> {
            // Counted before the loader decides whether the package exists, so a failed attempt
            // counts as well. The test of the missing package relies on that to see two attempts.
            ++loads[std::string(name)];
            if (name == "missing") return nullptr;
            AssetPackage::Contents contents;
            // Only green and red get an atlas here. An orange request would fall through to the
            // branch below and receive a package with a template and no pictures.
            if (name == BundleAssetManager::WORKSHOP_GREEN_ATLAS || name == BundleAssetManager::WORKSHOP_RED_ATLAS) {
                const WSColor color = name == BundleAssetManager::WORKSHOP_GREEN_ATLAS ? WSColor::Green : WSColor::Red;
                for (int num = 1; num <= 4; ++num)
                    contents.atlases[std::string(name)][BundleAssetManager::WorkshopColorSpriteName(color, num)] =
                        "sprite" + std::to_string(num);
            } else {
                // The template key is the package name in upper case, so "machine_lp1" holds
                // "MACHINE_LP1" and nothing under any other spelling.
                contents.templates[Upper(name)] = [](engine::GameObject& root) {
                    engine::GameObject::Create("Body", &root);
                };
            }
            return std::make_unique<AssetPackage>(std::string(name), std::move(contents));
        });

    static std::string Upper(std::string_view name) {
        std::string upper(name);
        // The cast to unsigned char is needed because toupper is undefined for a negative char
        // value.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return upper;
    }
};

// GetPrefab takes the template name as given and derives the package name from it in lower case:
// asking for "MACHINE_LP1" is counted under "machine_lp1".
TEST_F(BundleAssetManagerTest, AModelIsLoadedOnceAndUnloadedByTheWorkshopChange) {
    engine::GameObject* first = manager.GetPrefab("MACHINE_LP1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "MACHINE_LP1");
    // The same pointer and a count still at 1 show that the second request was answered from
    // prefabList without opening the package again.
    EXPECT_EQ(manager.GetPrefab("MACHINE_LP1"), first);
    EXPECT_EQ(loads["machine_lp1"], 1);

    // A handle is taken because a raw pointer could not tell afterwards whether the object still
    // exists. It is read only after Step, since the lists empty at once but the object itself may
    // last until the frame has run.
    const engine::Handle<engine::GameObject> prefab(*first);
    // No saved state: the new workshop uses no model, so every package goes.
    BundleAssetManager::UnloadUnusedPrefabs(false);
    EXPECT_TRUE(manager.prefabList.empty());
    EXPECT_TRUE(manager.assetBundleList.empty());
    Step();
    EXPECT_FALSE(prefab);

    // A second load, bringing the count to 2, proves that the unload forgot the package and did
    // not merely hide its prefab.
    ASSERT_NE(manager.GetPrefab("MACHINE_LP1"), nullptr);
    EXPECT_EQ(loads["machine_lp1"], 2);
}

TEST_F(BundleAssetManagerTest, StoppingTheFactoryUnloadsEveryModel) {
    ASSERT_NE(manager.GetPrefab("MACHINE_LP1"), nullptr);
    ASSERT_NE(manager.GetPrefab("WORKER0"), nullptr);
    // The argument true stands for the factory stopping. Both packages must go, whatever models
    // are in use.
    BundleAssetManager::UnloadUnusedPrefabs(true);
    EXPECT_TRUE(manager.assetBundleList.empty());
}

// The loader returns null for this name. Nothing may be remembered about the failure, so the
// second request reaches the loader again and the count becomes 2.
TEST_F(BundleAssetManagerTest, AMissingPackageIsReportedAndAskedForAgainNextTime) {
    EXPECT_EQ(manager.GetPrefab("missing"), nullptr);
    EXPECT_TRUE(log.Contains("BundleErrorEvent missing"));
    EXPECT_EQ(manager.GetPrefab("missing"), nullptr);
    EXPECT_EQ(loads["missing"], 2);
    EXPECT_TRUE(manager.prefabList.empty());
}

// The request opens package "worker0", which holds only "WORKER0". The look-up of "Worker0"
// therefore fails, and the package that was opened for it must not stay in assetBundleList.
TEST_F(BundleAssetManagerTest, APackageWithoutTheAskedTemplateIsNotKept) {
    EXPECT_EQ(manager.GetPrefab("Worker0"), nullptr);
    EXPECT_TRUE(manager.assetBundleList.empty());
}

TEST_F(BundleAssetManagerTest, WallsOfOneColourAreKeptUntilAnotherColourIsShown) {
    // The result follows the picture numbers 1 to 4, so the order of the vector matters as well as
    // its content.
    const std::vector<std::string> green = manager.GetWorkshopSprite(WSColor::Green);
    EXPECT_EQ(green, (std::vector<std::string>{"sprite1", "sprite2", "sprite3", "sprite4"}));
    // The result is dropped on purpose: only the load count below matters, and it must still be 1.
    manager.GetWorkshopSprite(WSColor::Green);
    EXPECT_EQ(loads["workshopgreenatlas"], 1);

    manager.GetWorkshopSprite(WSColor::Red);
    // The unload keeps the package of the colour asked for last. After green and then red, green
    // is released and red stays.
    manager.UnloadUnusedWorkshopSprite();
    EXPECT_EQ(manager.workshopGreenBundle, nullptr);
    EXPECT_NE(manager.workshopRedBundle, nullptr);

    // Blue walls have no pictures of their own, and keep no wall package.
    EXPECT_EQ(manager.GetWorkshopSprite(WSColor::Blue), std::vector<std::string>(4));
    // Blue was asked for last and has no package, so this call releases the red one too.
    manager.UnloadUnusedWorkshopSprite();
    EXPECT_EQ(manager.workshopRedBundle, nullptr);
}

// Both names come from static functions, so no world is needed. The atlas name is all lower case,
// while the picture name keeps the capitals and ends in the picture's number.
TEST(BundleNamesTest, AtlasAndPictureNamesFollowTheColour) {
    EXPECT_EQ(BundleAssetManager::WorkshopColorSpriteAtlasName(WSColor::Orange), "workshoporangeatlas");
    EXPECT_EQ(BundleAssetManager::WorkshopColorSpriteName(WSColor::Red, 3), "WorkshopRed3");
}

// The game's own packages are drawn by the procedural sprites, so every picture they name is one it can paint.
class GamePackagesTest : public joinery::testing::GameTest {
protected:
    static bool Paintable(const std::string& sprite) { return engine::ProceduralSprites().Find(sprite).has_value(); }

    // Gives the sprite name of a template, or a short text telling which step failed, which then
    // appears in the failure message. "no template" also covers a prefab that has no
    // SpriteRenderer. The name is returned as a string of its own, so it outlives the package
    // closed on return.
    static std::string TemplateSprite(std::string_view fileName, std::string_view templateName) {
        std::unique_ptr<AssetPackage> package = GamePackages::Open(fileName);
        if (!package) return "no package";
        engine::GameObject* prefab = package->LoadAsset(templateName);
        const auto* sprite = prefab ? prefab->GetComponent<engine::SpriteRenderer>() : nullptr;
        return sprite ? sprite->Sprite() : "no template";
    }
};

TEST_F(GamePackagesTest, ModelsAndWallsArePaintedInCode) {
    // File names are lower case, while a template keeps its own spelling, as in "machine_lp1" and
    // "machine_LP1".
    for (const auto& [file, name] : {std::pair{"machine_lp1", "machine_LP1"}, std::pair{"machine_ds30", "machine_DS30"},
                                     std::pair{"worker0", "worker0"}, std::pair{"repairer3", "repairer3"}}) {
        const std::string sprite = TemplateSprite(file, name);
        EXPECT_TRUE(Paintable(sprite)) << file << ": " << sprite;
    }
    for (const WSColor color : {WSColor::Green, WSColor::Red, WSColor::Orange}) {
        std::unique_ptr<AssetPackage> walls =
            GamePackages::Open(BundleAssetManager::WorkshopColorSpriteAtlasName(color));
        // An assertion that ends the test, because the package is dereferenced in the loop below.
        ASSERT_NE(walls, nullptr);
        for (int num = 1; num <= BundleAssetManager::WORKSHOP_SPRITE_COUNT; ++num)
            EXPECT_TRUE(Paintable(BundleAssetManager::GetWorkshopColorSprite(*walls, color, num)));
    }
    EXPECT_EQ(GamePackages::Open("machine_none"), nullptr);
    EXPECT_EQ(GamePackages::Open("worker4"), nullptr);
    EXPECT_EQ(GamePackages::Open("workshopblueatlas"), nullptr);
}

TEST_F(GamePackagesTest, EachStaffFigureCarriesTheViewOfItsKind) {
    // The check is a plain function pointer, which the lambdas below convert to because they
    // capture nothing.
    struct Case {
        const char* file;
        bool (*kind)(const engine::GameObject&);
    };
    const Case cases[] = {
        {"worker2", [](const engine::GameObject& o) { return o.GetComponent<WorkerController>() != nullptr; }},
        {"engineer0", [](const engine::GameObject& o) { return o.GetComponent<EngineerController>() != nullptr; }},
        {"repairer3", [](const engine::GameObject& o) { return o.GetComponent<RepairerController>() != nullptr; }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<AssetPackage> package = GamePackages::Open(c.file);
        ASSERT_NE(package, nullptr) << c.file;
        const engine::GameObject* figure = package->LoadAsset(c.file);
        ASSERT_NE(figure, nullptr) << c.file;
        EXPECT_TRUE(c.kind(*figure)) << c.file;
        // Counting by ManController catches a figure that carries a second view of another kind,
        // which the check by kind alone would let pass.
        EXPECT_EQ(figure->GetComponents<ManController>().size(), 1u) << c.file << ": one figure view";
    }
}

// The name is one character over the limit. The log entry is checked too, because a null result
// alone would look the same as an unknown package.
TEST_F(GamePackagesTest, AnOverlongNameIsRefusedBeforeAnyLookUp) {
    EXPECT_EQ(AssetPackages::Load(std::string(AssetPackages::MAX_FILE_NAME_LENGTH + 1, 'a')), nullptr);
    EXPECT_TRUE(log.Contains("refused a file name"));
}

}  // namespace
}  // namespace core::testing
