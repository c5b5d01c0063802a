#include "core/assets/GamePackages.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/assets/BundleAssetManager.h"
#include "core/utils/TextHelpers.h"
#include "engine/look/SpriteName.h"
#include "engine/look/Tone.h"
#include "engine/scene/SpriteRenderer.h"
#include "factory/MachineDescription.h"
#include "factory/MachineItemRepository.h"
#include "personnel/ManDescription.h"

namespace {

using engine::Color;

constexpr std::array<Color, 6> MachinePaint{{
    {0.85f, 0.40f, 0.23f, 1.0f},
    {0.24f, 0.60f, 0.95f, 1.0f},
    {0.48f, 0.76f, 0.26f, 1.0f},
    {0.56f, 0.42f, 0.79f, 1.0f},
    {0.91f, 0.70f, 0.23f, 1.0f},
    {0.35f, 0.55f, 0.55f, 1.0f},
}};
constexpr std::array<Color, 3> ShirtPaint{{
    {0.24f, 0.60f, 0.95f, 1.0f},
    {0.95f, 0.27f, 0.27f, 1.0f},
    {0.91f, 0.70f, 0.23f, 1.0f},
}};
// The far ends of a wall run darker than its middle.
constexpr float WallEndShade = 0.8f;
// A machine's plate shows the letters of its model id ("DS" for DS30), which tell every model apart.
std::string_view PlateLetters(std::string_view typeName) {
    return typeName.substr(0, typeName.find_first_of("0123456789"));
}
// SpriteName draws footprints of 1 to 8 tiles each way.
constexpr int MaxFootprintSide = 8;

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

AssetPackage::Contents OneTemplate(std::string name, std::string sprite) {
    AssetPackage::Contents contents;
    contents.templates.emplace(std::move(name), [sprite = std::move(sprite)](engine::GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>().SetSprite(sprite);
    });
    return contents;
}

engine::Footprint MachineFootprint(MachineDescription::TypeOfMachine type) {
    const std::shared_ptr<MachineDescription> model = MachineItemRepository::FindMachine(type);
    if (!model) return {};
    return {std::clamp(model->tileWidth, 1, MaxFootprintSide), std::clamp(model->tileHeight, 1, MaxFootprintSide)};
}

std::unique_ptr<AssetPackage> MachinePackage(std::string_view fileName) {
    for (const auto& entry : TypeOfMachineEntries) {
        if (entry.value == MachineDescription::TypeOfMachine::None) continue;
        const std::string prefabId = std::string(MachineDescription::BUNDLENAME_PREFIX) + std::string(entry.name);
        if (TextHelpers::ToLowerAscii(prefabId) != fileName) continue;
        const Color paint = MachinePaint[static_cast<std::size_t>(entry.value) % MachinePaint.size()];
        return std::make_unique<AssetPackage>(
            std::string(fileName), OneTemplate(prefabId, engine::SpriteName::Machine(paint, PlateLetters(entry.name),
                                                                                     MachineFootprint(entry.value))));
    }
    return nullptr;
}

std::unique_ptr<AssetPackage> StaffPackage(std::string_view fileName) {
    for (const auto& entry : ManTypeEntries) {
        for (std::int32_t level = 0; level <= ManDescription::MAX_LVL; ++level) {
            const std::string prefabId = TextHelpers::ToLowerAscii(ManDescription::GetManItemId(entry.value, level));
            if (prefabId != fileName) continue;
            const Color shirt = ShirtPaint[static_cast<std::size_t>(entry.value) % ShirtPaint.size()];
            return std::make_unique<AssetPackage>(prefabId, OneTemplate(prefabId, engine::SpriteName::Employee(shirt)));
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
        const std::array<std::string, BundleAssetManager::WORKSHOP_SPRITE_COUNT> sprites{
            engine::SpriteName::IsoWall(*paint, engine::WallSide::Left),
            engine::SpriteName::IsoWall(*paint, engine::WallSide::Right),
            engine::SpriteName::IsoWall(end, engine::WallSide::Left),
            engine::SpriteName::IsoWall(end, engine::WallSide::Right)};
        AssetPackage::Contents contents;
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
    if (auto machine = MachinePackage(fileName)) return machine;
    if (auto staff = StaffPackage(fileName)) return staff;
    return WallPackage(fileName);
}
