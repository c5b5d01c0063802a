/*
 * Answers who works at which machine and which workshop holds it from an index built out of the
 * game data, instead of searching the lists on every question. Look-ups go through Current, which
 * rebuilds the index when the game data object or generation_ has changed since the last build.
 * The index is read through weak links, so an object that has gone yields null or drops out of the
 * result. Verify builds a second index and compares the two.
 */
#include "factory/MachineLinks.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderActiveState.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "personnel/HRManager.h"
#include "personnel/ManState.h"

namespace {

// The roles Build asks each machine about. Staff of a role missing here would have no machines in
// the index, and MachinesOf would return nothing for them.
constexpr ManType Roles[] = {ManType::Worker, ManType::Engineer, ManType::Repairer};

// Takes ownership of the objects still alive, in their old order. Expired links are skipped, so
// three links with one expired give two pointers.
template <class T>
std::vector<std::shared_ptr<T>> Locked(const std::vector<std::weak_ptr<T>>& links) {
    std::vector<std::shared_ptr<T>> list;
    list.reserve(links.size());
    for (const auto& link : links)
        if (auto held = link.lock()) list.push_back(std::move(held));
    return list;
}

}  // namespace

// Raising generation_ as well as clearing the stamps makes the next look-up rebuild, even when the
// same game data object is still in place.
void MachineLinks::ResetStatics() {
    index_ = {};
    builtFor_.reset();
    builtGeneration_ = 0;
    ++generation_;
}

MachineLinks::Index MachineLinks::Build(GameDataManager& gameData) {
    Index index;
    // emplace keeps the first entry, so of two staff with the same id only the earlier one can be
    // found.
    for (const auto& man : HRManager::GetEmpsList()) index.manById.emplace(man->sceneObjectId, man);
    for (const auto& workshop : gameData.workshopList) {
        if (!workshop) continue;
        for (const auto& machine : workshop->machinesInsideList) {
            if (!machine) continue;
            // The key is the machine's address, so WorkshopOf finds only that very object, not a
            // copy with the same id.
            index.workshopByMachine.emplace(machine.get(), workshop);
            for (const ManType role : Roles) {
                const std::string id = machine->EmplIdByType(role);
                if (!id.empty()) index.machinesByMan[id].push_back(machine);
            }
        }
    }
    return index;
}

const MachineLinks::Index* MachineLinks::Current() {
    const std::shared_ptr<GameDataManager>& gameData = Singleton::Instance().gameDataManager;
    if (!gameData) return nullptr;
    // True for a new game data object, and also when the old one has expired. A rebuild caused by
    // generation_ alone leaves it false, which keeps the warnings below from repeating.
    const bool loaded = builtFor_.lock() != gameData;
    if (!loaded && builtGeneration_ == generation_) return &index_;
    try {
        // Build returns a separate index, so if it throws, index_ keeps its old content and the
        // stamps stay unchanged, and the next call tries again.
        index_ = Build(*gameData);
        builtFor_ = gameData;
        // With both stamps set before the loop, a look-up made from inside it finds the index
        // current and does not start another build.
        builtGeneration_ = generation_;
        // The running orders' machines know their order again; what a save names but does not hold is told once.
        for (const auto& order : gameData->orderActiveList) {
            if (!order) continue;
            for (const auto& machine : order->MachineList()) {
                if (loaded && !index_.workshopByMachine.contains(machine.get()))
                    DebugQuor::LogWarning(fmt::format("MachineLinks | order {0} runs a machine {1} of no workshop",
                                                      order->OrderId(), machine->sceneObjectId));
                // An order may list a machine that names another order; such a machine does not
                // get this link.
                if (machine->OrderId() == order->OrderId()) machine->SetOrderLink(order);
            }
        }
        if (loaded)
            for (const auto& [manId, machines] : index_.machinesByMan)
                if (!index_.manById.contains(manId))
                    DebugQuor::LogWarning(fmt::format(
                        "MachineLinks | {0} machines name staff {1}, who is not in the factory; not linked",
                        machines.size(), manId));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineLinks.Current() | {0}", error.what()));
    }
    // Points at the shared index_, which the next rebuild overwrites, so use it at once and do not
    // store it.
    return &index_;
}

std::vector<std::shared_ptr<MachineState>> MachineLinks::MachinesOf(const ManState& man) {
    const Index* index = Current();
    if (!index || man.sceneObjectId.empty()) return {};
    const auto found = index->machinesByMan.find(man.sceneObjectId);
    if (found == index->machinesByMan.end()) return {};
    auto machines = Locked(found->second);
    // Only his own: the same id under another role is not him.
    std::erase_if(machines, [&](const auto& machine) { return machine->EmplIdByType(man.manType) != man.sceneObjectId; });
    return machines;
}

std::shared_ptr<WorkshopState> MachineLinks::WorkshopOf(const MachineState& machine) {
    const Index* index = Current();
    if (!index) return nullptr;
    const auto found = index->workshopByMachine.find(&machine);
    return found == index->workshopByMachine.end() ? nullptr : found->second.lock();
}

std::shared_ptr<ManState> MachineLinks::ManById(std::string_view manId) {
    const Index* index = Current();
    if (!index || manId.empty()) return nullptr;
    const auto found = index->manById.find(std::string(manId));
    return found == index->manById.end() ? nullptr : found->second.lock();
}

std::vector<std::string> MachineLinks::Verify() {
    std::vector<std::string> differences;
    GameDataManager* gameData = GameDataManager::Instance();
    const Index* kept = Current();
    if (!gameData || !kept) return differences;
    // Current may just have rebuilt the kept index, so a difference points to data that changed
    // without a new generation_.
    const Index fresh = Build(*gameData);
    for (const auto& [manId, machines] : fresh.machinesByMan) {
        const auto found = kept->machinesByMan.find(manId);
        // The comparison includes order: the same machines listed in another sequence count as a
        // difference.
        if (found == kept->machinesByMan.end() || Locked(found->second) != Locked(machines))
            differences.push_back("machines of " + manId);
    }
    // The reverse direction finds staff whose machines are all gone from the fresh index. Entries
    // with only expired links are ignored, since look-ups return nothing for them.
    for (const auto& [manId, machines] : kept->machinesByMan)
        if (!fresh.machinesByMan.contains(manId) && !Locked(machines).empty())
            differences.push_back("machines kept for " + manId);
    for (const auto& [machine, workshop] : fresh.workshopByMachine) {
        const auto found = kept->workshopByMachine.find(machine);
        if (found == kept->workshopByMachine.end() || found->second.lock() != workshop.lock())
            differences.push_back("workshop of " + machine->sceneObjectId);
    }
    // The loop above walks only the fresh index; the sizes reveal machines that only the kept one
    // still has.
    if (fresh.workshopByMachine.size() != kept->workshopByMachine.size()) differences.push_back("machine count");
    for (const auto& [manId, man] : fresh.manById) {
        const auto found = kept->manById.find(manId);
        if (found == kept->manById.end() || found->second.lock() != man.lock()) differences.push_back("staff " + manId);
    }
    if (fresh.manById.size() != kept->manById.size()) differences.push_back("staff count");
    for (const auto& [machine, workshop] : fresh.workshopByMachine)
        if (machine->KeptOrderLink() != OrderActiveState::Find(machine->OrderId()))
            differences.push_back("order of " + machine->sceneObjectId);
    return differences;
}
