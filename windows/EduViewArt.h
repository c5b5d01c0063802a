#pragma once
// The tutorial's templates: the arrows, the pointer icon turned to point right (placed left of its control) or up
// (placed under it), laid over the control without taking its taps or its layout; the shadow, a dark frame drawn
// on a layer of its own above the windows; the scene arrow, pointing down at a machine.
#include "engine/look/Theme.h"

namespace engine {
class GameObject;
}
class UIManager;

namespace EduViewArt {

void Register(const engine::Theme& theme);
// Registers them when needed and hands them to the hub with the shadow's layer, made on the canvas.
void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub);

}  // namespace EduViewArt
