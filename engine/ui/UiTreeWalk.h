#pragma once
// Visits the UI in drawing order: canvases that sort on their own (root canvases and nested ones that override
// sorting) from the lowest order up, each canvas's objects parents first and children in sibling order. What is
// visited last is on top. Inactive objects, their children, disabled canvases and objects without a rectangle are
// skipped; clippers narrow the clip of their children, and a child lying farther outside the clip than its own
// size is skipped with everything under it (a list's hidden tiles cost nothing). The walk carries down what each
// node inherits (the canvas groups' alpha), so no node looks up its ancestors.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiAffine.h"

namespace engine {

class Canvas;
class Clipper;
class GameObject;
class RectTransform;

struct UiNode {
    GameObject& object;
    RectTransform& rect;
    Graphic* graphic;         // the object's graphic when it is active and enabled
    const Clipper* clipper;   // the object's clipper when it is active and enabled
    const UiAffine& toWorld;  // local space to UI world space
    const Rect& localRect;    // the rectangle in local space
    const std::optional<Rect>& clip;  // screen clip of the clippers above it
    float alpha = 1.0f;               // the product of the enabled canvas groups at and above it
    bool hasEffects = false;          // whether it carries graphic effects
};

class UiVisitor {
public:
    virtual ~UiVisitor() = default;
    virtual void Visit(const UiNode& node) = 0;
    // Around everything drawn under a clipper (and around a canvas clipped by clippers above it).
    virtual void PushClip(const Rect&) {}
    virtual void PopClip() {}
};

class UiTreeWalk {
public:
    // The canvases that sort on their own, bottom first.
    static std::vector<Canvas*> SortedCanvases();
    static void Walk(UiVisitor& visitor);

    // Where the node lands on screen.
    static UiDrawArea AreaOf(const UiNode& node);
    // Whether the screen point lies inside the node's rectangle and its clip.
    static bool Contains(const UiNode& node, Vector2 screenPoint);

private:
    // The components of one object that the walk needs, found in one look.
    struct Parts {
        RectTransform* rect = nullptr;
        Canvas* canvas = nullptr;
        Clipper* clipper = nullptr;
        Graphic* graphic = nullptr;
        float groupAlpha = 1.0f;  // of the enabled canvas groups on the object itself
        bool hasEffects = false;
    };
    static Parts PartsOf(const GameObject& object);

    static void WalkCanvas(Canvas& canvas, UiVisitor& visitor);
    static void VisitTree(GameObject& object, const Parts& parts, const UiAffine& toWorld, const Rect& localRect,
                          const std::optional<Rect>& clip, float alpha, UiVisitor& visitor);
    static std::optional<Rect> ClipAbove(const GameObject& object);
    // For a layout group's many children under a clip: visits, in sibling order, those near the clip and those the
    // group leaves alone, skipping the rest unseen; returns how many children it covered (0 when it could not).
    static std::size_t VisitChildrenInView(const GameObject& object, const UiAffine& toWorld, const Rect& localRect,
                                           const Rect& clip, const std::function<void(std::size_t)>& visitChild);
};

}  // namespace engine
