#pragma once
// The UI's part of a frame. The frame loop calls, in this order:
//   BeginFrame(screen)   canvases fitted to the screen, changed layouts rebuilt, hover refreshed
//   ... input to EventSystem::Current(), component updates ...
//   Draw(renderer)       layouts the frame changed rebuilt, then every canvas drawn, lowest order first
#include "engine/render/Image.h"

namespace engine {

class Renderer;

class UiSystem {
public:
    static void BeginFrame(PixelSize screenSize);
    // Fits the canvases and runs the layout groups and fitters under what changed, so sizes read right away are
    // current.
    static void RebuildLayout();
    static void Draw(Renderer& renderer);
};

}  // namespace engine
