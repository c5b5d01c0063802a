#pragma once
// The sizes an object offers to layout, from every ILayoutElement on it (see ILayoutElement.h for the rule).
// Axis 0 is horizontal, 1 vertical.
namespace engine {

class RectTransform;

struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;  // never below min
    float flexible = 0.0f;
};

class LayoutUtility {
public:
    // All three at once: one look at the object's components.
    static LayoutSizes GetSizes(const RectTransform& rect, int axis);
    static float GetMinSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).min; }
    static float GetPreferredSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).preferred; }
    static float GetFlexibleSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).flexible; }
};

}  // namespace engine
