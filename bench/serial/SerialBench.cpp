// Writing, reading and checking before decoding a graph of 10,000 small saved objects that share 100 models,
// beside nlohmann-json's own dump and parse of the same data as plain JSON (models referred to by index).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/serial/CborScan.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Registry.h"
#include "engine/serial/Writer.h"

namespace {

namespace serial = engine::serial;

// With 100 models, each model is shared by 100 parts.
constexpr int PartCount = 10'000;
constexpr int ModelCount = 100;

struct BenchModel : serial::Saved {
    std::string name;
    std::int32_t price = 0;
    static constexpr auto Fields = SAVED_TABLE(BenchModel, serial::Saved,
        SAVED_FIELD(BenchModel, name),
        SAVED_FIELD(BenchModel, price));
};

// The model is held by shared pointer, so a written graph has to express that many parts refer to
// one object, beside the plain values of each part.
struct BenchPart : serial::Saved {
    std::string itemId;
    std::int32_t level = 0;
    float progress = 0.0f;
    engine::Vector2 tile;
    std::shared_ptr<BenchModel> model;
    static constexpr auto Fields = SAVED_TABLE(BenchPart, serial::Saved,
        SAVED_FIELD(BenchPart, itemId),
        SAVED_FIELD(BenchPart, level),
        SAVED_FIELD(BenchPart, progress),
        SAVED_FIELD(BenchPart, tile),
        SAVED_FIELD(BenchPart, model));
};

// The root handed to Write() and asked for in Read(). Each model is reachable twice over: from the
// models list and through the parts that use it.
struct BenchHall : serial::Saved {
    std::vector<std::shared_ptr<BenchModel>> models;
    std::vector<std::shared_ptr<BenchPart>> parts;
    static constexpr auto Fields = SAVED_TABLE(BenchHall, serial::Saved,
        SAVED_FIELD(BenchHall, models),
        SAVED_FIELD(BenchHall, parts));
};

// Builds the same data in two forms side by side, the object graph in hall and the JSON tree in
// plain. A field added to one must be added to the other, or the two sides no longer measure equal
// work.
struct Fixture {
    serial::Registry registry;
    BenchHall hall;
    nlohmann::json plain;

    Fixture() {
        registry.Register<BenchHall>();
        registry.Register<BenchPart>();
        registry.Register<BenchModel>();
        plain = {{"models", nlohmann::json::array()}, {"parts", nlohmann::json::array()}};
        for (int i = 0; i < ModelCount; ++i) {
            auto model = std::make_shared<BenchModel>();
            model->name = "model_" + std::to_string(i);
            model->price = 100 + i;
            hall.models.push_back(model);
            plain["models"].push_back({{"name", model->name}, {"price", model->price}});
        }
        for (int i = 0; i < PartCount; ++i) {
            auto part = std::make_shared<BenchPart>();
            part->itemId = "part_" + std::to_string(i);
            part->level = i % 7;
            // Steps of a quarter are exact in a float: part 9,999 gets 2499.75.
            part->progress = static_cast<float>(i) * 0.25f;
            // Integer division lays the parts out in rows of 50, so no two share a tile: part 123
            // lands on (23, 2) and the last one on (49, 199).
            part->tile = {static_cast<float>(i % 50), static_cast<float>(i / 50)};
            // Takes the pointer already in hall.models, not a copy: parts 50, 150 and 250 all
            // point to model 50.
            part->model = hall.models[static_cast<std::size_t>(i % ModelCount)];
            hall.parts.push_back(part);
            // The JSON side stores the model's index where the graph holds a pointer, so its parse
            // yields a number and does no linking of objects.
            plain["parts"].push_back({{"itemId", part->itemId},
                                      {"level", part->level},
                                      {"progress", part->progress},
                                      {"tile", {{"V2x", part->tile.x}, {"V2y", part->tile.y}}},
                                      {"model", i % ModelCount}});
        }
    }
};

// Built on the first call and then shared read-only by every benchmark here. Each calls it before
// its loop, so the building is not timed.
const Fixture& Data() {
    static const Fixture fixture;
    return fixture;
}

void Report(benchmark::State& state, std::size_t bytes) {
    // Items are objects: 10,000 parts, 100 models and the hall make 10,101 a pass. Call this after
    // the loop, when the iteration count is final.
    state.SetItemsProcessed(state.iterations() * (PartCount + ModelCount + 1));
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_SerialWriteGraph(benchmark::State& state) {
    const Fixture& data = Data();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto written = serial::Write(data.registry, data.hall);
        bytes = written.size();
        benchmark::DoNotOptimize(written);
    }
    Report(state, bytes);
}
BENCHMARK(BM_SerialWriteGraph)->Unit(benchmark::kMillisecond);

void BM_SerialReadGraph(benchmark::State& state) {
    const Fixture& data = Data();
    const auto written = serial::Write(data.registry, data.hall);
    // The result is a temporary, so releasing the graph it read is timed as well.
    for (auto _ : state) benchmark::DoNotOptimize(serial::Read<BenchHall>(data.registry, written));
    Report(state, written.size());
}
BENCHMARK(BM_SerialReadGraph)->Unit(benchmark::kMillisecond);

// The check before decoding alone: its share of a read.
void BM_SerialScanGraph(benchmark::State& state) {
    const Fixture& data = Data();
    const auto written = serial::Write(data.registry, data.hall);
    const serial::ReadLimits limits;
    for (auto _ : state) {
        // A new budget for each pass, so that what one scan spends does not count against the next
        // one's limit.
        serial::MemoryBudget budget(limits.maxMemory);
        serial::ScanCbor(written, limits, budget);
        benchmark::DoNotOptimize(budget.Spent());
    }
    Report(state, written.size());
}
BENCHMARK(BM_SerialScanGraph)->Unit(benchmark::kMillisecond);

void BM_PlainJsonDump(benchmark::State& state) {
    const Fixture& data = Data();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The tree already exists in the fixture, so only turning it into text is timed.
        auto text = data.plain.dump();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    Report(state, bytes);
}
BENCHMARK(BM_PlainJsonDump)->Unit(benchmark::kMillisecond);

void BM_PlainJsonParse(benchmark::State& state) {
    // Dumped once ahead of the loop, which leaves only the parse, and the freeing of its tree, in
    // the measured time.
    const std::string text = Data().plain.dump();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    Report(state, text.size());
}
BENCHMARK(BM_PlainJsonParse)->Unit(benchmark::kMillisecond);

}  // namespace
