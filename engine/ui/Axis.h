#pragma once
// Reading and writing a vector along a layout axis: 0 horizontal, 1 vertical.
#include "engine/math/Vector.h"

namespace engine {

inline float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
// Component by component.
inline Vector2 Times(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace engine
