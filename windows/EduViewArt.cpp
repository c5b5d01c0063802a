/*
 * Registers four prefabs by name, each as a function that furnishes a root object, and hands the
 * hub their templates with a canvas layer for the shadow. Build calls Register first, because the
 * templates are looked up by those names. Registration is done once, while the layer is made anew
 * on each Build. The two UI arrows share one recipe that takes angle, anchor and offset; the scene
 * arrow is a sprite sized in world units instead.
 */
#include "windows/EduViewArt.h"

#include <string>
#include <string_view>

#include "engine/form/ThemedUi.h"
#include "engine/look/SpriteName.h"
#include "engine/object/Transform.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/view/UIView.h"
#include "factory/MachineView.h"
#include "story/ViewEduShadowController.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/UiImage.h"
#include "story/UIArrowController.h"
#include "windows/UIManager.h"

namespace EduViewArt {
namespace {

// These names are the registry keys: Register and Build must use the same ones for a template to
// be found.
constexpr std::string_view ArrowRight = "EduArrowRight";
constexpr std::string_view ArrowUp = "EduArrowUp";
constexpr std::string_view Shadow = "EduShadow";
constexpr std::string_view SceneArrow = "EduSceneArrow";
constexpr std::string_view ShadowLayer = "EduShadowLayer";
constexpr int ArrowPixels = 56;
// Above every window: the frame stands around the top window's control.
constexpr int ShadowLayerOrder = 30000;
constexpr float ShadowEdge = 10.0f;
constexpr engine::Color ShadowColor{0.05f, 0.05f, 0.08f, 0.55f};
// In world units over the machine's top; the picture points down at it.
constexpr float SceneArrowSize = 0.34f;

// The pointer icon points left; `degrees` turns it, `anchor` places it beside the control.
void RegisterArrow(const engine::Theme& theme, std::string_view name, float degrees, engine::Vector2 anchor,
                   engine::Vector2 offset) {
    // The name is copied, but the theme is held by reference, so it must outlive the registered
    // function.
    engine::Prefabs::Register(std::string(name), [&theme, degrees, anchor, offset](engine::GameObject& root) {
        auto& rect = engine::RectTransform::Require(root);
        rect.SetAnchors(anchor, anchor);
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({static_cast<float>(ArrowPixels), static_cast<float>(ArrowPixels)});
        rect.SetAnchoredPosition(offset);
        // The turn is about the centred pivot, so the angle doesn't shift the arrow. Positive
        // angles run counter-clockwise: 180 makes left into right, -90 makes left into up.
        root.GetTransform().SetLocalRotationZ(degrees);
        // The arrow may lie over other controls, so it is no raycast target and taps reach what is
        // beneath.
        engine::form::ThemedUi(theme).Icon(root, engine::IconKind::Pointer, ArrowPixels).SetRaycastTarget(false);
        // Keeps a layout group on the parent from placing the arrow as one of its items.
        root.AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
        root.AddComponent<UIArrowController>();
    });
}

// A dark frame of four edges around the rectangle it is given; it takes no taps.
void RegisterShadow() {
    engine::Prefabs::Register(std::string(Shadow), [](engine::GameObject& root) {
        auto& rect = engine::RectTransform::Require(root);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        // Only a starting size: the edges are anchored to the root's sides and follow when it is
        // resized.
        rect.SetSizeDelta({100.0f, 100.0f});
        const std::string sprite = engine::SpriteName::Rounded(ShadowColor, 2);
        const struct {
            const char* name;
            engine::Vector2 min, max, size;
        } edges[] = {
            {"Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, ShadowEdge}},
            {"Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, ShadowEdge}},
            {"Left", {0.0f, 0.0f}, {0.0f, 1.0f}, {ShadowEdge, 0.0f}},
            {"Right", {1.0f, 0.0f}, {1.0f, 1.0f}, {ShadowEdge, 0.0f}},
        };
        for (const auto& edge : edges) {
            auto& piece = engine::RectTransform::Create(edge.name, &root);
            piece.SetAnchors(edge.min, edge.max);
            // The pivot is the midpoint of the anchors, which puts each strip just inside its
            // side. Top gives (0.5, 1), so its 10 units reach down from the upper side; Left gives
            // (0, 0.5) and reaches right.
            piece.SetPivot({(edge.min.x + edge.max.x) * 0.5f, (edge.min.y + edge.max.y) * 0.5f});
            piece.SetSizeDelta(edge.size);
            auto& image = piece.GetGameObject().AddComponent<engine::UiImage>();
            image.SetSprite(sprite);
            image.SetRaycastTarget(false);
        }
        auto& view = root.AddComponent<engine::UIView>();
        auto& shadow = root.AddComponent<ViewEduShadowController>();
        shadow.uiView = &view;
        // Left inactive, so the frame has to be activated before it shows.
        root.SetActive(false);
    });
}

// The pointer turned to point down, standing over a scene object.
void RegisterSceneArrow() {
    engine::Prefabs::Register(std::string(SceneArrow), [](engine::GameObject& root) {
        // A quarter turn counter-clockwise brings the left-pointing icon to point down.
        root.GetTransform().SetLocalRotationZ(90.0f);
        auto& sprite = root.AddComponent<engine::SpriteRenderer>();
        // The icon is requested at 112 pixels, twice the UI arrows' size; the size in the world is
        // set separately below.
        sprite.SetSprite(engine::SpriteName::Icon(engine::IconKind::Pointer, ArrowPixels * 2));
        sprite.SetSize({SceneArrowSize, SceneArrowSize});
        sprite.SetSortOrder(MachineView::OVERLAY_ORDER + 2);
    });
}

}  // namespace

void Register(const engine::Theme& theme) {
    // One name stands for all four, since they are registered together. A later call with another
    // theme changes nothing.
    if (engine::Prefabs::Contains(ArrowRight)) return;
    const float half = static_cast<float>(ArrowPixels) * 0.5f;
    // The arrow's centre lies half its size, 28, outside the control: left of the left edge here,
    // below the bottom edge for the next one. Its side therefore just touches the control.
    RegisterArrow(theme, ArrowRight, 180.0f, {0.0f, 0.5f}, {-half, 0.0f});
    RegisterArrow(theme, ArrowUp, -90.0f, {0.5f, 0.0f}, {0.0f, -half});
    RegisterShadow();
    RegisterSceneArrow();
}

void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub) {
    Register(theme);
    hub.arrowRightPrefab = engine::Prefabs::Template(ArrowRight);
    hub.arrowUpPrefab = engine::Prefabs::Template(ArrowUp);
    hub.eduShadowPrefab = engine::Prefabs::Template(Shadow);
    hub.sceneArrowPrefab = engine::Prefabs::Template(SceneArrow);
    engine::RectTransform& layer = engine::RectTransform::Create(std::string(ShadowLayer), &canvas);
    layer.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors at opposite corners, a zero size delta makes the layer exactly as large as
    // the canvas.
    layer.SetSizeDelta({0.0f, 0.0f});
    auto& sorting = layer.GetGameObject().AddComponent<engine::Canvas>();
    // Makes this nested canvas sort by its own order instead of its parent's.
    sorting.SetOverrideSorting(true);
    sorting.SetSortingOrder(ShadowLayerOrder);
    layer.GetGameObject().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    hub.eduShadowCanvas = &layer.GetGameObject();
}

}  // namespace EduViewArt
