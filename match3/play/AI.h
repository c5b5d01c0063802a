#pragma once
// The move search: while the board is idle it looks for one swap that makes a run, shows it as a hint and asks for
// a reshuffle when there is none.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"

class Item;
class LevelManager;

class AI final : public engine::Behaviour {
public:
    // The scene's one, set when it wakes.
    static AI* THIS();

    // The first move of the board, mover first, by the twelve patterns and then the centre pattern, colour by
    // colour, column by column, row by row; empty when there is none.
    static std::vector<Item*> FindMove(const LevelManager& level, std::int32_t colours);
    // Starts CheckPossibleCombines.
    void StartSearch();
    // Stops a running hint and shows these pieces after a second.
    void showTip(const std::vector<Item*>& items);

    bool gotTip = false;
    bool allowShowTip = false;
    std::int32_t tipID = 0;
    std::int32_t corCount = 0;
    std::vector<engine::Handle<Item>> nextMoveItems;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine CheckPossibleCombines();
    engine::Routine showTipCor(std::vector<engine::Handle<Item>> items);
    engine::RoutineHandle tip_;

    static inline AI* this_ = nullptr;
};
