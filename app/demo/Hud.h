#pragma once
// The demo's heads-up display: the player's currencies and level in chips along the top right, a hint on the
// gestures and a button that brings the window back along the bottom right.
#include "app/demo/ThemedUi.h"
#include "engine/view/UIView.h"

namespace joinery::demo {

class Hud {
public:
    static void Build(const ThemedUi& ui, engine::GameObject& canvas, engine::UIView& window);
};

}  // namespace joinery::demo
