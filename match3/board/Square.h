#pragma once
// One cell of the board: where it is, what it is, and the block and obstacle layers stacked on it (the last on
// top). Row 0 is the top row.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "match3/board/Item.h"
#include "match3/board/Match3Enums.h"

class Square final : public engine::Behaviour {
public:
    // Seconds a destroyed layer stays before it goes.
    static constexpr float LAYER_REMOVE_DELAY = 1.5f;
    // A destroyed obstacle layer is thrown off: a push of these forces (the maxima excluded) and a lift.
    static constexpr std::int32_t DEBRIS_PUSH_MIN = 30;
    static constexpr std::int32_t DEBRIS_PUSH_MAX = 200;
    static constexpr std::int32_t DEBRIS_LIFT_MIN = 100;
    static constexpr std::int32_t DEBRIS_LIFT_MAX = 150;
    static constexpr int DEBRIS_ORDER = 4;

    // EMPTY, BLOCK, WIREBLOCK and DOUBLEBLOCK cells take items.
    bool CanGoInto() const;
    // An item leaves any cell but a wired one.
    bool CanGoOut() const;
    bool IsNone() const { return type == SquareTypes::NONE; }
    // Solid and thriving cells take damage from their neighbours.
    bool IsHaveDestroybleObstacle() const;

    // Without safe, none past the board's edge; with safe, the cell clamped into the board.
    Square* GetNeighborLeft(bool safe = false) const;
    Square* GetNeighborRight(bool safe = false) const;
    Square* GetNeighborTop(bool safe = false) const;
    Square* GetNeighborBottom(bool safe = false) const;
    // Below, above, left, right: those that exist.
    std::vector<Square*> GetAllNeghbors() const;
    // A solid, undestroyable or thriving cell from this one up to the top row.
    bool IsHaveSolidAbove() const;

    // A new piece on this cell under the game field, none on a hole; a falling one starts above the cell.
    Item* GenItem(bool falling);
    // The run of the piece here of at least `matches` pieces, down and up first, else left and right; empty when
    // neither is that long. Every piece it looked at joins `countedSquaresGlobal`.
    std::vector<Item*> FindMatchesAround(FindSeparating separating, std::int32_t matches,
                                         std::unordered_set<const Item*>& countedSquaresGlobal);
    // The piece moves down one cell, over holes, into a cell that takes it and is empty. Nothing is animated.
    void FallOut();

    // One hit: the solid and thriving neighbours of a cell that is neither take one too; the top layer scores,
    // goes and leaves the layer below (or an empty cell). An undestroyable cell ignores it.
    void DestroyBlock();

    engine::Handle<Item> item;
    std::int32_t row = 0;
    std::int32_t col = 0;
    SquareTypes type = SquareTypes::EMPTY;
    std::vector<engine::Handle<engine::GameObject>> block;
    // The board is chequered: these cells show the other picture.
    bool chess = false;

private:
    engine::Routine RemoveLayerLater(engine::Handle<engine::GameObject> layer);
    static void ThrowOff(engine::GameObject& layer);
};
