// The production simulation on a factory made the way a player makes one: workshops bought and built, machines bought
// and placed where the game puts them, staff hired onto them and one order taken on each machine, through the
// game's own calls; only the store's size is set by hand, so that it does not fill within the run. At 1, 10 and 100
// workshops: one ordinary tick beside a bare loop that reads each running machine once, and thirty days away caught
// up in one tick beside stepping (an hour stepped a second at a time, scaled to the thirty days). Each prints its
// ratio.
#include <benchmark/benchmark.h>

#include "bench/economy/PlayerFactory.h"
#include "core/save/GameDataManager.h"
#include "engine/time/SystemClock.h"

namespace {

using bench::PlayerFactory;
constexpr double Day = 86400.0;
constexpr double Hour = 3600.0;

double Seconds() {
    static const engine::SystemClock wall;
    return wall.MonotonicSeconds();
}


// One ordinary one-second tick of the running factory, and the bare loop beside it.
void BM_OrdinaryTick(benchmark::State& state) {
    PlayerFactory factory(static_cast<int>(state.range(0)));
    double ticks = 0.0;
    double tickSeconds = 0.0;
    for (auto _ : state) {
        const double begin = Seconds();
        factory.Tick(1.0);
        tickSeconds += Seconds() - begin;
        ticks += 1.0;
    }
    constexpr int Loops = 1000;
    const double begin = Seconds();
    for (int i = 0; i < Loops; ++i) benchmark::DoNotOptimize(factory.BareLoop());
    const double bare = (Seconds() - begin) / Loops;
    const double tick = tickSeconds / ticks;
    state.counters["machines_per_workshop"] =
        static_cast<double>(GameDataManager::Instance()->workshopList.front()->machinesInsideList.size());
    state.counters["running_orders"] = static_cast<double>(factory.RunningOrders());
    state.counters["producing_at_end"] = static_cast<double>(factory.ProducingOrders());
    state.counters["tick_us"] = tick * 1e6;
    state.counters["us_per_order"] = tick * 1e6 / static_cast<double>(factory.RunningOrders());
    state.counters["bare_loop_us"] = bare * 1e6;
    state.counters["tick_over_bare_loop"] = bare > 0.0 ? tick / bare : 0.0;
}
// A fixed count of ticks, well inside the day's work, so that every size measures a factory still running (left
// to the framework's count, a small factory would run for weeks and measure orders long stopped).
BENCHMARK(BM_OrdinaryTick)->Arg(1)->Arg(10)->Arg(100)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// Thirty days away caught up by the first tick, beside stepping: the first hour stepped a second at a time, scaled
// to the thirty days (the factory runs through it, just after a payday).
void BM_CatchUpThirtyDaysBesideStepping(benchmark::State& state) {
    const int workshops = static_cast<int>(state.range(0));
    double caughtUp = 0.0;
    double steppedHour = 0.0;
    for (auto _ : state) {
        {
            PlayerFactory factory(workshops);
            const double begin = Seconds();
            factory.Tick(30.0 * Day);
            caughtUp += Seconds() - begin;
        }
        PlayerFactory factory(workshops);
        const double begin = Seconds();
        for (int second = 0; second < static_cast<int>(Hour); ++second) factory.Tick(1.0);
        steppedHour += Seconds() - begin;
    }
    const auto runs = static_cast<double>(state.iterations());
    constexpr double Scale = 30.0 * Day / Hour;
    state.counters["catch_up_30_days_s"] = caughtUp / runs;
    state.counters["stepped_1_hour_s"] = steppedHour / runs;
    state.counters["stepped_30_days_scaled_s"] = Scale * steppedHour / runs;
    state.counters["stepping_over_catch_up"] = caughtUp > 0.0 ? Scale * steppedHour / caughtUp : 0.0;
    state.SetLabel("stepping: one hour measured, scaled by 720");
}
BENCHMARK(BM_CatchUpThirtyDaysBesideStepping)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
