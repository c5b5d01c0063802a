// Saving and loading a large game state through the save storage (file, mirror, flushed preferences), the same
// state's serialise and read in memory, and nlohmann-json's plain dump and parse of the same fields.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "core/GameState.h"
#include "core/save/GameDataManager.h"
#include "engine/platform/TempFolder.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"

namespace {

// Entries in each of the four lists LargeState() fills, so a state holds 80,000 list elements in
// all.
constexpr int ListLength = 20'000;

// Each of the 60,000 texts is different ("product_7", "product_started_7", "LBLMSG7"), so a writer
// gains nothing by storing repeated texts once.
std::shared_ptr<GameDataManager> LargeState() {
    auto state = GameDataManager::Create();
    state->currentVersion = GameDataManager::VERSION_4;
    for (int i = 0; i < ListLength; ++i) {
        state->orderDoneList.push_back("product_" + std::to_string(i));
        state->orderStartedList.push_back("product_started_" + std::to_string(i));
        state->messageQueue.push_back("LBLMSG" + std::to_string(i));
        state->retantionSentList.push_back(i);
    }
    return state;
}

// Copies the four lists into a new JSON tree on each call. Braced pairs that start with a text
// become an object's keys and values; a state without a playerState gets money 0.0.
nlohmann::json ToJson(const GameDataManager& state) {
    return {{"orderDoneList", state.orderDoneList},
            {"orderStartedList", state.orderStartedList},
            {"messageQueue", state.messageQueue},
            {"retantionSentList", state.retantionSentList},
            {"doneOrderCounter", state.doneOrderCounter},
            {"saveDateTime", state.saveDateTime.Ticks()},
            {"money", state.playerState ? state.playerState->MoneyRUB() : 0.0}};
}

void BM_SaveAndLoadThroughStorage(benchmark::State& bench) {
    // Declared before the binding, so it is destroyed after it and the folder outlives its use as
    // the data folder.
    engine::TempFolder folder;
    const engine::DataFolder::Binding dataFolder = engine::DataFolder::Use(folder.Path());
    engine::Preferences::Open(folder.Path() / "prefs");
    const std::shared_ptr<GameDataManager> state = LargeState();
    for (auto _ : bench) {
        state->Save();
        // Replaces whatever Save() left under this key before Load() runs. The call sits inside
        // the loop, so its cost is part of the measured time.
        engine::Preferences::SetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA, "");
        // Loading into a new object leaves the saved state as it was, so every pass saves the same
        // lists.
        const std::shared_ptr<GameDataManager> loaded = GameDataManager::Create();
        loaded->Load();
        benchmark::DoNotOptimize(loaded->orderDoneList.size());
    }
    engine::Preferences::Close();
    ResetGameState();
}
BENCHMARK(BM_SaveAndLoadThroughStorage)->Unit(benchmark::kMillisecond);

void BM_SerialWriteAndRead(benchmark::State& bench) {
    const std::shared_ptr<GameDataManager> state = LargeState();
    const engine::serial::Registry& registry = AbstractDataSaveManager::ConstructBinaryFormatter();
    for (auto _ : bench) {
        const auto bytes = engine::serial::Write(registry, *state);
        const auto loaded = engine::serial::Read<GameDataManager>(registry, bytes);
        benchmark::DoNotOptimize(loaded->orderDoneList.size());
        // Assigned, not added up: the counter ends as the size from the last pass.
        bench.counters["bytes"] = static_cast<double>(bytes.size());
    }
}
BENCHMARK(BM_SerialWriteAndRead)->Unit(benchmark::kMillisecond);

void BM_JsonDumpAndParse(benchmark::State& bench) {
    const std::shared_ptr<GameDataManager> state = LargeState();
    for (auto _ : bench) {
        // The tree is built inside the loop, so copying the lists is timed along with the dump.
        const std::string text = ToJson(*state).dump();
        const nlohmann::json parsed = nlohmann::json::parse(text);
        // The object's size is its number of top-level keys, 7, not the number of list entries.
        benchmark::DoNotOptimize(parsed.size());
        bench.counters["bytes"] = static_cast<double>(text.size());
    }
}
BENCHMARK(BM_JsonDumpAndParse)->Unit(benchmark::kMillisecond);

}  // namespace
