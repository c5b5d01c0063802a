// The stored form of a player's factory (1, 10 and 100 workshops, made through the game's own calls) beside plain
// nlohmann-json on the same state: the state as the JSON text of its graph (records with named keys, every text
// written out), dumped and parsed. Prints the write (serialise and frame) and the save's check of the bytes over the
// dump, the read (unframe, inflate and fill) over the parse, the stored size over the text,
// and Save() and Load() through the storage over their serialiser alone.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

#include "bench/economy/PlayerFactory.h"
#include "core/save/AbstractDataSaveManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/SaveFrame.h"
#include "engine/platform/TempFolder.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/Cbor.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "engine/time/SystemClock.h"

namespace {

namespace serial = engine::serial;

// The mean of `runs` calls, in seconds.
double Time(int runs, const std::function<void()>& call) {
    static const engine::SystemClock wall;
    const double begin = wall.MonotonicSeconds();
    for (int i = 0; i < runs; ++i) call();
    return (wall.MonotonicSeconds() - begin) / runs;
}

// The state serialised and framed as every copy stores it.
engine::Bytes Stored(const GameDataManager& state) {
    return SaveFrame::Wrap(serial::Write(AbstractDataSaveManager::ConstructBinaryFormatter(), state),
                           state.saveDateTime);
}

std::shared_ptr<GameDataManager> ReadStored(const engine::Bytes& stored) {
    return serial::Read<GameDataManager>(AbstractDataSaveManager::ConstructBinaryFormatter(),
                                         SaveFrame::Unwrap(stored).state);
}

void BM_StoredFormBesidePlainJson(benchmark::State& bench) {
    bench::PlayerFactory factory(static_cast<int>(bench.range(0)));
    engine::TempFolder folder;
    const engine::DataFolder::Binding dataFolder = engine::DataFolder::Use(folder.Path());
    engine::Preferences::Open(folder.Path() / "prefs");
    GameDataManager* const state = GameDataManager::Instance();
    const engine::Bytes stored = Stored(*state);
    const std::string text = [&] {
        serial::MemoryBudget budget(serial::ReadLimits{}.maxMemory);
        return serial::Cbor::Decode(SaveFrame::Unwrap(stored).state, {}, budget).dump();
    }();
    const nlohmann::json plain = nlohmann::json::parse(text);
    const int runs = bench.range(0) >= 100 ? 5 : 40;
    const serial::Registry& registry = AbstractDataSaveManager::ConstructBinaryFormatter();
    // The save checks the graph before it is compressed.
    const engine::Bytes graph = serial::Write(registry, *state);
    double write = 0, check = 0, dump = 0, read = 0, parse = 0, save = 0, load = 0;
    for (auto _ : bench) {
        write = Time(runs, [&] { benchmark::DoNotOptimize(Stored(*state)); });
        check = Time(runs, [&] { serial::CheckGraph(registry, graph, {}); });
        dump = Time(runs, [&] { benchmark::DoNotOptimize(plain.dump()); });
        read = Time(runs, [&] { benchmark::DoNotOptimize(ReadStored(stored)); });
        parse = Time(runs, [&] { benchmark::DoNotOptimize(nlohmann::json::parse(text)); });
        // As in play, each save later than the one before.
        save = Time(runs, [&] {
            factory.clock->AdvanceSeconds(1);
            state->Save();
        });
        load = Time(runs, [&] { GameDataManager::Create()->Load(); });
    }
    bench.counters["stored_bytes"] = static_cast<double>(stored.size());
    bench.counters["json_bytes"] = static_cast<double>(text.size());
    bench.counters["size_over_json"] = static_cast<double>(stored.size()) / static_cast<double>(text.size());
    bench.counters["write_ms"] = write * 1e3;
    bench.counters["write_over_dump"] = write / dump;
    // The proof a save makes before it replaces a copy, on top of the write.
    bench.counters["check_over_dump"] = check / dump;
    bench.counters["read_ms"] = read * 1e3;
    bench.counters["read_over_parse"] = read / parse;
    bench.counters["save_over_write"] = save / write;
    bench.counters["load_over_read"] = load / read;
    engine::Preferences::Close();
}
BENCHMARK(BM_StoredFormBesidePlainJson)->Arg(1)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

// The write alone, for profiles.
void BM_StoredFormWrite(benchmark::State& bench) {
    bench::PlayerFactory factory(static_cast<int>(bench.range(0)));
    const GameDataManager& state = *GameDataManager::Instance();
    for (auto _ : bench) benchmark::DoNotOptimize(Stored(state));
}
BENCHMARK(BM_StoredFormWrite)->Arg(100)->Unit(benchmark::kMillisecond);

// Save() and Load() through the storage alone, for profiles.
void BM_StoredFormSaveLoad(benchmark::State& bench) {
    bench::PlayerFactory factory(static_cast<int>(bench.range(0)));
    engine::TempFolder folder;
    const engine::DataFolder::Binding dataFolder = engine::DataFolder::Use(folder.Path());
    engine::Preferences::Open(folder.Path() / "prefs");
    GameDataManager* const state = GameDataManager::Instance();
    for (auto _ : bench) {
        factory.clock->AdvanceSeconds(1);
        state->Save();
        GameDataManager::Create()->Load();
    }
    engine::Preferences::Close();
}
BENCHMARK(BM_StoredFormSaveLoad)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
