// The tiles a machine covers and those it keeps free around it.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/object/GameObject.h"
#include "factory/MachineState.h"
#include "factory/Workshop.h"
#include "factory/WorkshopState.h"
#include "factory/WorkshopTileState.h"
#include "personnel/ManController.h"
#include "personnel/ManState.h"

namespace {

// Whole tiles from trunc(anchor) + before while the tile is at most anchor + size + after, as the placement has
// always counted them; nothing for a position or size out of bounds.
std::vector<engine::Vector2> TileRect(engine::Vector2 anchor, std::int32_t width, std::int32_t height,
                                      std::int32_t before, std::int32_t after, std::int32_t above,
                                      std::int32_t below) {
    std::vector<engine::Vector2> tiles;
    // These limits keep the casts below defined and the number of tiles bounded. NaN and infinity
    // are refused along with negative positions.
    const bool inBounds = std::isfinite(anchor.x) && std::isfinite(anchor.y) && anchor.x >= 0.0f &&
                          anchor.y >= 0.0f && anchor.x <= MachineState::MAX_TILE_POS &&
                          anchor.y <= MachineState::MAX_TILE_POS && width >= 0 && height >= 0 &&
                          width <= MachineState::MAX_TILE_POS && height <= MachineState::MAX_TILE_POS;
    if (!inBounds) {
        DebugQuor::LogError(fmt::format("MachineState tiles | a machine at ({0}, {1}) of {2} x {3} covers no tiles",
                                        anchor.x, anchor.y, width, height));
        return tiles;
    }
    // The offsets may be negative, so an anchor at 0 can give tiles at -1 or -2; callers must
    // accept such coordinates.
    const auto x0 = static_cast<std::int32_t>(std::trunc(anchor.x)) + before;
    const auto y0 = static_cast<std::int32_t>(std::trunc(anchor.y)) + above;
    // The end keeps the anchor's fraction while the start drops it. From 3.5 with width 2, before
    // -1 and after -1, x runs from 2 to at most 4.5, which gives 2, 3 and 4.
    const double xEnd = static_cast<double>(anchor.x) + width + after;
    const double yEnd = static_cast<double>(anchor.y) + height + below;
    for (std::int32_t x = x0; x <= xEnd; ++x)
        for (std::int32_t y = y0; y <= yEnd; ++y) tiles.push_back({static_cast<float>(x), static_cast<float>(y)});
    return tiles;
}

bool OnTile(engine::Vector2 position, engine::Vector2 tile) {
    // Compares the squared distance, so 1e-10 means within 0.00001 of the tile. A figure between
    // two tiles is on neither.
    const engine::Vector2 d = position - tile;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

bool OnBody(engine::Vector2 position, const std::vector<engine::Vector2>& body) {
    return std::ranges::any_of(body, [position](engine::Vector2 tile) { return OnTile(position, tile); });
}

// A figure walking across the new body finds another way; one whose next waypoint lies under it steps off first.
void OffsetManInTransit(const ManState& man, const std::vector<engine::Vector2>& body, engine::Vector2 stepOff) {
    engine::GameObject* object = man.GetGameObject(false);
    ManController* view = object ? object->GetComponent<ManController>() : nullptr;
    // A man without a figure or without waypoints has no way to correct; the check also protects
    // front() below, which must not be called on an empty path.
    if (!view || view->path.empty()) return;
    const bool underBody = OnBody(view->path.front(), body);
    // The figure moves first, so that the new path is sought from where it now stands and not from
    // its old place.
    if (underBody) view->SetPositionIso(stepOff);
    view->RecalcPath(underBody);
}

// The staff the new body stands in the way of: walkers outside first, then those of the shown workshop; those
// standing on it are put on the tile above the anchor.
void MoveStaffOffBody(const std::vector<engine::Vector2>& body, engine::Vector2 anchor) {
    // The body begins at the anchor's own row, so the row above is outside it: for an anchor at
    // (5, 5) the staff go to (5, 4).
    const engine::Vector2 stepOff{anchor.x, anchor.y - 1.0f};
    const std::shared_ptr<::WorkshopState>& shown = Singleton::Instance().workshopState;
    if (const GameDataManager* gameData = GameDataManager::Instance())
        for (const auto& man : gameData->workersOutsideList)
            if (man && man->inTransit) OffsetManInTransit(*man, body, stepOff);
    // With no workshop shown there are no men inside to move; the walkers outside have already
    // been handled.
    if (!shown) return;
    for (const auto& man : shown->workersInsideList)
        if (man && man->inTransit) OffsetManInTransit(*man, body, stepOff);
    for (const auto& man : shown->workersInsideList) {
        // Walkers were dealt with in the loop before, so only men standing still are compared by
        // their position.
        if (!man || man->inTransit || !OnBody(man->curIsoPos, body)) continue;
        // The target is changed even for a man without a figure; the figure itself is moved only
        // if he has one.
        man->targetIsoPos = stepOff;
        engine::GameObject* object = man->GetGameObject(false);
        ManController* view = object ? object->GetComponent<ManController>() : nullptr;
        if (view) view->SetPositionIso(stepOff);
    }
}

}  // namespace

// Uses the machine's current position. Without a description the list is empty, which looks the
// same as a position out of bounds.
std::vector<engine::Vector2> MachineState::CalcUnwalkableTilesList() {
    const auto model = GetMachineDescription();
    if (!model) return {};
    return UnwalkableTilesOf(curIsoPos, *model);
}

// The body reaches one tile left of the anchor. At (5, 5) with a size of 2 x 3 it covers x 4 to 6
// and y 5 to 7, nine tiles. It depends only on its arguments, not on where this machine stands.
std::vector<engine::Vector2> MachineState::UnwalkableTilesOf(engine::Vector2 anchor,
                                                             const ::MachineDescription& machineDescription) {
    return TileRect(anchor, machineDescription.tileWidth, machineDescription.tileHeight, -1, -1, 0, -1);
}

std::vector<engine::Vector2> MachineState::CalcBusyTiles() {
    const auto model = GetMachineDescription();
    if (!model) return {};
    return BusyTilesOf(curIsoPos, *model);
}

// The body plus a margin of one tile on each side. At (5, 5) with a size of 2 x 3 it covers x 3 to
// 7 and y 4 to 8, 25 tiles, so it includes the unwalkable ones too. A change to the offsets here
// must be matched with those in UnwalkableTilesOf().
std::vector<engine::Vector2> MachineState::BusyTilesOf(engine::Vector2 anchor,
                                                       const ::MachineDescription& machineDescription) {
    return TileRect(anchor, machineDescription.tileWidth, machineDescription.tileHeight, -2, 0, -1, 0);
}

// Replaces the machine's tiles in the shown workshop and returns the new ones. The old tiles go
// first, as the lists are only appended to; without that a moved machine would still block its
// former place. If the description is missing, the old tiles are gone and none take their place.
MachineState::MachineTiles MachineState::CalcMachineTiles() {
    ClearMachineTiles();
    if (!MachineDescription()) {
        DebugQuor::LogError("Ошибка рсчета занимаемого станком места. Не найдено описание станка по типу.");
        return {};
    }
    MachineTiles tiles{CalcUnwalkableTilesList(), CalcBusyTiles()};
    // With no workshop on screen the tiles are still worked out and returned, but not stored.
    if (const auto& workshop = Singleton::Instance().workshop) {
        CopyTilePos2SaveList(workshop->unwalkableTilesList, tiles.unwalkable);
        CopyTilePos2SaveList(workshop->busyTilesList, tiles.busy);
    }
    // Comes after the workshop's lists are filled, because walkers look for new paths in this
    // call.
    MoveStaffOffBody(tiles.unwalkable, curIsoPos);
    return tiles;
}

// Finds the tiles by the scene id that CopyTilePos2SaveList() puts on each one, so that id must
// stay the same between the two calls.
void MachineState::ClearMachineTiles() {
    if (const auto& workshop = Singleton::Instance().workshop) workshop->RemoveMachineTiles(SceneObjectId());
}

// Appends without looking for duplicates; calling it twice without ClearMachineTiles() between
// stores each tile twice.
void MachineState::CopyTilePos2SaveList(std::vector<std::shared_ptr<WorkshopTileState>>& saveList,
                                        const std::vector<engine::Vector2>& tilePosList) const {
    for (const auto& tile : tilePosList) saveList.push_back(WorkshopTileState::Construct(tile, SceneObjectId()));
}
