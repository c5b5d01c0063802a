#pragma once
// Point queries against the tap areas of the scene. Where colliders overlap, the one whose object is drawn on top
// wins: each collider ranks by the Drawable on its object or, failing that, on its nearest parent, in drawing order
// (Drawable::DrawsBefore). Colliders without any Drawable lie under those with one; among themselves, and among
// colliders of one Drawable, the one that became active last is on top.
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class Camera2D;
class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;  // world

    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    // The topmost collider at the world point; nullptr when none is there.
    static Collider2D* OverlapPoint(Vector2 worldPoint);
    // Every collider at the world point, topmost first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint);

    // The topmost collider under a screen point, seen through the camera (the main one when none is given; no hit
    // without a camera).
    static RaycastHit2D Raycast(Vector2 screenPoint);
    static RaycastHit2D Raycast(const Camera2D& camera, Vector2 screenPoint);

    // The switch for taps on the scene: enables or disables every collider in the loaded scenes, on inactive
    // objects too.
    static void SetAllCollidersEnabled(bool enabled);
};

}  // namespace engine
