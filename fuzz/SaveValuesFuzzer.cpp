// libFuzzer target over a well-formed save's values: the input is a stored save, and the mutator edits its graph as
// an editor would (numbers set to edge values, list entries repeated, dropped or emptied) and frames it again with
// its checksum, so nearly every input reads and reaches the game. Each one is loaded, mended, run for an hour by the
// headless simulation and saved; the run must not crash, every record must stand once, the figures must be finite
// and the saved bytes must read back. Built and run by scripts/fuzz values.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/AbstractDataSaveManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveFrame.h"
#include "core/tick/HeadlessSimulation.h"
#include "engine/log/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/TempFolder.h"
#include "engine/serial/Reader.h"
#include "engine/time/TestClock.h"
#include "tests/support/WorldReset.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Json = nlohmann::json;

class SilentSink final : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};

void Require(bool holds) {
    if (!holds) std::abort();
}

// Values an edited save is likely to hold: the edges of every width, not-a-number, and date-times' ticks of year 1.
constexpr double EDGES[] = {0.0,
                            -1.0,
                            1.0,
                            1e-300,
                            1e308,
                            -1e308,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<std::int32_t>::max(),
                            std::numeric_limits<std::int32_t>::min(),
                            864'000'000'000.0,
                            3.0e18};

void Collect(Json& node, std::vector<Json*>& numbers, std::vector<Json*>& lists) {
    if (node.is_number()) numbers.push_back(&node);
    if (node.is_array()) lists.push_back(&node);
    if (node.is_structured())
        for (Json& child : node) Collect(child, numbers, lists);
}

// One edit of a number or a list; false when the graph holds neither.
bool Edit(Json& graph, std::mt19937& random) {
    std::vector<Json*> numbers;
    std::vector<Json*> lists;
    Collect(graph, numbers, lists);
    const bool onList = !lists.empty() && (numbers.empty() || random() % 3 == 0);
    if (onList) {
        Json& list = *lists[random() % lists.size()];
        const std::size_t size = list.size();
        switch (random() % 4) {
            case 0:
                if (size > 0) list.push_back(Json(list[random() % size]));
                break;
            case 1:
                if (size > 0) list.erase(list.begin() + static_cast<std::ptrdiff_t>(random() % size));
                break;
            case 2: list.push_back(nullptr); break;
            default:
                if (size > 0) {
                    const Json copy = list[random() % size];
                    for (int i = 0; i < 50; ++i) list.push_back(copy);
                }
        }
        return true;
    }
    if (numbers.empty()) return false;
    Json& number = *numbers[random() % numbers.size()];
    const double edge = EDGES[random() % std::size(EDGES)];
    if (number.is_number_float())
        number = random() % 4 == 0 ? number.get<double>() * 1e6 : edge;
    else if (std::isfinite(edge))
        number = static_cast<std::int64_t>(std::fmod(edge, 9.0e18));
    else
        number = static_cast<std::int64_t>(random()) - (1 << 30);
    return true;
}

struct Environment {
    Environment() {
        static SilentSink sink;
        engine::Log::SetSink(&sink);
    }
    engine::TempFolder files;
};

Environment& Env() {
    static Environment environment;
    return environment;
}

// Every record of the saved factory once.
void RequireEachOnce(const GameDataManager& state) {
    std::set<std::string> machines, men, orders, workshops;
    for (const auto& workshop : state.workshopList) {
        Require(workshop && workshops.insert(workshop->SceneObjectId()).second);
        for (const auto& machine : workshop->machinesInsideList)
            Require(machine && machines.insert(machine->SceneObjectId()).second);
        for (const auto& man : workshop->workersInsideList) Require(man && men.insert(man->SceneObjectId()).second);
    }
    for (const auto& man : state.workersOutsideList) Require(man && men.insert(man->SceneObjectId()).second);
    for (const auto& order : state.orderActiveList) {
        Require(order && orders.insert(order->SceneObjectId()).second);
        Require(!order->machineList.empty());
    }
    Require(state.playerState != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Env();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::mt19937 random(seed);
    try {
        const SaveFrame::Unwrapped unwrapped = SaveFrame::Unwrap(engine::ByteView(data, size));
        Json graph = Json::from_cbor(unwrapped.state.begin(), unwrapped.state.end(), true, true,
                                     Json::cbor_tag_handler_t::store);
        for (int edits = 1 + static_cast<int>(random() % 3); edits > 0; --edits)
            if (!Edit(graph, random)) break;
        const std::vector<std::uint8_t> state = Json::to_cbor(graph);
        const engine::Bytes framed = SaveFrame::Wrap(engine::ByteView(state.data(), state.size()));
        if (framed.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
        std::memcpy(data, framed.data(), framed.size());
        return framed.size();
    } catch (const std::exception&) {
        // Not a graph this mutator can edit: bytes as libFuzzer mutates them.
        return LLVMFuzzerMutate(data, size, maxSize);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    joinery::testing::ResetWorldAndGame();
    Environment& env = Env();
    const std::filesystem::path load = env.files.Path() / "load.dat";
    const std::filesystem::path saved = env.files.Path() / "saved.dat";
    std::filesystem::remove(saved);
    engine::AtomicFile::Write(load, std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        GameDataManager::CheckStored(engine::ByteView(data, size));
    } catch (const std::exception&) {
        return 0;
    }
    HeadlessSimulation::Options options;
    options.loadFile = load;
    options.saveFile = saved;
    options.seconds = 3600.0;
    options.tick = 600.0;
    const auto clock = std::make_shared<engine::TestClock>(
        engine::DateTime(2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    const std::optional<HeadlessSimulation::Summary> summary = HeadlessSimulation::Run(options, clock);
    if (!summary) return 0;
    for (const double figure : {summary->goods, summary->moneyRub, summary->moneyGold, summary->moneyRb,
                                summary->experience, summary->wear})
        Require(std::isfinite(figure));
    const auto bytes = engine::BoundedFile::Read(saved, SaveFile::MAX_BYTES);
    Require(bytes.has_value());
    const engine::Bytes stored = engine::ToBytes(*bytes);
    engine::serial::ReadOptions read;
    read.runHooks = false;
    const auto again = engine::serial::Read<GameDataManager>(AbstractDataSaveManager::ConstructBinaryFormatter(),
                                                             SaveFrame::Unwrap(stored).state, read);
    Require(again != nullptr);
    RequireEachOnce(*again);
    return 0;
}
