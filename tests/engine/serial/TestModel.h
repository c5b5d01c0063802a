/*
 * Supplies an object graph for tests that write, read and check saved data. Each struct derives
 * from Saved, directly or through StopReason, and lists its own members in a Fields table.
 * RegisterModel makes the classes known to a registry, and MakeWorkshop builds a filled graph to
 * go with it. Ownership runs from the workshop down through shared pointers, while links back up
 * or sideways are weak.
 */
#pragma once
// A small factory floor in saved classes, covering every kind of field: a workshop owns machines and workers,
// machines share their model, hold a polymorphic list of stop reasons with back links to their machine, and a
// workshop queues stop reasons in a dictionary keyed by the objects themselves.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/serial/Dictionary.h"
#include "engine/serial/Registry.h"
#include "engine/serial/Table.h"
#include "engine/time/DateTime.h"
#include "engine/time/DateTimeOffset.h"

namespace engine::serial::fixture {

// Idle is 0 and is what a new Machine starts with. The one-byte underlying type, beside the
// four-byte one of MessageType, gives the model enums of two widths.
enum class MachineStatus : std::uint8_t { Idle = 0, Working = 1, Broken = 2 };
enum class MessageType : std::int32_t { Activate = 0, Done = 1 };

struct Model : Saved {
    std::string name;
    static constexpr auto Fields = SAVED_TABLE(Model, Saved, SAVED_FIELD(Model, name));
};

// Declared ahead because StopReason and Worker point at Machine before it is defined; a weak_ptr
// member accepts an incomplete type.
struct Machine;

struct StopReason : Saved {
    std::int32_t code = 0;
    // Weak because the machine holds its stop reasons by shared_ptr; a shared link back would form
    // a cycle that is never freed.
    std::weak_ptr<Machine> machine;
    static constexpr auto Fields = SAVED_TABLE(StopReason, Saved,
        SAVED_FIELD(StopReason, code),
        SAVED_FIELD(StopReason, machine));
};

struct BreakdownStop : StopReason {
    std::string brokenPart;
    // Lists only its own field; code and machine stay in the table of StopReason, named here as
    // the base.
    static constexpr auto Fields = SAVED_TABLE(BreakdownStop, StopReason, SAVED_FIELD(BreakdownStop, brokenPart));
};

struct Worker : Saved {
    std::string name;
    std::weak_ptr<Machine> machine;
    static constexpr auto Fields = SAVED_TABLE(Worker, Saved, SAVED_FIELD(Worker, name), SAVED_FIELD(Worker, machine));
};

struct Machine : Saved {
    std::string itemId;
    // Plain numbers need these zeros, as they have no value of their own in a default-constructed
    // object. The round-trip check reports a field that does not start out blank.
    std::int32_t level = 0;
    std::int64_t serialNumber = 0;
    float processedTime = 0.0f;
    double totalWork = 0.0;
    bool running = false;
    MachineStatus status = MachineStatus::Idle;
    Vector2 tile;
    Vector3 offset;
    DateTime lastRepair;
    DateTimeOffset serverStamp;
    std::shared_ptr<Model> model;
    std::vector<std::shared_ptr<StopReason>> stopReasons;
    // The other half of Worker::machine. Both sides can be weak because the workshop owns machines
    // and workers alike.
    std::weak_ptr<Worker> repairer;
    static constexpr auto Fields = SAVED_TABLE(Machine, Saved,
        SAVED_FIELD(Machine, itemId),
        SAVED_FIELD(Machine, level),
        SAVED_FIELD(Machine, serialNumber),
        SAVED_FIELD(Machine, processedTime),
        SAVED_FIELD(Machine, totalWork),
        SAVED_FIELD(Machine, running),
        SAVED_FIELD(Machine, status),
        SAVED_FIELD(Machine, tile),
        SAVED_FIELD(Machine, offset),
        SAVED_FIELD(Machine, lastRepair),
        SAVED_FIELD(Machine, serverStamp),
        SAVED_FIELD(Machine, model),
        SAVED_FIELD(Machine, stopReasons),
        SAVED_FIELD(Machine, repairer));
};

struct Workshop : Saved {
    std::string workshopId;
    std::vector<std::shared_ptr<Machine>> machines;
    std::vector<std::shared_ptr<Worker>> workers;
    // The key is itself a link, so one stop reason can be reached both from here and from its
    // machine's list.
    Dictionary<std::shared_ptr<StopReason>, MessageType> messageQueue;
    Dictionary<std::string, std::vector<std::int32_t>> counters;
    std::optional<std::string> playerId;
    // vector<bool> packs its elements and hands out proxies instead of bool references, so generic
    // list code needs to allow for it.
    std::vector<bool> flags;
    static constexpr auto Fields = SAVED_TABLE(Workshop, Saved,
        SAVED_FIELD(Workshop, workshopId),
        SAVED_FIELD(Workshop, machines),
        SAVED_FIELD(Workshop, workers),
        SAVED_FIELD(Workshop, messageQueue),
        SAVED_FIELD(Workshop, counters),
        SAVED_FIELD(Workshop, playerId),
        SAVED_FIELD(Workshop, flags));
};

// StopReason has no call of its own: BreakdownStop derives from it, and a registered derived class
// is enough for the round-trip check to accept links to the base.
inline void RegisterModel(Registry& registry) {
    registry.Register<Workshop>();
    registry.Register<Machine>();
    registry.Register<Model>();
    registry.Register<BreakdownStop>();
    registry.Register<Worker>();
}

// Two machines sharing one model, a worker repairing the first, stop reasons of both kinds with back links, and
// queued messages about them.
inline std::shared_ptr<Workshop> MakeWorkshop() {
    auto workshop = std::make_shared<Workshop>();
    workshop->workshopId = "1";
    // Made once, outside the loop, so both machines hold the same object and not two equal ones.
    auto model = std::make_shared<Model>();
    model->name = "Lathe";
    for (int i = 0; i < 2; ++i) {
        auto machine = std::make_shared<Machine>();
        // The first pass gives lathe_0 at level 1 on tile (2, 3.5), the second lathe_1 at level 2
        // on tile (3, 3.5).
        machine->itemId = "lathe_" + std::to_string(i);
        machine->level = i + 1;
        machine->model = model;
        machine->tile = {2.0f + i, 3.5f};
        workshop->machines.push_back(machine);
    }
    auto worker = std::make_shared<Worker>();
    worker->name = "Anna";
    // Both ends of the repair link are set by hand, since nothing keeps them in step.
    worker->machine = workshop->machines[0];
    workshop->machines[0]->repairer = worker;
    workshop->workers.push_back(worker);

    auto wornOut = std::make_shared<StopReason>();
    wornOut->code = 3;
    wornOut->machine = workshop->machines[0];
    auto broken = std::make_shared<BreakdownStop>();
    broken->code = 7;
    broken->brokenPart = "belt";
    broken->machine = workshop->machines[1];
    workshop->machines[0]->stopReasons.push_back(wornOut);
    workshop->machines[1]->stopReasons.push_back(broken);
    // Queued against the order of the machines: the second machine's reason comes first, so the
    // order of the queue cannot be mistaken for that of the lists.
    workshop->messageQueue.Add(broken, MessageType::Done);
    workshop->messageQueue.Add(wornOut, MessageType::Activate);
    return workshop;
}

}  // namespace engine::serial::fixture
