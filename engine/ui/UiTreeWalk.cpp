#include "engine/ui/UiTreeWalk.h"

#include <algorithm>
#include <typeinfo>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipper.h"
#include "engine/ui/IGraphicEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace engine {
namespace {

std::array<Vector3, 4> WorldCorners(const UiAffine& toWorld, const Rect& local) {
    const Vector2 corners[4] = {{local.x, local.y}, {local.x, local.YMax()}, {local.XMax(), local.YMax()},
                                {local.XMax(), local.y}};
    std::array<Vector3, 4> world;
    for (int i = 0; i < 4; ++i) {
        const Vector2 point = toWorld.Apply(corners[i]);
        world[i] = {point.x, point.y, 0.0f};
    }
    return world;
}

std::optional<Rect> Narrow(const std::optional<Rect>& clip, const Rect& rect) {
    return clip ? clip->Intersect(rect) : rect;
}

bool Running(const Component* component) { return component && component->IsActiveAndEnabled(); }

// Children usually lie inside their parent; one reaching out further than its own size from a hidden parent would
// be lost, which layouts do not do. A rectangle of no size is a mere holder of what it carries, so it is kept.
bool FarOutside(const Rect& bounds, const Rect& clip) {
    if (bounds.width <= 0.0f || bounds.height <= 0.0f) return false;
    const Rect reach{bounds.x - bounds.width, bounds.y - bounds.height, bounds.width * 3.0f, bounds.height * 3.0f};
    return reach.XMax() < clip.x || reach.x > clip.XMax() || reach.YMax() < clip.y || reach.y > clip.YMax();
}

}  // namespace

std::vector<Canvas*> UiTreeWalk::SortedCanvases() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::ActiveCanvases())
        if (canvas->IsRootCanvas() || canvas->OverrideSorting()) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->ActivationSerial() < b->ActivationSerial();
    });
    return canvases;
}

void UiTreeWalk::Walk(UiVisitor& visitor) {
    for (Canvas* canvas : SortedCanvases()) WalkCanvas(*canvas, visitor);
}

UiTreeWalk::Parts UiTreeWalk::PartsOf(const GameObject& object) {
    Parts parts;
    object.ForEachComponent([&parts](Component& component) {
        // The final classes are told by their type alone, which is cheaper than a cast.
        const std::type_info& type = typeid(component);
        if (type == typeid(RectTransform)) {
            parts.rect = static_cast<RectTransform*>(&component);
        } else if (type == typeid(Canvas)) {
            parts.canvas = static_cast<Canvas*>(&component);
        } else if (type == typeid(CanvasGroup)) {
            const auto& group = static_cast<const CanvasGroup&>(component);
            if (group.Enabled()) parts.groupAlpha *= group.Alpha();
        } else if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
            parts.graphic = parts.graphic ? parts.graphic : graphic;
        } else if (auto* clipper = dynamic_cast<Clipper*>(&component)) {
            parts.clipper = parts.clipper ? parts.clipper : clipper;
        }
        // An effect may be a graphic or a clipper too.
        if (!parts.hasEffects && dynamic_cast<IGraphicEffect*>(&component)) parts.hasEffects = true;
    });
    return parts;
}

std::optional<Rect> UiTreeWalk::ClipAbove(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* above = object.Parent(); above; above = above->Parent()) {
        const Parts parts = PartsOf(*above);
        if (parts.rect && Running(parts.clipper)) clip = Narrow(clip, parts.rect->ScreenRect());
    }
    return clip;
}

void UiTreeWalk::WalkCanvas(Canvas& canvas, UiVisitor& visitor) {
    GameObject& object = canvas.GetGameObject();
    Parts parts = PartsOf(object);
    if (!parts.rect) parts.rect = &RectTransform::Require(object);
    const UiAffine toWorld = parts.rect->LocalToWorld();
    const Rect localRect = parts.rect->Rect();
    const std::optional<Rect> clip = canvas.IsRootCanvas() ? std::nullopt : ClipAbove(object);
    const float inherited = object.Parent() ? CanvasGroup::AlphaOf(*object.Parent()) : 1.0f;
    if (clip) visitor.PushClip(*clip);
    VisitTree(object, parts, toWorld, localRect, clip, inherited * parts.groupAlpha, visitor);
    if (clip) visitor.PopClip();
}

void UiTreeWalk::VisitTree(GameObject& object, const Parts& parts, const UiAffine& toWorld, const Rect& localRect,
                           const std::optional<Rect>& clip, float alpha, UiVisitor& visitor) {
    const Clipper* clipper = Running(parts.clipper) ? parts.clipper : nullptr;
    Graphic* graphic = Running(parts.graphic) ? parts.graphic : nullptr;
    visitor.Visit({object, *parts.rect, graphic, clipper, toWorld, localRect, clip, alpha, parts.hasEffects});

    const std::optional<Rect> childClip =
        clipper ? Narrow(clip, RectTransform::ScreenBounds(WorldCorners(toWorld, localRect))) : clip;
    if (clipper) visitor.PushClip(*childClip);
    // By index: a visitor may add children (a text making its own parts); they are visited too.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.GetChild(i);
        if (!child.ActiveSelf()) continue;
        const Parts childParts = PartsOf(child);
        // Without a rectangle it is no UI; a nested canvas that sorts on its own, or is off, is not drawn here.
        if (!childParts.rect) continue;
        if (childParts.canvas && (!childParts.canvas->IsActiveAndEnabled() || childParts.canvas->OverrideSorting()))
            continue;
        const Vector3 local = childParts.rect->PlaceIn(localRect);
        const Rect childLocal = childParts.rect->RectIn(localRect);
        const Transform& transform = child.GetTransform();
        const UiAffine childToWorld =
            toWorld * UiAffine::FromPlacement(local.XY(), transform.LocalScale().XY(), transform.LocalRotationZ());
        if (childClip && FarOutside(RectTransform::ScreenBounds(WorldCorners(childToWorld, childLocal)), *childClip))
            continue;
        VisitTree(child, childParts, childToWorld, childLocal, childClip, alpha * childParts.groupAlpha, visitor);
    }
    if (clipper) visitor.PopClip();
}

UiDrawArea UiTreeWalk::AreaOf(const UiNode& node) {
    const std::array<Vector3, 4> world = WorldCorners(node.toWorld, node.localRect);
    UiDrawArea area;
    area.screenRect = RectTransform::ScreenBounds(world);
    for (int i = 0; i < 4; ++i) area.screenCorners[i] = UiScreen::WorldToScreen(world[i]);
    const Vector2 origin = node.toWorld.Apply({0, 0});
    area.scale = {(node.toWorld.Apply({1, 0}) - origin).Magnitude(), (node.toWorld.Apply({0, 1}) - origin).Magnitude()};
    area.clip = node.clip;
    return area;
}

bool UiTreeWalk::Contains(const UiNode& node, Vector2 screenPoint) {
    if (node.clip && !node.clip->Contains(screenPoint)) return false;
    const std::optional<UiAffine> toLocal = node.toWorld.Inverse();
    if (!toLocal) return false;
    const Vector2 local = toLocal->Apply(UiScreen::ScreenToWorld(screenPoint).XY());
    const Rect& r = node.localRect;
    return local.x >= r.x && local.x <= r.XMax() && local.y >= r.y && local.y <= r.YMax();
}

}  // namespace engine
