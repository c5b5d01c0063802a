#pragma once
// One cell of a store list (the machine warehouse, the material store): a record with a quantity that is also a
// list entry. The kinds of cell name their catalogue entry and their tile.
#include "factory/SceneObjectState.h"
#include "ui/IUIWindowTile.h"

class StoreCellState : public SceneObjectState, public IUIWindowTile {
public:
    std::shared_ptr<SceneObjectState> GetSceneObjectState() override { return weak_from_this().lock(); }
    bool Visible() override { return true; }

    float qty = 0.0f;

    static constexpr auto Fields = SAVED_TABLE(StoreCellState, SceneObjectState, SAVED_FIELD(StoreCellState, qty));

protected:
    StoreCellState() = default;
    StoreCellState(const StoreCellState&) = default;
    StoreCellState& operator=(const StoreCellState&) = default;
};
