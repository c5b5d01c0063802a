// Whether the staff a run of the product needs stands free, and the message when machines or staff are missing.
#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderDescription.h"
#include "factory/WorkshopState.h"
#include "personnel/HRManager.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "ui/InfoActionDialogController.h"

// Pools the staff outside with the staff of the current workshop, when there is one, and counts
// those of the wanted type, of at least the wanted level and available for an order. Without a
// saved game the count is 0.
std::int32_t OrderDescription::CountManAvailable(const ManDescription& manDescription, bool bySlots4Order) {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return 0;
    std::vector<std::shared_ptr<ManState>> staff = gameData->workersOutsideList;
    if (const auto& workshop = Singleton::Instance().workshopState)
        staff.insert(staff.end(), workshop->workersInsideList.begin(), workshop->workersInsideList.end());
    const bool slots = bySlots4Order && manDescription.manType == ManType::Engineer;
    std::int32_t count = 0;
    for (const auto& man : staff) {
        if (!man || man->manType != manDescription.manType || man->lvl < manDescription.lvl || !man->Available4Order())
            continue;
        // Engineers are counted in machines they can still take on rather than in heads: were the
        // limit 3, one already serving 1 machine would add 2.
        count += slots ? HRManager::ENGINEER_MACHINE_SERVICE - man->CountServiceMachines(true) : 1;
    }
    return count;
}

bool OrderDescription::EmplsIsAivailable() const {
    // The first entry that falls short settles the answer; null entries are passed over and an
    // empty list needs nobody.
    for (const auto& [entry, qty] : manList)
        if (entry && CountManAvailable(*entry, true) < GetNeededEmpls(entry->manType, false)) return false;
    return true;
}

bool OrderDescription::ValidateAvailableResourcesForOrder() const {
    try {
        // Both checks run before either result is judged, so that the message can tell a double
        // shortage from a single one.
        const bool machines = MachinesIsAivailable();
        const bool staff = EmplsIsAivailable();
        if (machines && staff) return true;
        InfoActionDialogController::ShowMessageStatic(!machines && !staff ? NO_MACHINES_NOR_STAFF_LABEL
                                                      : !machines         ? NO_MACHINES_LABEL
                                                                          : NO_STAFF_LABEL);
    } catch (const std::exception& error) {
        // A check that throws ends in false like a shortage, but the player sees no message.
        DebugQuor::LogError(fmt::format("OrderDescription.ValidateAvailableResourcesForOrder() | {0}", error.what()));
    }
    return false;
}
