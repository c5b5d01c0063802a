// One frame of the game's main screen under SDL's software renderer, beside clearing and presenting one frame of
// the same size on the same renderer: the frame's cost is read as a multiple of filling the screen once ("ratio").
// The screen is the game itself (GameScreen) over a copy of the furnished workshop's save, which the factory suite
// writes: the floor full of machines with their staff and walls, seen three ways (the shop open with the HUD
// ticking, no window with the HUD ticking, and settled: no window, nothing ticking). Without that save the benchmark
// says how to make it and measures nothing. The goals: the shop open within 10 clears-and-presents, no window
// within 5, settled within 3.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "bench/app/FixtureDataFolder.h"
#include "bench/app/GameScreen.h"
#include "bench/app/SoftwareBackend.h"
#include "core/utils/AssetFolder.h"
#include "engine/look/ProceduralSprites.h"
#include "engine/look/Theme.h"

namespace {

using joinery::bench::FixtureDataFolder;
using joinery::bench::GameScreen;
using Clock = std::chrono::steady_clock;

// The fixture's floor alone is 500 tiles; fewer drawn objects mean the save was not what the benchmark expects.
constexpr int MinDrawn = 300;
constexpr int MinMachines = 25;
// Clearing and presenting measured after the frames, on the same renderer, for the ratio.
constexpr int ClearRounds = 100;

engine::PixelSize SizeOf(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

double MillisecondsSince(Clock::time_point start, std::int64_t rounds) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / static_cast<double>(rounds);
}

// The scene is the one expected, checked once before timing; what is off, when something is.
std::optional<std::string> Unexpected(const GameScreen::Counts& counts) {
    if (counts.machines < MinMachines)
        return "the save shows " + std::to_string(counts.machines) + " machines; write the fixture again";
    if (counts.staff == 0 || counts.figures != counts.staff) return "the save's staff do not stand on the scene";
    if (counts.walls == 0) return "the workshop has no walls";
    if (counts.drawn < MinDrawn) return "only " + std::to_string(counts.drawn) + " objects are drawn";
    return std::nullopt;
}

void MainScreenFrame(benchmark::State& state, GameScreen::View view) {
    std::string error;
    std::optional<FixtureDataFolder> data = FixtureDataFolder::Copy(error);
    if (!data) {
        state.SkipWithError(error.c_str());
        return;
    }
    GameScreen screen(SizeOf(state), std::move(*data));
    std::optional<std::string> failure = screen.Load(view);
    const GameScreen::Counts counts = screen.Count();
    if (!failure) failure = Unexpected(counts);
    if (failure) {
        state.SkipWithError(failure->c_str());
        return;
    }

    const Clock::time_point framesStart = Clock::now();
    for (auto _ : state) screen.Frame();
    const double frameMs = MillisecondsSince(framesStart, state.iterations());
    const Clock::time_point clearStart = Clock::now();
    for (int i = 0; i < ClearRounds; ++i) screen.ClearAndPresent();
    const double clearMs = MillisecondsSince(clearStart, ClearRounds);

    state.counters["drawn"] = counts.drawn;
    state.counters["machines"] = counts.machines;
    state.counters["figures"] = counts.figures;
    state.counters["walls"] = counts.walls;
    state.counters["clear_ms"] = clearMs;
    state.counters["ratio"] = frameMs / clearMs;
}
void BM_MainScreenShopOpen(benchmark::State& state) { MainScreenFrame(state, GameScreen::View::ShopOpen); }
void BM_MainScreenNoWindow(benchmark::State& state) { MainScreenFrame(state, GameScreen::View::NoWindow); }
void BM_MainScreenSettled(benchmark::State& state) { MainScreenFrame(state, GameScreen::View::Settled); }
BENCHMARK(BM_MainScreenShopOpen)->Args({1920, 1080})->Args({1280, 720})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainScreenNoWindow)->Args({1920, 1080})->Args({1280, 720})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainScreenSettled)->Args({1920, 1080})->Args({1280, 720})->Unit(benchmark::kMillisecond);

// What a frame is measured against: the same renderer cleared and presented, nothing drawn.
void BM_ClearAndPresent(benchmark::State& state) {
    engine::ProceduralSprites sprites;
    const engine::Color background = engine::Theme::Load(AssetFolder::Path() / "theme.json").ColorOf("background");
    joinery::bench::SoftwareBackend backend(SizeOf(state), &sprites, engine::DateTime());
    engine::Renderer& renderer = backend.GetRenderer();
    for (auto _ : state) {
        renderer.Clear(background);
        backend.Present();
    }
}
BENCHMARK(BM_ClearAndPresent)->Args({1920, 1080})->Args({1280, 720})->Unit(benchmark::kMillisecond);

}  // namespace
