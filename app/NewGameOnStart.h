#pragma once
// `joinery --new-game`: once the main scene's start sequence has loaded the old game, its copies are moved aside
// into a dated folder (said on standard output) and GameManager starts a new game. When the move fails nothing is
// deleted and the old game goes on.
#include <optional>

#include "engine/routine/Behaviour.h"

namespace joinery {

class NewGameOnStart final : public engine::Behaviour {
public:
    // Called before the run loads or writes anything: whether an old game is there at all. The start sequence
    // writes copies of its own, and those are no old game's; without a stock taken every copy counts.
    static void TakeStock();

protected:
    void Start() override;

private:
    static inline std::optional<bool> oldGameAtStart_;
};

}  // namespace joinery
