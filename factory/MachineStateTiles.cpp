// The tiles a machine covers and those it keeps free around it.
#include <fmt/format.h>

#include <cmath>

#include "core/utils/DebugQuor.h"
#include "core/Singleton.h"
#include "factory/MachineState.h"
#include "factory/Workshop.h"
#include "factory/WorkshopTileState.h"

namespace {

// Whole tiles from trunc(anchor) + before while the tile is at most anchor + size + after, as the placement has
// always counted them; nothing for a position or size out of bounds.
std::vector<engine::Vector2> TileRect(engine::Vector2 anchor, std::int32_t width, std::int32_t height,
                                      std::int32_t before, std::int32_t after, std::int32_t above,
                                      std::int32_t below) {
    std::vector<engine::Vector2> tiles;
    const bool inBounds = std::isfinite(anchor.x) && std::isfinite(anchor.y) && anchor.x >= 0.0f &&
                          anchor.y >= 0.0f && anchor.x <= MachineState::MAX_TILE_POS &&
                          anchor.y <= MachineState::MAX_TILE_POS && width >= 0 && height >= 0 &&
                          width <= MachineState::MAX_TILE_POS && height <= MachineState::MAX_TILE_POS;
    if (!inBounds) {
        DebugQuor::LogError(fmt::format("MachineState tiles | a machine at ({0}, {1}) of {2} x {3} covers no tiles",
                                        anchor.x, anchor.y, width, height));
        return tiles;
    }
    const auto x0 = static_cast<std::int32_t>(std::trunc(anchor.x)) + before;
    const auto y0 = static_cast<std::int32_t>(std::trunc(anchor.y)) + above;
    const double xEnd = static_cast<double>(anchor.x) + width + after;
    const double yEnd = static_cast<double>(anchor.y) + height + below;
    for (std::int32_t x = x0; x <= xEnd; ++x)
        for (std::int32_t y = y0; y <= yEnd; ++y) tiles.push_back({static_cast<float>(x), static_cast<float>(y)});
    return tiles;
}

}  // namespace

std::vector<engine::Vector2> MachineState::CalcUnwalkableTilesList() {
    const auto model = GetMachineDescription();
    if (!model) return {};
    return TileRect(curIsoPos, model->tileWidth, model->tileHeight, -1, -1, 0, -1);
}

std::vector<engine::Vector2> MachineState::CalcBusyTiles() {
    const auto model = GetMachineDescription();
    if (!model) return {};
    return TileRect(curIsoPos, model->tileWidth, model->tileHeight, -2, 0, -1, 0);
}

MachineState::MachineTiles MachineState::CalcMachineTiles() {
    ClearMachineTiles();
    if (!MachineDescription()) {
        DebugQuor::LogError("Ошибка рсчета занимаемого станком места. Не найдено описание станка по типу.");
        return {};
    }
    MachineTiles tiles{CalcUnwalkableTilesList(), CalcBusyTiles()};
    if (const auto& workshop = Singleton::Instance().workshop) {
        CopyTilePos2SaveList(workshop->unwalkableTilesList, tiles.unwalkable);
        CopyTilePos2SaveList(workshop->busyTilesList, tiles.busy);
    }
    // UNWIRED: ManController.RecalcPath (staff walking across the body find a new way; staff standing on it step
    // to the tile above the anchor)
    return tiles;
}

void MachineState::ClearMachineTiles() {
    if (const auto& workshop = Singleton::Instance().workshop) workshop->RemoveMachineTiles(SceneObjectId());
}

void MachineState::CopyTilePos2SaveList(std::vector<std::shared_ptr<WorkshopTileState>>& saveList,
                                        const std::vector<engine::Vector2>& tilePosList) const {
    for (const auto& tile : tilePosList) saveList.push_back(WorkshopTileState::Construct(tile, SceneObjectId()));
}
