/*
 * Builds packages in code instead of reading them from disk. Open tries machines, then staff, then
 * walls, and the first finder that knows the file name answers. Each finder makes the lower-case
 * name of every candidate and compares it, so the name is never taken apart and one with capitals
 * finds nothing. Machine and staff packages hold one template, made by OneTemplate, while a wall
 * package holds one atlas of sprite names and no template.
 */
#include "core/assets/GamePackages.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/assets/BundleAssetManager.h"
#include "core/utils/TextHelpers.h"
#include "engine/look/FigureArt.h"
#include "engine/look/SpriteName.h"
#include "engine/look/Tone.h"
#include "engine/scene/SpriteRenderer.h"
#include "factory/MachineController.h"
#include "factory/MachineDescription.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineLook.h"
#include "factory/MachineView.h"
#include "factory/WorkshopFloor.h"
#include "personnel/ManController.h"
#include "personnel/ManDescription.h"
#include "personnel/EngineerController.h"
#include "personnel/RepairerController.h"
#include "personnel/WorkerController.h"

namespace {

using engine::Color;

constexpr std::array<Color, 3> ShirtPaint{{
    {0.24f, 0.60f, 0.95f, 1.0f},
    {0.95f, 0.27f, 0.27f, 1.0f},
    {0.91f, 0.70f, 0.23f, 1.0f},
}};
// The far ends of a wall run darker than its middle.
constexpr float WallEndShade = 0.8f;
// Where a figure's feet are in its picture: a little above the bottom, on its ground shadow.
constexpr engine::Vector2 FigureFeet{0.5f, 0.06f};

// A colour without paint here gets no wall package, because WallPackage skips it. A new wall
// colour needs a case here and a slot in BundleAssetManager::WorkshopBundle.
std::optional<Color> WallPaint(WSColor color) {
    switch (color) {
        case WSColor::Green:
            return Color{0.48f, 0.76f, 0.26f, 1.0f};
        case WSColor::Red:
            return Color{0.95f, 0.27f, 0.27f, 1.0f};
        case WSColor::Orange:
            return Color{0.95f, 0.58f, 0.20f, 1.0f};
        default:
            return std::nullopt;
    }
}

// A template of one sprite; `view` adds the scene view the template's copies are bound through.
AssetPackage::Contents OneTemplate(std::string name, std::string sprite,
                                   std::function<void(engine::GameObject&)> view = nullptr) {
    AssetPackage::Contents contents;
    // The builder runs only when LoadAsset first asks for the template, long after this function
    // has returned, so it owns its sprite name and view instead of referring to the arguments.
    contents.templates.emplace(std::move(name), [sprite = std::move(sprite), view = std::move(view)](
                                                    engine::GameObject& root) {
        // The renderer has to come before the view, since StaffView looks it up to set the
        // figure's size and pivot.
        root.AddComponent<engine::SpriteRenderer>().SetSprite(sprite);
        if (view) view(root);
    });
    return contents;
}

// A figure standing on its feet; the repairer's view also finds its way back to his machines.
void StaffView(engine::GameObject& root, ManType type) {
    // The pivot is a fraction of the picture: at 0.06 the feet of a figure 100 units high stand 6
    // units above its lower edge, and that point lands on the object's position.
    if (auto* figure = root.GetComponent<engine::SpriteRenderer>()) {
        figure->SetSize(WorkshopFloor::ArtToWorld(engine::FigureArt::Size));
        figure->SetPivot(FigureFeet);
    }
    switch (type) {
        case ManType::Worker: root.AddComponent<WorkerController>(); break;
        case ManType::Engineer: root.AddComponent<EngineerController>(); break;
        case ManType::Repairer: root.AddComponent<RepairerController>(); break;
        default: root.AddComponent<ManController>(); break;
    }
}

std::unique_ptr<AssetPackage> MachinePackage(std::string_view fileName) {
    for (const auto& entry : TypeOfMachineEntries) {
        if (entry.value == MachineDescription::TypeOfMachine::None) continue;
        // The template keeps this mixed-case id while the package gets the lower-case file name.
        // LoadAsset compares case exactly, so it must be asked for the id as spelled here.
        const std::string prefabId = std::string(MachineDescription::BUNDLENAME_PREFIX) + std::string(entry.name);
        if (TextHelpers::ToLowerAscii(prefabId) != fileName) continue;
        const std::shared_ptr<MachineDescription> model = MachineItemRepository::FindMachine(entry.value);
        // A model found in the catalogue decides the sprite. Without one, the type's own paint and
        // plate letters still give the machine a picture, so the package opens either way.
        const std::string sprite = model ? MachineLook::SpriteOf(*model)
                                         : engine::SpriteName::Machine(MachineLook::PaintOf(entry.value),
                                                                       MachineLook::PlateLetters(entry.name));
        return std::make_unique<AssetPackage>(std::string(fileName),
                                              OneTemplate(prefabId, sprite, [](engine::GameObject& root) {
                                                  root.AddComponent<MachineController>();
                                                  root.AddComponent<MachineView>();
                                              }));
    }
    return nullptr;
}

std::unique_ptr<AssetPackage> StaffPackage(std::string_view fileName) {
    for (const auto& entry : ManTypeEntries) {
        // Both ends count, so each kind of employee has MAX_LVL + 1 file names. The level affects
        // only the name: all levels of a kind share one sprite and one view.
        for (std::int32_t level = 0; level <= ManDescription::MAX_LVL; ++level) {
            // Unlike a machine's, the staff template is itself named in lower case, so LoadAsset
            // finds it only under that spelling.
            const std::string prefabId = TextHelpers::ToLowerAscii(ManDescription::GetManItemId(entry.value, level));
            if (prefabId != fileName) continue;
            // The remainder keeps the index inside the three paints whatever the kind's value: 4
            // would give 4 % 3 = 1, the second paint.
            const Color shirt = ShirtPaint[static_cast<std::size_t>(entry.value) % ShirtPaint.size()];
            return std::make_unique<AssetPackage>(
                prefabId, OneTemplate(prefabId, engine::SpriteName::Employee(shirt),
                                      [type = entry.value](engine::GameObject& root) { StaffView(root, type); }));
        }
    }
    return nullptr;
}

std::unique_ptr<AssetPackage> WallPackage(std::string_view fileName) {
    for (const auto& entry : WSColorEntries) {
        const std::optional<Color> paint = WallPaint(entry.value);
        const std::string atlasName = BundleAssetManager::WorkshopColorSpriteAtlasName(entry.value);
        if (!paint || atlasName != fileName) continue;
        const Color end = engine::Tone::Scaled(*paint, WallEndShade);
        // The order sets the picture numbers: 1 and 2 are the left and right walls in full paint,
        // 3 and 4 the same sides in the end shade. The array's size is WORKSHOP_SPRITE_COUNT, and
        // an entry left out would become an empty name.
        const std::array<std::string, BundleAssetManager::WORKSHOP_SPRITE_COUNT> sprites{
            engine::SpriteName::IsoWall(*paint, engine::WallSide::Left),
            engine::SpriteName::IsoWall(*paint, engine::WallSide::Right),
            engine::SpriteName::IsoWall(end, engine::WallSide::Left),
            engine::SpriteName::IsoWall(end, engine::WallSide::Right)};
        AssetPackage::Contents contents;
        // The atlas goes under the package's own name because GetWorkshopColorSprite looks it up
        // by that name.
        auto& atlas = contents.atlases[atlasName];
        for (int num = 1; num <= BundleAssetManager::WORKSHOP_SPRITE_COUNT; ++num)
            atlas.emplace(BundleAssetManager::WorkshopColorSpriteName(entry.value, num),
                          sprites[static_cast<std::size_t>(num - 1)]);
        return std::make_unique<AssetPackage>(atlasName, std::move(contents));
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<AssetPackage> GamePackages::Open(std::string_view fileName) {
    // A finder returns nullptr for a name it does not know, which passes the name on. The walls
    // come last, so their nullptr is the final answer that no such package exists.
    if (auto machine = MachinePackage(fileName)) return machine;
    if (auto staff = StaffPackage(fileName)) return staff;
    return WallPackage(fileName);
}
