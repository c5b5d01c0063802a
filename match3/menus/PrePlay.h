#pragma once
// The level's target on the play and failed menus: the score, the blocks or the two ingredient views, by the
// level's target, each with its picture and count.
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"

class MenuFailedController;

class PrePlay final : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> ingr1;
    engine::Handle<engine::GameObject> ingr2;
    engine::Handle<engine::GameObject> blocksObject;
    engine::Handle<engine::GameObject> scoreTargetObject;
    engine::Handle<engine::GameObject> starObject;
    bool isMenuPlay = false;
    bool isMenuFailed = false;
    engine::Handle<MenuFailedController> menuFailedController;

    void InitTargets();

protected:
    void OnEnable() override { InitTargets(); }
};
