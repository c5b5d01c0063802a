#pragma once
// The base of the small sprites that hang above a scene object on the floor (the profit bubble, the repair bar, the
// improvement icon, the tutorial arrow): attached to the object, stacked over its sprite by the two heights.
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"

class ChildSceneItem : public engine::Behaviour {
public:
    static constexpr float PIVOT_VALUE = 0.5f;
    static constexpr float Y_OFFSET = 0.11f;

    // In slot order.
    // Whether the item is measured by its sprite (MainSprite) rather than by its UI rectangle.
    virtual bool IsSprite() const { return false; }
    // Attaches the item to `parent` and stacks it over the parent's sprite; the pivot's x is not used.
    virtual void Init(engine::GameObject& parent, engine::Vector2 pivot, engine::Vector3 posOffset);
    // mainSprite when set, else the item's own object.
    virtual engine::GameObject& MainSprite();

    void Init(engine::GameObject& parent, engine::Vector3 posOffset) {
        Init(parent, {PIVOT_VALUE, PIVOT_VALUE}, posOffset);
    }
    void Init(engine::GameObject& parent) { Init(parent, {PIVOT_VALUE, PIVOT_VALUE}, {0.0f, yOffset, 0.0f}); }
    bool IsActive() const { return GetGameObject().ActiveSelf(); }

    // The local position over a parent of parentHeight for an item of itemHeight.
    static engine::Vector3 LocalPositionOf(float parentHeight, float itemHeight, engine::Vector2 pivot,
                                           engine::Vector3 posOffset);

    engine::Handle<engine::GameObject> mainSprite;
    float yOffset = Y_OFFSET;
    engine::Handle<engine::GameObject> parent;
};
