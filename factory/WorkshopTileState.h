#pragma once
// A tile a machine covers or reserves, with the scene object id of that machine.
#include <memory>
#include <string>
#include <string_view>

#include "factory/SceneObjectState.h"

class WorkshopTileState final : public SceneObjectState {
public:
    static constexpr std::string_view SCENEOBJECTID_PREFIX = "WorkshopTile_";

    // The reader's blank record; the game makes records through Construct.
    WorkshopTileState() = default;

    // A record at `tilePos` with an empty item id.
    static std::shared_ptr<WorkshopTileState> Construct(engine::Vector2 tilePos, std::string machineId);

    std::string_view SceneObjectIdPrefix() const override { return SCENEOBJECTID_PREFIX; }

    std::string machineId;

    static constexpr auto Fields =
        SAVED_TABLE(WorkshopTileState, SceneObjectState, SAVED_FIELD(WorkshopTileState, machineId));
};
