/*
 * Creates a blank tile record, then sets its position and moves the machine's id in.
 */
#include "factory/WorkshopTileState.h"

std::shared_ptr<WorkshopTileState> WorkshopTileState::Construct(engine::Vector2 tilePos, std::string machineId) {
    auto state = SceneObjectState::Create<WorkshopTileState>("");
    state->curIsoPos = tilePos;
    state->machineId = std::move(machineId);
    return state;
}
