#pragma once
// The first swap on a match-3 board that a player would see: two plain pieces side by side (the second to the
// right of or below the first) of different colours whose exchange makes a run of three.
#include <optional>
#include <utility>

class Item;
class LevelManager;

namespace joinery::testing {

std::optional<std::pair<Item*, Item*>> FirstMatchingSwap(const LevelManager& level);

}  // namespace joinery::testing
