#pragma once
// The base of components that size and place rectangles each frame: layout groups (their children) and fitters
// (their own rectangle). A layout pass runs the active ones under what changed (see LayoutRebuilder.h):
//   horizontal inputs, deepest first;  horizontal sizes, shallowest first (fitters before groups on one object);
//   vertical inputs, deepest first;    vertical sizes, shallowest first.
#include <vector>

#include "engine/object/Component.h"

namespace engine {

class RectTransform;

class LayoutController : public Component {
public:
    LayoutController();

    RectTransform& GetRectTransform() const { return rect_; }

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // True for controllers that size their own rectangle; they run before the groups of the same object.
    virtual bool ControlsOwnRect() const { return false; }

    // Active and enabled controllers, in the order they became so.
    static const std::vector<LayoutController*>& ActiveControllers() { return active_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RectTransform& rect_;
    static inline std::vector<LayoutController*> active_;
};

}  // namespace engine
