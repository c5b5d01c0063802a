/*
 * Hangs an item on a parent object and places it by both heights. Init attaches first, measures
 * the parent and then the item, and sets the local position last, since that position is relative
 * to the new parent.
 */
#include "factory/ChildSceneItem.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "engine/object/Transform.h"

engine::Vector3 ChildSceneItem::LocalPositionOf(float parentHeight, float itemHeight, engine::Vector2 pivot,
                                                engine::Vector3 posOffset) {
    // A parent of height 2 and an item of height 1 with pivot 0.5 and offset 0.11 give y = 1 + 0.5
    // + 0.11 = 1.61. The same pivot weighs both heights.
    return {posOffset.x, pivot.y * parentHeight + pivot.y * itemHeight + posOffset.y, posOffset.z};
}

void ChildSceneItem::Init(engine::GameObject& parentObject, engine::Vector2 pivot, engine::Vector3 posOffset) {
    try {
        parent = engine::Handle<engine::GameObject>(&parentObject);
        engine::GameObject& self = GetGameObject();
        self.SetParent(&parentObject, false);
        const float parentHeight = Singleton::GetSpriteSize(parentObject).y;
        const float itemHeight =
            IsSprite() ? Singleton::GetSpriteSize(MainSprite()).y : Singleton::GetRectTrasformSize(self).y;
        self.GetTransform().SetLocalPosition(LocalPositionOf(parentHeight, itemHeight, pivot, posOffset));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ChildSceneItem.Init() | {0}", error.what()));
    }
}

engine::GameObject& ChildSceneItem::MainSprite() {
    if (engine::GameObject* sprite = mainSprite.Get()) return *sprite;
    return GetGameObject();
}
