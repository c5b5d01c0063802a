#pragma once
// The interfaces a component implements to take presses on the scene's tap areas. An event goes to the nearest
// object, from the pressed collider's object up through its parents, that has an active and enabled component
// implementing the interface; every such component on that object gets it, in component order.
//
// Order for one press: down, then up when the finger lifts (wherever it is then), then click when it lifted over
// the same object without having moved further than the drag threshold. A cancelled press gets up, never click.
#include "engine/math/Vector.h"
#include "engine/scene/Touch.h"

namespace engine {

class GameObject;

struct ScenePointerEventData {
    TouchId touchId = 0;
    Vector2 position;       // screen pixels now
    Vector2 pressPosition;  // screen pixels where the press began
    GameObject* pressed = nullptr;  // the object of the collider that was pressed
};

class IScenePointerDownHandler {
public:
    virtual ~IScenePointerDownHandler() = default;
    virtual void OnScenePointerDown(const ScenePointerEventData& eventData) = 0;
};

class IScenePointerUpHandler {
public:
    virtual ~IScenePointerUpHandler() = default;
    virtual void OnScenePointerUp(const ScenePointerEventData& eventData) = 0;
};

class IScenePointerClickHandler {
public:
    virtual ~IScenePointerClickHandler() = default;
    virtual void OnScenePointerClick(const ScenePointerEventData& eventData) = 0;
};

}  // namespace engine
