// One frame of the main screen under SDL's software renderer, beside clearing and presenting one frame of the same
// size on the same renderer: the frame's cost is read as a multiple of filling the screen once. The screen is the
// interface demo (workshop window with its list open, the HUD, a dialog) with the windows showcase over it and a
// workshop floor filled to about 300 placed objects drawn from the engine's own sprites; the HUD's counters tick
// every frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/WindowsDemo.h"
#include "app/demo/DemoModels.h"
#include "app/demo/IsoGrid.h"
#include "app/demo/UiDemo.h"
#include "core/utils/AssetFolder.h"
#include "engine/form/Form.h"
#include "engine/look/FigureArt.h"
#include "engine/look/IsoArt.h"
#include "engine/look/ProceduralSprites.h"
#include "engine/look/SpriteName.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Drawable.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/routine/Behaviour.h"
#include "engine/routine/World.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/text/CachedFontMetrics.h"
#include "engine/text/RendererFontMetrics.h"
#include "engine/text/Text.h"
#include "engine/text/TextMetrics.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;
using joinery::demo::IsoGrid;

constexpr float FrameDelta = 1.0f / 60.0f;
constexpr int FloorSide = 12;       // 144 tiles
constexpr int MachineCount = 90;    // with the walls and figures, about 300 placed objects
constexpr int FigureCount = 42;
constexpr const char* FillScene = "BenchWorkshopFill";

void Place(std::string sprite, PixelSize pixels, Vector2 pivot, Vector2 world, int order) {
    GameObject& object = GameObject::Create("Placed");
    object.GetTransform().SetPosition({world.x, world.y, 0.0f});
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSize(IsoGrid::WorldSize(pixels));
    renderer.SetPivot(pivot);
    renderer.SetSortOrder(order);
}

// A floor larger than the demo's, walls on its back edges, machines and figures on it.
void FillWorkshop(const Theme& theme) {
    const PixelSize tile{IsoArt::TileWidth, IsoArt::TileHeight};
    for (int u = 0; u < FloorSide; ++u)
        for (int v = 0; v < FloorSide; ++v)
            Place(SpriteName::IsoTile(theme.ColorOf((u + v) % 2 ? "floorAlt" : "floor")), tile, {0.5f, 0.5f},
                  IsoGrid::ToWorld(u + 0.5f, v + 0.5f), 0);
    const PixelSize panel{IsoArt::TileWidth / 2, IsoArt::TileHeight / 2 + IsoArt::WallHeight};
    for (int i = 0; i < FloorSide; ++i) {
        Place(SpriteName::IsoWall(theme.ColorOf("wall"), WallSide::Left), panel, {0, 0},
              IsoGrid::ToWorld(0, i + 1.0f), 1);
        Place(SpriteName::IsoWall(theme.ColorOf("wall"), WallSide::Right), panel, {1, 0},
              IsoGrid::ToWorld(i + 1.0f, 0), 1);
    }
    for (int i = 0; i < MachineCount; ++i) {
        const joinery::demo::MachineModel& model = joinery::demo::MachineModels[i % 5];
        const float u = 0.5f + static_cast<float>(i % 10) * 1.1f, v = 0.5f + static_cast<float>(i / 10) * 1.2f;
        Place(SpriteName::Machine(joinery::demo::DemoColor(model.color), model.glyph, model.footprint),
              IsoArt::BoxSize(model.footprint), {0.5f, 0.2f}, IsoGrid::ToWorld(u, v),
              10 + static_cast<int>((u + v) * 4.0f));
    }
    for (int i = 0; i < FigureCount; ++i) {
        const float u = 1.0f + static_cast<float>(i % 7) * 1.5f, v = 1.0f + static_cast<float>(i / 7) * 1.7f;
        Place(SpriteName::Employee(joinery::demo::DemoColor(joinery::demo::StaffRoles[i % 3].shirt)),
              FigureArt::Size, {0.5f, 0.06f}, IsoGrid::ToWorld(u, v), 10 + static_cast<int>((u + v) * 4.0f));
    }
}

// The HUD's counters change every frame, as money and stock do in the game.
class TickingCounters final : public Behaviour {
public:
    void Start() override {
        for (form::Form* form : FindObjectsOfType<form::Form>())
            if (GameObject* counters = form->Object("counters"))
                for (Text* text : counters->GetComponentsInChildren<Text>()) texts_.emplace_back(*text);
    }
    void Update() override {
        ++tick_;
        for (std::size_t i = 0; i < texts_.size(); ++i)
            if (texts_[i]) texts_[i]->SetText(std::to_string(12450 + tick_ * static_cast<int>(i + 1)));
    }

private:
    std::vector<Handle<Text>> texts_;
    int tick_ = 0;
};

struct MainScreen {
    ProceduralSprites sprites;
    Theme theme = Theme::Load(AssetFolder::Path() / "theme.json");
    SoftwareTarget target;
    RendererFontMetrics measured{target.GetRenderer()};
    CachedFontMetrics metrics{measured};
    TextMetrics::Binding binding = TextMetrics::Use(metrics);
    Color background = theme.ColorOf("background");

    explicit MainScreen(PixelSize size) : target(size, &sprites) {}
    ~MainScreen() { ObjectWorld::Reset(); }

    void Load() {
        joinery::demo::UiDemo::Register(theme, AssetFolder::Path() / "audio", true);
        joinery::WindowsDemo::Register(theme);
        SceneManager::Register(FillScene, [this] {
            FillWorkshop(theme);
            GameObject::Create("Counters").AddComponent<TickingCounters>();
        });
        SceneManager::LoadScene(joinery::demo::UiDemo::Name);
        SceneManager::LoadScene(joinery::WindowsDemo::Name, LoadSceneMode::Additive);
        SceneManager::LoadScene(FillScene, LoadSceneMode::Additive);
        ObjectWorld::EndFrame();
    }

    // As the frame loop runs it.
    void Frame() {
        Renderer& renderer = target.GetRenderer();
        Time::BeginFrame(FrameDelta);
        UiSystem::BeginFrame(renderer.ScreenSize());
        StepWorld();
        renderer.Clear(background);
        Drawable::DrawAll(renderer);
        UiSystem::Draw(renderer);
        target.Present();
    }
};

PixelSize SizeOf(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void BM_MainScreenFrame(benchmark::State& state) {
    MainScreen screen(SizeOf(state));
    screen.Load();
    for (int i = 0; i < 3; ++i) screen.Frame();  // settled, as a screenshot is taken
    for (auto _ : state) screen.Frame();
}
BENCHMARK(BM_MainScreenFrame)->Args({1920, 1080})->Args({1280, 720})->Unit(benchmark::kMillisecond);

// What a frame is measured against: the same renderer cleared and presented, nothing drawn.
void BM_ClearAndPresent(benchmark::State& state) {
    MainScreen screen(SizeOf(state));
    Renderer& renderer = screen.target.GetRenderer();
    for (auto _ : state) {
        renderer.Clear(screen.background);
        screen.target.Present();
    }
}
BENCHMARK(BM_ClearAndPresent)->Args({1920, 1080})->Args({1280, 720})->Unit(benchmark::kMillisecond);

}  // namespace
