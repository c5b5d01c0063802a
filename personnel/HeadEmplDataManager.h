#pragma once
// The saved head employees of the game: one HeadEmplState per role, indexed by the role. The bonus queries the rest
// of the factory reads are on the role entries (HeadEmplDescriptionRoles.h), reached here through
// HeadEmplDescription::Manager() .. HeadOfWarehouse().
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/serial/Saved.h"
#include "engine/serial/Table.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "personnel/HeadEmplState.h"

class HeadEmplDataManager final : public engine::serial::Saved {
public:
    using HeadEmplType = HeadEmplDescription::HeadEmplType;

    // A new game's head employees: every role at level 0, the Manager hired. The default constructor leaves the
    // list empty, as the reader needs.
    static std::shared_ptr<HeadEmplDataManager> Create();

    // The live game's manager; nullptr without a saved game.
    static HeadEmplDataManager* Instance();

    // The state of the role; nullptr for a value outside the nine.
    HeadEmplState* GetHeadEmplState(HeadEmplType type) const;

    // The tick: every running premium advances.
    static void ProcessTimerPremiumAll();
    // Hired roles, 0..9.
    static std::int32_t Count();
    // The mean of level ÷ 10 over the nine roles, in percent.
    static float CalcLvlPercentAvg();

    // A list of another length, a missing state or one of another role is mended to the role's new-game state,
    // logged; nothing good is lost.
    void OnDeserialized() override;

    std::vector<std::shared_ptr<HeadEmplState>> headEmplStateList;

    static constexpr auto Fields = SAVED_TABLE(HeadEmplDataManager, engine::serial::Saved,
        SAVED_FIELD(HeadEmplDataManager, headEmplStateList));
};
