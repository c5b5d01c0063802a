#pragma once
// `joinery --new-game`: once the main scene's start sequence has loaded the old game, its copies are moved aside
// into a dated folder (said on standard output) and GameManager starts a new game. When the move fails nothing is
// deleted and the old game goes on.
#include "engine/routine/Behaviour.h"

namespace joinery {

class NewGameOnStart final : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace joinery
