#pragma once
// The demo's workshop floor: a square of wooden tiles with walls along its two back edges, machines that log their
// name when tapped, a few workers, and the camera that pans and zooms over it.
#include <functional>

#include "engine/look/Theme.h"
#include "engine/math/Vector.h"

namespace joinery::demo {

class Workshop {
public:
    static constexpr int TilesPerSide = 7;

    // `focus` is the screen point (of the 1920 x 1080 reference screen) where the floor's centre shows; the camera
    // stays put while `cameraMayMove` says no.
    static void Build(const engine::Theme& theme, engine::Vector2 focus, std::function<bool()> cameraMayMove);
};

}  // namespace joinery::demo
