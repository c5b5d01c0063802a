#pragma once
// A translucent rectangle blended straight onto a 32-bit surface by SDL's own rule for blended fills (the colour
// premultiplied, each channel of what is below scaled by the rest of the alpha, every product divided by 255), every
// channel of a pixel at once in one word: SDL's own blended fill goes pixel by pixel through its format helpers.
#include <SDL.h>

namespace engine {

// False, drawing nothing, for a surface that is not ARGB8888 or RGB888 or cannot be locked. Honours the surface's
// clip rectangle.
bool BlendFill(SDL_Surface& surface, SDL_Rect rect, SDL_Color color);

}  // namespace engine
