#pragma once
// The tutorial's arrow templates: the pointer icon turned to point right (placed left of its control) or up
// (placed under it), laid over the control without taking its taps or its layout.
#include "engine/look/Theme.h"

class UIManager;

namespace EduViewArt {

void Register(const engine::Theme& theme);
// Registers them when needed and hands them to the hub.
void Build(const engine::Theme& theme, UIManager& hub);

}  // namespace EduViewArt
