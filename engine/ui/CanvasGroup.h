#pragma once
// Fades and mutes a whole UI subtree at once: the alphas of every enabled group at and above an object multiply
// how its graphics (and their effects) draw, and a group that does not block raycasts hides its subtree from the
// pointer. Animated panels fade through it and stop taking taps while they hide.
#include "engine/object/Component.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // The product of the alphas of the enabled groups at and above the object.
    static float AlphaOf(const GameObject& object);
    // False when an enabled group at or above the object lets the pointer through.
    static bool BlocksRaycastsAt(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
