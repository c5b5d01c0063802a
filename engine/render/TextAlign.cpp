/*
 * Starts from the box's top-left corner and shifts each axis by the space left over, halved when
 * centred. The space may be negative: a 140-wide line centred in a 100-wide box starts 20 to its
 * left.
 */
#include "engine/render/TextAlign.h"

namespace engine {

Vector2 AlignInBox(Vector2 size, const Rect& box, TextAlign align) {
    Vector2 position{box.x, box.y};
    switch (align.horizontal) {
        case HorizontalAlign::Left: break;
        case HorizontalAlign::Center: position.x += (box.width - size.x) * 0.5f; break;
        case HorizontalAlign::Right: position.x += box.width - size.x; break;
    }
    switch (align.vertical) {
        case VerticalAlign::Top: break;
        case VerticalAlign::Middle: position.y += (box.height - size.y) * 0.5f; break;
        case VerticalAlign::Bottom: position.y += box.height - size.y; break;
    }
    return position;
}

}  // namespace engine
