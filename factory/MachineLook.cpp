#include "factory/MachineLook.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/look/IsoArt.h"
#include "factory/MachineItemRepository.h"

namespace {

// Eleven, so that the first models of the catalogue, which a workshop shows together early on, differ.
constexpr std::array<engine::Color, 11> MachinePaint{{
    {0.85f, 0.40f, 0.23f, 1.0f},
    {0.24f, 0.60f, 0.95f, 1.0f},
    {0.48f, 0.76f, 0.26f, 1.0f},
    {0.56f, 0.42f, 0.79f, 1.0f},
    {0.91f, 0.70f, 0.23f, 1.0f},
    {0.35f, 0.55f, 0.55f, 1.0f},
    {0.80f, 0.30f, 0.45f, 1.0f},
    {0.55f, 0.60f, 0.68f, 1.0f},
    {0.20f, 0.70f, 0.60f, 1.0f},
    {0.65f, 0.48f, 0.32f, 1.0f},
    {0.90f, 0.50f, 0.70f, 1.0f},
}};
// Each model after the first of its footprint stands this much taller or lower than the one before it.
constexpr int HeightStep = 18;
constexpr int LowestHeight = 40;

// How many models of the catalogue come before this one with the same body.
int OrdinalAmongSameBody(const MachineDescription& model) {
    int ordinal = 0;
    for (const auto& entry : TypeOfMachineEntries) {
        if (entry.value == model.typeOfMachine) break;
        // The empty warehouse cell's placeholder has no catalogue entry to compare with.
        if (entry.value == MachineDescription::TypeOfMachine::None) continue;
        const std::shared_ptr<MachineDescription> other = MachineItemRepository::FindMachine(entry.value);
        if (other && other->tileWidth == model.tileWidth && other->tileHeight == model.tileHeight) ++ordinal;
    }
    return ordinal;
}

}  // namespace

engine::Footprint MachineLook::BodyFootprint(const MachineDescription& model) {
    engine::Footprint footprint{std::clamp(model.tileHeight, 1, engine::SpriteName::MaxFootprintSide),
                                std::clamp(model.tileWidth + 1, 1, engine::SpriteName::MaxFootprintSide)};
    footprint.depth = std::min(footprint.depth, engine::SpriteName::MaxFootprintSpan - footprint.width);
    // Alternately taller and lower than the size's own height, so no two models of one body share a silhouette.
    const int ordinal = OrdinalAmongSameBody(model);
    const int shift = ((ordinal + 1) / 2) * HeightStep * (ordinal % 2 == 1 ? 1 : -1);
    footprint.height = std::clamp(engine::IsoArt::BoxHeight(footprint) + shift, LowestHeight,
                                  engine::SpriteName::MaxBoxHeight);
    return footprint;
}

engine::Color MachineLook::PaintOf(MachineDescription::TypeOfMachine type) {
    return MachinePaint[static_cast<std::size_t>(type) % MachinePaint.size()];
}

std::string_view MachineLook::PlateLetters(std::string_view typeName) {
    return typeName.substr(0, typeName.find_first_of("0123456789"));
}

std::string MachineLook::SpriteOf(const MachineDescription& model) {
    return engine::SpriteName::Machine(PaintOf(model.typeOfMachine),
                                       PlateLetters(MachineDescription::TypeName(model.typeOfMachine)),
                                       BodyFootprint(model));
}
