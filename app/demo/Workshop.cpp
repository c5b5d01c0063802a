#include "app/demo/Workshop.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/demo/DemoModels.h"
#include "app/demo/IsoGrid.h"
#include "app/demo/TapLogger.h"
#include "engine/look/FigureArt.h"
#include "engine/look/IsoArt.h"
#include "engine/look/SpriteName.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/PolygonCollider2D.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TouchCamera.h"
#include "engine/ui/CanvasScaler.h"

namespace joinery::demo {
namespace {

using engine::Footprint;
using engine::IsoArt;
using engine::Vector2;

// Drawing layers: the floor, then the walls, then whatever stands on the floor, back to front.
constexpr int FloorOrder = 0;
constexpr int WallOrder = 1;
constexpr int StandingOrder = 10;
// The screen the UI is laid out for; the floor fits it the same way.
constexpr Vector2 ReferenceScreen = engine::CanvasScaler::DefaultReferenceResolution;
// At this camera size a world unit is IsoGrid::PixelsPerUnit pixels of the reference screen.
constexpr float FittedSize = ReferenceScreen.y / (2.0f * IsoGrid::PixelsPerUnit);
constexpr float ClosestSize = FittedSize * 0.5f;
// How far the view may wander past the floor, in world units.
constexpr float PanSlack = 4.0f;

struct PlacedMachine {
    const MachineModel& model;
    int u, v;  // the back tile
};

const std::array<PlacedMachine, 4> Machines{{
    {MachineModels[0], 1, 1},
    {MachineModels[1], 4, 1},
    {MachineModels[2], 1, 4},
    {MachineModels[3], 4, 4},
}};

struct Worker {
    const char* name;
    const StaffRole& role;
    float u, v;  // where the feet are
};

const std::array<Worker, 3> Workers{{
    {"Worker Ivanova", StaffRoles[0], 3.5f, 1.5f},
    {"Engineer Petrov", StaffRoles[1], 2.5f, 3.2f},
    {"Repairer Sokolov", StaffRoles[2], 5.6f, 3.4f},
}};

// Back to front: the further down the screen an object's ground point, the later it is drawn.
int DepthOrder(float u, float v) { return StandingOrder + static_cast<int>((u + v) * 4.0f); }

engine::SpriteRenderer& PlaceSprite(const std::string& name, std::string sprite, engine::PixelSize pixels,
                                    Vector2 pivot, Vector2 world, int order) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.GetTransform().SetPosition({world.x, world.y, 0.0f});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSize(IsoGrid::WorldSize(pixels));
    renderer.SetPivot(pivot);
    renderer.SetSortOrder(order);
    return renderer;
}

void BuildFloor(const engine::Theme& theme) {
    const std::string light = engine::SpriteName::IsoTile(theme.ColorOf("floor"));
    const std::string dark = engine::SpriteName::IsoTile(theme.ColorOf("floorAlt"));
    const engine::PixelSize tile{IsoArt::TileWidth, IsoArt::TileHeight};
    for (int u = 0; u < Workshop::TilesPerSide; ++u) {
        for (int v = 0; v < Workshop::TilesPerSide; ++v) {
            PlaceSprite("Tile", (u + v) % 2 == 0 ? light : dark, tile, {0.5f, 0.5f},
                        IsoGrid::ToWorld(u + 0.5f, v + 0.5f), FloorOrder);
        }
    }
    const engine::Color wall = theme.ColorOf("wall");
    const engine::PixelSize panel{IsoArt::TileWidth / 2, IsoArt::TileHeight / 2 + IsoArt::WallHeight};
    for (int i = 0; i < Workshop::TilesPerSide; ++i) {
        // A left wall's lowest point is the tile's left corner, a right wall's its right corner.
        PlaceSprite("Wall", engine::SpriteName::IsoWall(wall, engine::WallSide::Left), panel, {0, 0},
                    IsoGrid::ToWorld(0, i + 1.0f), WallOrder);
        PlaceSprite("Wall", engine::SpriteName::IsoWall(wall, engine::WallSide::Right), panel, {1, 0},
                    IsoGrid::ToWorld(i + 1.0f, 0), WallOrder);
    }
}

// The machine stands on the front corner of its footprint, so a bounce grows it upwards; its tap area is the
// box's outline seen from the camera.
void BuildMachine(const PlacedMachine& machine) {
    const Footprint size = machine.model.footprint;
    const auto w = static_cast<float>(size.width), d = static_cast<float>(size.depth);
    const engine::PixelSize pixels = IsoArt::BoxSize(size);
    const Vector2 front = IsoArt::BoxAnchor(size) + Vector2{(w - d) * IsoArt::TileWidth * 0.5f,
                                                            (w + d) * IsoArt::TileHeight * 0.5f};
    const Vector2 pivot{front.x / static_cast<float>(pixels.width),
                        1.0f - front.y / static_cast<float>(pixels.height)};
    const float u = static_cast<float>(machine.u) + w, v = static_cast<float>(machine.v) + d;
    const MachineModel& model = machine.model;
    engine::SpriteRenderer& sprite =
        PlaceSprite(model.name, engine::SpriteName::Machine(DemoColor(model.color), model.glyph, size), pixels, pivot,
                    IsoGrid::ToWorld(u, v), DepthOrder(u - w * 0.5f, v - d * 0.5f));

    const Vector2 lift{0.0f, static_cast<float>(IsoArt::BoxHeight(size)) / IsoGrid::PixelsPerUnit};
    const Vector2 frontCorner = IsoGrid::ToWorld(w, d);
    const auto local = [frontCorner](Vector2 point) { return point - frontCorner; };
    const Vector2 back = local(IsoGrid::ToWorld(0, 0)), right = local(IsoGrid::ToWorld(w, 0));
    const Vector2 left = local(IsoGrid::ToWorld(0, d)), bottom{0.0f, 0.0f};
    auto& area = sprite.GetGameObject().AddComponent<engine::PolygonCollider2D>();
    area.SetPoints({back + lift, right + lift, right, bottom, left, left + lift});
    sprite.GetGameObject().AddComponent<TapLogger>();
}

void BuildWorker(const Worker& worker) {
    // The figure's feet are a little above the bottom of its picture, where its ground shadow is.
    constexpr Vector2 feet{0.5f, 0.06f};
    PlaceSprite(worker.name, engine::SpriteName::Employee(DemoColor(worker.role.shirt)), engine::FigureArt::Size, feet,
                IsoGrid::ToWorld(worker.u, worker.v), DepthOrder(worker.u, worker.v));
}

void BuildCamera(Vector2 focus, std::function<bool()> cameraMayMove) {
    constexpr float side = Workshop::TilesPerSide;
    // The floor's middle, lifted by half a wall so the walls are part of what is centred.
    const Vector2 centre = IsoGrid::ToWorld(side * 0.5f, side * 0.5f) +
                           Vector2{0.0f, IsoArt::WallHeight * 0.5f / IsoGrid::PixelsPerUnit};
    const Vector2 offset = Vector2{focus.x - ReferenceScreen.x * 0.5f, ReferenceScreen.y * 0.5f - focus.y} *
                           (1.0f / IsoGrid::PixelsPerUnit);

    engine::GameObject& object = engine::GameObject::Create("Main Camera");
    auto& camera = object.AddComponent<engine::Camera2D>();
    camera.SetOrthographicSize(FittedSize);
    camera.SetPosition(centre - offset);
    auto& gestures = object.AddComponent<engine::TouchCamera>();
    gestures.SetZoomLimits(ClosestSize, FittedSize);
    // The fitted view of the reference screen, and some slack around it.
    const Vector2 half{FittedSize * ReferenceScreen.x / ReferenceScreen.y + PanSlack, FittedSize + PanSlack};
    const Vector2 middle = centre - offset;
    gestures.SetPanBounds(engine::Rect{middle.x - half.x, middle.y - half.y, 2 * half.x, 2 * half.y});
    gestures.SetMoveGate(std::move(cameraMayMove));
}

}  // namespace

void Workshop::Build(const engine::Theme& theme, Vector2 focus, std::function<bool()> cameraMayMove) {
    BuildFloor(theme);
    for (const PlacedMachine& machine : Machines) BuildMachine(machine);
    for (const Worker& worker : Workers) BuildWorker(worker);
    BuildCamera(focus, std::move(cameraMayMove));
}

}  // namespace joinery::demo
