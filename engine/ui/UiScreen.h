#pragma once
// The screen the UI is laid out for, and the mapping between the UI's world space and screen pixels.
//
// UI world space is screen-sized and y-up with its origin at the bottom-left corner, so rectangles, anchors and
// offsets read as they do in the editor-style layouts the game is built from (offsetMin is the bottom-left corner,
// a larger anchored y is higher on screen). Screen pixels are the renderer's and the input's: origin top-left, y down.
#include "engine/math/Vector.h"
#include "engine/render/Image.h"

namespace engine {

class UiScreen {
public:
    static PixelSize Size() { return size_; }
    // Set by the frame loop before each frame's layout; tests set it directly.
    static void SetSize(PixelSize size) { size_ = size; }

    static Vector2 WorldToScreen(Vector3 world) { return {world.x, static_cast<float>(size_.height) - world.y}; }
    static Vector3 ScreenToWorld(Vector2 screen) { return {screen.x, static_cast<float>(size_.height) - screen.y, 0}; }

private:
    static inline PixelSize size_{1280, 720};
};

}  // namespace engine
