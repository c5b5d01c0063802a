#pragma once
// A component that draws itself once a frame. The frame loop draws every drawable that is running (enabled, on an
// object active in a loaded scene) in ascending SortOrder, and drawables of equal order in the order they were
// created, so later ones are drawn over earlier ones.
#include <cstdint>

#include "engine/object/Component.h"
#include "engine/render/Renderer.h"

namespace engine {

class Drawable : public Component {
public:
    Drawable();

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }

    virtual void Draw(Renderer& renderer) = 0;

    // Whether `a` is drawn before, and so under, `b`.
    static bool DrawsBefore(const Drawable& a, const Drawable& b) {
        return a.sortOrder_ != b.sortOrder_ ? a.sortOrder_ < b.sortOrder_ : a.creation_ < b.creation_;
    }

    // One frame's drawing of the world. A Draw that throws is logged and the others still draw.
    static void DrawAll(Renderer& renderer);

private:
    int sortOrder_ = 0;
    std::uint64_t creation_;
};

}  // namespace engine
