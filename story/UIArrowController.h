#pragma once
// The marker on a tutorial arrow object. Arrows hang under the control they point at, one per control.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class UIArrowController final : public engine::Component {
public:
    // The arrow under parent (a new one from the template when there is none the game made), switched on or off.
    static UIArrowController* CreateArrow(engine::GameObject& parent, const engine::GameObject* prefab, bool setActive,
                                          bool setPos, float xPos, float yPos);
    // Every arrow right under parent.
    static void DestroyArrow(engine::GameObject& parent);
    // Every arrow of the scene on or off: the bottom dialog hides them while it is open.
    static void ActivateAll(bool value);
};
