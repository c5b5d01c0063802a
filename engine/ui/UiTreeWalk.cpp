/*
 * Walks each self-sorting canvas from its root object down, handing visitors nodes whose
 * transform, clip and alpha are already combined. WalkCanvas gathers what the canvas inherits from
 * above, and VisitTree then passes transforms, rectangles, clips and alpha from parent to child.
 * Clips and culling work in screen pixels, while placement works in local and world space. Long
 * layout groups under a clip take a shortcut that finds the visible range by binary search. AreaOf
 * and Contains turn a visited node into screen geometry for drawing and hit tests.
 */
#include "engine/ui/UiTreeWalk.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipper.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/IGraphicEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace engine {
namespace {

// Corners run from the local minimum through (x, YMax), (XMax, YMax) and (XMax, y). All four are
// mapped because a rotated rectangle is no longer a box.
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

// No clip means unlimited, which differs from an empty rectangle that lets nothing through.
std::optional<Rect> Narrow(const std::optional<Rect>& clip, const Rect& rect) {
    return clip ? clip->Intersect(rect) : rect;
}

bool Running(const Component* component) { return component && component->IsActiveAndEnabled(); }

// Children usually lie inside their parent; one reaching out further than its own size from a hidden parent would
// be lost, which layouts do not do. A rectangle of no size is a mere holder of what it carries, so it is kept.
bool FarOutside(const Rect& bounds, const Rect& clip) {
    if (bounds.width <= 0.0f || bounds.height <= 0.0f) return false;
    // The box grown by its own size on each side. Bounds from 0 to 10 reach from -10 to 20: a clip
    // starting at 15 keeps the object, one starting at 25 drops it.
    const Rect reach{bounds.x - bounds.width, bounds.y - bounds.height, bounds.width * 3.0f, bounds.height * 3.0f};
    return reach.XMax() < clip.x || reach.x > clip.XMax() || reach.YMax() < clip.y || reach.y > clip.YMax();
}

// Below this many children a plain walk is as cheap as looking for the view.
constexpr std::size_t ManyChildren = 32;

// A box's extent along a layout's flow: x to the right, or y downwards.
struct Span {
    float start;
    float end;
};

// Negating y makes both axes grow along the flow: a box from y = 10 to 30 becomes the span -30 to
// -10, and a box below it gets larger values.
Span AlongFlow(const Rect& box, int axis) {
    return axis == 0 ? Span{box.x, box.XMax()} : Span{-box.YMax(), -box.y};
}

// The screen clip seen from the object's local space.
std::optional<Rect> LocalClip(const UiAffine& toWorld, const Rect& clip) {
    // Under rotation the clip would not be a box in local space, so the caller falls back to the
    // plain walk.
    if (!toWorld.IsAxisAligned()) return std::nullopt;
    const std::optional<UiAffine> toLocal = toWorld.Inverse();
    if (!toLocal) return std::nullopt;
    const Vector2 a = toLocal->Apply(UiScreen::ScreenToWorld({clip.x, clip.y}).XY());
    const Vector2 b = toLocal->Apply(UiScreen::ScreenToWorld({clip.XMax(), clip.YMax()}).XY());
    // The flip of y and negative scales can swap the two corners, hence the minimum and absolute
    // difference.
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

}  // namespace

std::vector<Canvas*> UiTreeWalk::SortedCanvases() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::ActiveCanvases())
        if (canvas->IsRootCanvas() || canvas->OverrideSorting()) canvases.push_back(canvas);
    // Equal orders fall back to activation: (order 1, serial 5), (0, 9), (1, 3) sort to (0, 9),
    // (1, 3), (1, 5), leaving the latest activated on top.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->ActivationSerial() < b->ActivationSerial();
    });
    return canvases;
}

void UiTreeWalk::Walk(UiVisitor& visitor) {
    for (Canvas* canvas : SortedCanvases()) WalkCanvas(*canvas, visitor);
}

// Each component fills the first role it matches in the chain. The first graphic and the first
// clipper win whether enabled or not, as VisitTree checks that later, while the alphas of several
// enabled groups multiply.
UiTreeWalk::Parts UiTreeWalk::PartsOf(const GameObject& object) {
    Parts parts;
    object.ForEachComponent([&parts](Component& component) {
        if (auto* rect = As<RectTransform>(component)) {
            parts.rect = rect;
        } else if (auto* canvas = As<Canvas>(component)) {
            parts.canvas = canvas;
        } else if (const auto* group = As<const CanvasGroup>(component)) {
            if (group->Enabled()) parts.groupAlpha *= group->Alpha();
        } else if (auto* graphic = As<Graphic>(component)) {
            parts.graphic = parts.graphic ? parts.graphic : graphic;
        } else if (auto* clipper = As<Clipper>(component)) {
            parts.clipper = parts.clipper ? parts.clipper : clipper;
        }
        // An effect may be a graphic or a clipper too.
        if (!parts.hasEffects && As<IGraphicEffect>(component)) parts.hasEffects = true;
    });
    return parts;
}

// Starts at the parent, so a clipper on the object itself is left to VisitTree. Intersection gives
// the same result in any order, so going upwards matches the narrowing done on the way down.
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
    // A nested canvas that sorts on its own is skipped in its parent's walk and starts here, so
    // the clip and alpha it would have been handed must be collected from its ancestors.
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
    // The node refers to locals of this call, so a visitor must not keep it. It carries the clip
    // from above, and the visit comes before the push below: a clipper does not clip its own
    // graphic.
    visitor.Visit({object, *parts.rect, graphic, clipper, toWorld, localRect, clip, alpha, parts.hasEffects});

    const std::optional<Rect> childClip =
        clipper ? Narrow(clip, RectTransform::ScreenBounds(WorldCorners(toWorld, localRect))) : clip;
    if (clipper) visitor.PushClip(*childClip);
    const auto visitChild = [&](std::size_t i) {
        GameObject& child = object.GetChild(i);
        if (!child.ActiveSelf()) return;
        const Parts childParts = PartsOf(child);
        // Without a rectangle it is no UI; a nested canvas that sorts on its own, or is off, is not drawn here.
        if (!childParts.rect) return;
        if (childParts.canvas && (!childParts.canvas->IsActiveAndEnabled() || childParts.canvas->OverrideSorting()))
            return;
        // Placement uses the parent's rectangle handed down by the walk, so nothing is looked up
        // through the ancestors.
        const Vector3 local = childParts.rect->PlaceIn(localRect);
        const Rect childLocal = childParts.rect->RectIn(localRect);
        const Transform& transform = child.GetTransform();
        const UiAffine childToWorld =
            toWorld * UiAffine::FromPlacement(local.XY(), transform.LocalScale().XY(), transform.LocalRotationZ());
        // Dropping the child here drops its whole subtree too. Without a clip nothing is culled.
        if (childClip && FarOutside(RectTransform::ScreenBounds(WorldCorners(childToWorld, childLocal)), *childClip))
            return;
        VisitTree(child, childParts, childToWorld, childLocal, childClip, alpha * childParts.groupAlpha, visitor);
    };
    // Stays 0 when the shortcut does not apply, so the loop below visits every child.
    std::size_t next = 0;
    if (childClip && object.ChildCount() >= ManyChildren)
        next = VisitChildrenInView(object, toWorld, localRect, *childClip, visitChild);
    // By index: a visitor may add children (a text making its own parts); they are visited too.
    for (std::size_t i = next; i < object.ChildCount(); ++i) visitChild(i);
    if (clipper) visitor.PopClip();
}

// Relies on the placed rectangles being in flow order: two binary searches then bound the visible
// run without examining each child. Returning 0 means nothing was visited, and the caller walks
// all children itself.
std::size_t UiTreeWalk::VisitChildrenInView(const GameObject& object, const UiAffine& toWorld, const Rect& localRect,
                                            const Rect& clip,
                                            const std::function<void(std::size_t)>& visitChild) {
    const auto* group = object.GetComponent<HorizontalOrVerticalLayoutGroup>();
    if (!group || !group->IsActiveAndEnabled()) return 0;
    const std::optional<LayoutGroup::PlacedChildren> placed = group->PlacedInOrder();
    const std::optional<Rect> view = LocalClip(toWorld, clip);
    if (!placed || !view) return 0;
    const int axis = placed->axis;
    const auto spanOf = [&](std::size_t k) {
        RectTransform& rect = *placed->rects[k];
        const Vector3 pivot = rect.PlaceIn(localRect);
        const Rect own = rect.RectIn(localRect);
        // The child's rectangle is relative to its pivot, so adding the pivot moves it into the
        // parent's space, where the view is. The child's own scale is not applied; the margin
        // makes up for that.
        return AlongFlow({pivot.x + own.x, pivot.y + own.y, own.width, own.height}, axis);
    };
    // Wider than the walk's own test (a child's size each side), so a scaled child near the edge is still visited.
    const float margin = 2.0f * placed->longest;
    const Span window = AlongFlow(*view, axis);
    // Finds the lowest index at which the test holds, or high if there is none. The test must turn
    // from false to true only once over the range.
    const auto firstWhere = [](std::size_t low, std::size_t high, const auto& holds) {
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            holds(middle) ? high = middle : low = middle + 1;
        }
        return low;
    };
    const std::size_t all = placed->rects.size();
    // With spans of 100 starting at 0, 100, 200 and so on, a window of 1000 to 1300 and a margin
    // of 200, first is 7 (ending at 800) and last is 16 (starting at 1600), so 7 to 15 are
    // visited.
    const std::size_t first =
        firstWhere(0, all, [&](std::size_t k) { return spanOf(k).end >= window.start - margin; });
    const std::size_t last =
        firstWhere(first, all, [&](std::size_t k) { return spanOf(k).start > window.end + margin; });
    // Counted before any visit, so children a visitor adds get indices from here on and are picked
    // up by the caller's loop.
    const std::size_t count = object.ChildCount();
    // The children the group leaves alone may lie anywhere: merged in, in sibling order.
    auto other = placed->others.begin();
    // With placed siblings 3, 4, 6 in view and others 1, 5, the visits run 1, 3, 4, 5, 6, which
    // keeps the drawing order.
    for (std::size_t k = first; k < last; ++k) {
        for (; other != placed->others.end() && *other < placed->siblings[k]; ++other) visitChild(*other);
        visitChild(placed->siblings[k]);
    }
    for (; other != placed->others.end(); ++other) visitChild(*other);
    return count;
}

UiDrawArea UiTreeWalk::AreaOf(const UiNode& node) {
    const std::array<Vector3, 4> world = WorldCorners(node.toWorld, node.localRect);
    UiDrawArea area;
    area.screenRect = RectTransform::ScreenBounds(world);
    for (int i = 0; i < 4; ++i) area.screenCorners[i] = UiScreen::WorldToScreen(world[i]);
    const Vector2 origin = node.toWorld.Apply({0, 0});
    // The lengths of the mapped unit axes, with the translation taken out. Rotation does not alter
    // them, and a negative scale comes out positive.
    area.scale = {(node.toWorld.Apply({1, 0}) - origin).Magnitude(), (node.toWorld.Apply({0, 1}) - origin).Magnitude()};
    area.clip = node.clip;
    return area;
}

bool UiTreeWalk::Contains(const UiNode& node, Vector2 screenPoint) {
    if (node.clip && !node.clip->Contains(screenPoint)) return false;
    // Testing in local space keeps hits exact for rotated rectangles, where the screen bounds
    // would be too large. A flattened node has no inverse and contains nothing; points on the
    // edges count as inside.
    const std::optional<UiAffine> toLocal = node.toWorld.Inverse();
    if (!toLocal) return false;
    const Vector2 local = toLocal->Apply(UiScreen::ScreenToWorld(screenPoint).XY());
    const Rect& r = node.localRect;
    return local.x >= r.x && local.x <= r.XMax() && local.y >= r.y && local.y <= r.YMax();
}

}  // namespace engine
