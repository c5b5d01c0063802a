#pragma once
// Who belongs to whom in the live game, read without a search: a staff member's machines, a machine's workshop and
// running order, the staff member an id names. The save keeps only ids; this index is built from them in one pass
// over the workshops and the running orders, and built again on the first read after a change of membership.
// Whatever changes membership (an order taken or ended, a machine placed, stored or sold, staff attached, freed,
// hired, moved or dismissed) calls Changed(); a new saved game (a load) is noticed on its own. The running order
// of a machine is also held on the machine itself (MachineState::OrderLink), set here and by the order's start.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "personnel/ManType.h"

class GameDataManager;
class MachineState;
class ManState;
class OrderActiveState;
class WorkshopState;

class MachineLinks {
public:
    // Membership changed: the next read builds the index again.
    static void Changed() { ++generation_; }
    // Moves with every Changed(): a link checked at one generation holds while it stands. A load makes new
    // records, whose links start unchecked.
    static std::size_t Generation() { return generation_; }
    static void ResetStatics();

    // The workshop machines whose worker, engineer or repairer he is, in workshop and list order.
    static std::vector<std::shared_ptr<MachineState>> MachinesOf(const ManState& man);
    // The workshop holding the machine; nullptr for a stored machine or one in no workshop.
    static std::shared_ptr<WorkshopState> WorkshopOf(const MachineState& machine);
    // The staff member, inside a workshop or outside, with that id; nullptr for none.
    static std::shared_ptr<ManState> ManById(std::string_view manId);

    // A test's check: the links read from the ids afresh against the kept ones (the index and every machine's
    // order link); empty when they agree, else one line per difference.
    static std::vector<std::string> Verify();

private:
    struct Index {
        std::unordered_map<std::string, std::vector<std::weak_ptr<MachineState>>> machinesByMan;
        std::unordered_map<const MachineState*, std::weak_ptr<WorkshopState>> workshopByMachine;
        std::unordered_map<std::string, std::weak_ptr<ManState>> manById;
    };
    // The index of the live game, built when it is stale; nullptr without a saved game.
    static const Index* Current();
    static Index Build(GameDataManager& gameData);

    static inline std::size_t generation_ = 1;
    static inline std::size_t builtGeneration_ = 0;
    static inline std::weak_ptr<GameDataManager> builtFor_;
    static inline Index index_;
};
