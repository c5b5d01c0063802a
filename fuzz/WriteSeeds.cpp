// Writes the model target's starting corpus: saved graphs of the test model, blank, typical, with every kind of
// value set, and large. Usage: write_seeds <folder>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

#include "engine/serial/Writer.h"
#include "tests/engine/serial/TestModel.h"

namespace {

using namespace engine;
using namespace engine::serial::fixture;

// Sets the first machine's fields to values that a careless writer or reader would change;
// MakeWorkshop has to supply at least one machine.
std::shared_ptr<Workshop> FullWorkshop() {
    auto workshop = MakeWorkshop();
    Machine& machine = *workshop->machines[0];
    // Too large for a double to hold exactly, so a detour through floating point would show.
    machine.serialNumber = std::numeric_limits<std::int64_t>::max();
    // Neither 0.1f nor -0.1 is exact in binary, so rounding on the way would change the bytes.
    machine.processedTime = 0.1f;
    machine.totalWork = -0.1;
    machine.running = true;
    machine.status = MachineStatus::Broken;
    machine.offset = {1.0f, -2.0f, 3.0f};
    // The low digits are not zero and the kind is Local, so a reader must keep both the finest
    // ticks and the kind.
    machine.lastRepair = DateTime(637'500'000'123'456'789, DateTimeKind::Local);
    machine.serverStamp = DateTimeOffset(DateTime(637'500'000'000'000'000), TimeSpan(2 * TimeSpan::TicksPerHour));
    workshop->counters.Add("orders", {1, -2, 3});
    workshop->playerId = "player";
    workshop->flags = {true, false};
    return workshop;
}

// Thousands of machines, so the corpus starts with inputs of the size of a real floor.
std::shared_ptr<Workshop> LargeWorkshop() {
    // Builds on the full workshop, so the large seed holds the edge values too.
    auto workshop = FullWorkshop();
    for (int i = 0; i < 3000; ++i) {
        auto machine = std::make_shared<Machine>();
        machine->itemId = "machine_" + std::to_string(i);
        machine->serialNumber = i;
        machine->model = workshop->machines[0]->model;
        workshop->machines.push_back(machine);
        // Each counter has its own name and a pair of opposite values: counter_5 holds 5 and -5.
        workshop->counters.Add("counter_" + std::to_string(i), {i, -i});
    }
    return workshop;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    // Has to be filled before the first Write; the model target registers the same types through
    // RegisterModel.
    serial::Registry registry;
    RegisterModel(registry);
    const std::pair<const char*, std::shared_ptr<Workshop>> seeds[] = {
        {"blank", std::make_shared<Workshop>()}, {"typical", MakeWorkshop()}, {"full", FullWorkshop()},
        {"large", LargeWorkshop()}};
    for (const auto& [name, workshop] : seeds) {
        const auto bytes = serial::Write(registry, *workshop);
        // No leading kind byte here, as the model target hands its whole input to the reader.
        std::ofstream file(std::string(argv[1]) + "/" + name + ".graph", std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Covers a failed open as well as a failed write, since either leaves the stream in a
        // failed state.
        if (!file) {
            std::fprintf(stderr, "cannot write the seed %s\n", name);
            return 1;
        }
    }
    return 0;
}
