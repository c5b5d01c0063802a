// Tweens at the scale of a busy screen: a frame of many running tweens (the 200 tiles of a list each pulsing, plus
// the windows), and the cost of starting, setting up and killing one, as a button press does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/routine/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

void BM_FrameOfRunningTweens(benchmark::State& state) {
    ResetWorld();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject& tile = GameObject::Create("Tile" + std::to_string(i));
        Tweens::ScaleTo(tile, {1.1f, 1.1f, 1.0f}, 0.3f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutQuad);
    }
    std::int64_t frame = 1;
    for (auto _ : state) TweenScheduler::Advance(1.0f / 60.0f, ++frame);
    state.SetItemsProcessed(state.iterations() * count);
    ResetWorld();
}
BENCHMARK(BM_FrameOfRunningTweens)->Arg(200)->Arg(2000);

void BM_StartAndKillAmongRunningTweens(benchmark::State& state) {
    ResetWorld();
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i)
        Tweens::Value(0.0f, 1.0f, 10.0f, [](float) {}).SetLoops(-1);
    GameObject& button = GameObject::Create("Button");
    for (auto _ : state) {
        TweenHandle press = Tweens::ScaleTo(button, {0.92f, 0.92f, 1.0f}, 0.08f).SetEase(Ease::OutQuad);
        press.OnComplete([] {});
        press.Kill();
    }
    ResetWorld();
}
BENCHMARK(BM_StartAndKillAmongRunningTweens)->Arg(0)->Arg(200);

}  // namespace
