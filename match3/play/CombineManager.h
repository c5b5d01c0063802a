#pragma once
// Finds the groups a cascade step destroys: runs across and down of one colour, crossing runs merged into L and T
// shapes, each group told which special piece it makes and which of its pieces becomes it.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "match3/play/Combine.h"

class Item;
class LevelManager;

class CombineManager {
public:
    // One member list per group, plain runs of three included.
    std::vector<std::vector<Item*>> GetCombine();
    // The special piece of a group's run lengths; stripes follow the last dragged piece's swap.
    static ItemsTypes SetNextItemType(const Combine& combine);

    std::vector<Combine*> combines;
    std::vector<Combine*> tempCombines;
    std::unordered_map<const Item*, Combine*> dic;
    std::int32_t maxCols = 0;
    std::int32_t maxRows = 0;
    bool vChecking = false;

private:
    void Pass(LevelManager& level);
    void AddItemToCombine(Combine* combine, Item* item);
    void CheckCombines();
    Combine* NewCombine();
    static void ChooseSpecialItem(LevelManager& level, const Combine& combine);

    // Owns every group of the last call.
    std::vector<std::unique_ptr<Combine>> owned_;
};
