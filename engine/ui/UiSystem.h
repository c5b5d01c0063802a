#pragma once
// The UI's part of a frame. The frame loop calls, in this order:
//   BeginFrame(screen)   canvases fitted to the screen, layouts rebuilt, hover refreshed
//   ... input to EventSystem::Current(), component updates ...
//   Draw(renderer)       layouts rebuilt again (the frame's changes), then every canvas drawn, lowest order first
#include "engine/render/Image.h"

namespace engine {

class Renderer;

class UiSystem {
public:
    static void BeginFrame(PixelSize screenSize);
    // Fits the canvases and runs every layout group and fitter, so sizes read right away are current.
    static void RebuildLayout();
    static void Draw(Renderer& renderer);
};

}  // namespace engine
