#pragma once
// A square floor of diamond tiles in two alternating wood tones, seen in isometric projection, with a visible
// edge below it. It fits itself to the screen every frame, so it stays centred when the window is resized.
#include "engine/render/Drawable.h"

namespace joinery {

class IsometricFloor final : public engine::Drawable {
public:
    explicit IsometricFloor(int tilesPerSide = 10) : tilesPerSide_(tilesPerSide) {}

    void Draw(engine::Renderer& renderer) override;

    int TilesPerSide() const { return tilesPerSide_; }

private:
    int tilesPerSide_;
};

}  // namespace joinery
