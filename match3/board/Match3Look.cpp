/*
 * Gives an object its picture. The sprite renderer is reused when there is one, so a second call
 * changes the picture instead of adding another.
 */
#include "match3/board/Match3Look.h"

#include <utility>

namespace Match3Look {

engine::SpriteRenderer& Show(engine::GameObject& object, std::string sprite, engine::Vector2 size, int order) {
    engine::SpriteRenderer* renderer = object.GetComponent<engine::SpriteRenderer>();
    if (!renderer) renderer = &object.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSize(size);
    renderer->SetSortOrder(order);
    return *renderer;
}

}  // namespace Match3Look
