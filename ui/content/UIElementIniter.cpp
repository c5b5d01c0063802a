/*
 * Places a column caption from a stored record. Column builds the record from a header table's
 * values, and InitRectTransform applies it to a caption's rectangle, in one mode filling the
 * record's zeros from that rectangle.
 */
#include "ui/content/UIElementIniter.h"

#include "engine/ui/RectTransform.h"

namespace {

// Compared with a squared length, so vectors shorter than 0.00001 count as zero.
constexpr float ZERO_TOLERANCE = 1e-10f;

bool IsZero(engine::Vector2 v) { return v.x * v.x + v.y * v.y < ZERO_TOLERANCE; }
bool IsZero(engine::Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z < ZERO_TOLERANCE; }
bool Same(engine::Vector2 a, engine::Vector2 b) { return IsZero(engine::Vector2{a.x - b.x, a.y - b.y}); }

// A zero in the record takes the caption's value, and the record keeps it.
void Resolve(float& value, float current) {
    if (value == 0.0f) value = current;
}

}  // namespace

UIElementIniter::UIElementIniter(engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 pivot,
                                 engine::Vector2 posOffset, float left, float right, float top, float bottom,
                                 float width, float height, engine::TextAnchor textAnchor)
    : anchorMin(anchorMin),
      anchorMax(anchorMax),
      pivot(pivot),
      posOffset{posOffset.x, posOffset.y, 0.0f},
      left(left),
      right(right),
      top(top),
      bottom(bottom),
      width(width),
      height(height),
      textAnchor(textAnchor) {}

UIElementIniter UIElementIniter::Column(Edge edge, engine::Vector2 pivot, Place place, engine::TextAnchor textAnchor) {
    engine::Vector2 min{0.0f, 0.0f};
    engine::Vector2 max{1.0f, 1.0f};
    // Equal x anchors pin the column to one side while y still runs from 0 to 1, so it keeps the
    // row's full height. Full leaves both corners as they are.
    if (edge == Edge::Left) max = {0.0f, 1.0f};
    if (edge == Edge::Right) min = {1.0f, 0.0f};
    return {min, max, pivot, {place.x, 0.0f}, place.left, place.right, 0.0f, 0.0f, place.width, 0.0f, textAnchor};
}

void UIElementIniter::InitRectTransform(engine::RectTransform& rect, bool withZero) {
    if (withZero || !IsZero(anchorMin)) rect.SetAnchorMin(anchorMin);
    if (withZero || !IsZero(anchorMax)) rect.SetAnchorMax(anchorMax);
    if (withZero || !IsZero(pivot)) rect.SetPivot(pivot);
    // Moves from the current position, before the offsets are read below, so a zero offset picks
    // up the move as well.
    if (!IsZero(posOffset)) {
        const engine::Vector3 at = rect.LocalPosition();
        rect.SetLocalPosition({at.x + posOffset.x, at.y + posOffset.y, at.z + posOffset.z});
    }
    if (!withZero) {
        // Read after the anchors are set, because offsets and sizes are measured from them.
        Resolve(left, rect.OffsetMin().x);
        Resolve(bottom, rect.OffsetMin().y);
        Resolve(right, rect.OffsetMax().x);
        Resolve(top, rect.OffsetMax().y);
        Resolve(width, rect.SizeDelta().x);
        Resolve(height, rect.SizeDelta().y);
    }
    rect.SetOffsetMin({left, bottom});
    rect.SetOffsetMax({right, top});
    // For a fully stretched caption the size follows from the offsets: left 10 and right -20 give
    // width -30, 30 narrower than the row. Any other width would undo the offsets when the size is
    // set below.
    if (IsZero(rect.AnchorMin()) && Same(rect.AnchorMax(), {1.0f, 1.0f})) {
        width = right - left;
        height = top - bottom;
    }
    rect.SetSizeDelta({width, height});
}
