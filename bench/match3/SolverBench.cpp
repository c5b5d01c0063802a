// One shipped level played to its end by the test solver through the level runner, on the headless clock: what a
// level of the solver's check costs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/prefs/DataFolder.h"
#include "engine/routine/World.h"
#include "engine/time/Clock.h"
#include "engine/time/TestClock.h"
#include "engine/time/Time.h"
#include "tests/match3/play/Match3Solver.h"
#include "tests/support/WorldReset.h"

namespace {

void BM_SolverPlaysALevel(benchmark::State& state) {
    // The won level's progress goes to a scratch data folder, never the user's.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("joinery-test-match3-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    {
        const engine::DataFolder::Binding data = engine::DataFolder::Use(folder);
        auto clock = std::make_shared<engine::TestClock>(engine::DateTime(2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        engine::Clock::Install(clock);
        double gameSeconds = 0.0;
        for (auto _ : state) {
            joinery::testing::ResetWorldAndGame();
            joinery::testing::Match3Solver solver([&clock](float seconds) {
                clock->AdvanceSeconds(seconds);
                engine::Time::BeginFrame(seconds);
                engine::StepWorld();
            });
            const joinery::testing::SolverRun run = solver.Play(static_cast<std::int32_t>(state.range(0)), 3);
            gameSeconds += run.seconds;
            benchmark::DoNotOptimize(run.score);
        }
        state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
        joinery::testing::ResetWorldAndGame();
        engine::Clock::Install(nullptr);
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_SolverPlaysALevel)->Arg(1)->Arg(60)->Arg(102)->Unit(benchmark::kMillisecond);

}  // namespace
