#pragma once
// Moves the Camera2D on its object by the player's gestures on the scene (SceneInput): one finger, or the left
// mouse button, drags the view; two fingers pinch it closer or further about their midpoint; the wheel zooms about
// the cursor; the desktop's right and middle buttons drag the view too. Gestures keep the size within the zoom
// limits and, when pan bounds are set, the whole view inside them. Nothing moves while the move gate says no or
// while the camera glides.
#include <functional>
#include <optional>
#include <utility>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace engine {

class Camera2D;
struct Touch;

class TouchCamera final : public Component {
public:
    static constexpr float DefaultMinZoom = 0.5f;
    static constexpr float DefaultMaxZoom = 10.0f;
    // Each wheel step takes this share off the size (or adds it back when turned the other way).
    static constexpr float DefaultWheelZoomStep = 0.1f;

    // Orthographic sizes: the smallest is the closest view.
    float MinZoom() const { return minZoom_; }
    float MaxZoom() const { return maxZoom_; }
    // Also brings the camera's size within them. Throws std::invalid_argument unless 0 < min <= max, both finite.
    void SetZoomLimits(float minSize, float maxSize);
    // Fixes the zoom at the size: both limits and the camera's size.
    void LockZoom(float size) { SetZoomLimits(size, size); }

    // The world rectangle the view must stay inside; a view larger than it on an axis is centred on it there. Also
    // moves the camera inside at once.
    const std::optional<Rect>& PanBounds() const { return panBounds_; }
    void SetPanBounds(std::optional<Rect> worldBounds);

    float WheelZoomStep() const { return wheelZoomStep_; }
    // Throws std::invalid_argument unless 0 < share < 1.
    void SetWheelZoomStep(float share);

    // Asked every frame; an empty gate always lets the camera move.
    void SetMoveGate(std::function<bool()> gate) { moveGate_ = std::move(gate); }
    bool CanMove() const { return !moveGate_ || moveGate_(); }

protected:
    void Awake() override;
    void Update() override;

private:
    Camera2D* Camera() const;
    void Pan(Camera2D& camera, Vector2 screenDelta) const;
    void Pinch(Camera2D& camera, const Touch& first, const Touch& second) const;
    // Sets the size (within the limits) and keeps `world` under `screenPoint`.
    void Anchor(Camera2D& camera, Vector2 world, Vector2 screenPoint, float size) const;
    void KeepInBounds(Camera2D& camera) const;

    float minZoom_ = DefaultMinZoom;
    float maxZoom_ = DefaultMaxZoom;
    float wheelZoomStep_ = DefaultWheelZoomStep;
    std::optional<Rect> panBounds_;
    std::function<bool()> moveGate_;
};

}  // namespace engine
