// Painting the procedural sprites: each is made once, on first use, so these costs land on the frame that first
// shows the picture. A screen that opens with a dozen new machines and panels should cost a frame or two at most.
#include <benchmark/benchmark.h>

#include "engine/look/HexColor.h"
#include "engine/look/IconArt.h"
#include "engine/look/IsoArt.h"
#include "engine/look/PanelArt.h"
#include "engine/look/ProceduralSprites.h"

namespace {

using namespace engine;

const Color Wood = *HexColor::Parse("#8B5A2BFF");

void BM_PaintTile(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(IsoArt::Tile(Wood));
}
BENCHMARK(BM_PaintTile);

// The largest footprint the names allow is 8 x 8 tiles; 2 x 2 is a big machine of the game.
void BM_PaintMachine(benchmark::State& state) {
    const Footprint footprint{static_cast<int>(state.range(0)), static_cast<int>(state.range(0))};
    for (auto _ : state) benchmark::DoNotOptimize(IsoArt::Box(Wood, footprint, std::nullopt));
}
BENCHMARK(BM_PaintMachine)->Arg(1)->Arg(2)->Arg(8);

void BM_PaintPanelAndButton(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(PanelArt::Panel(Wood, 18));
        benchmark::DoNotOptimize(PanelArt::Button(Wood, false));
    }
}
BENCHMARK(BM_PaintPanelAndButton);

void BM_PaintIcon(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(IconArt::Icon(IconKind::Rb, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_PaintIcon)->Arg(64)->Arg(256);

// A sprite already painted: what every later texture request costs (a look-up and a copy of the pixels).
void BM_FindCachedMachine(benchmark::State& state) {
    ProceduralSprites sprites;
    const std::string name = "machine:#8B5A2BFF:S:2x1";
    sprites.Find(name);
    for (auto _ : state) benchmark::DoNotOptimize(sprites.Find(name));
}
BENCHMARK(BM_FindCachedMachine);

}  // namespace
