/*
 * Turns one frame's touches, view drags and wheel scrolls into moves of the sibling Camera2D.
 * Update picks the gesture: Pan shifts the position by a pixel delta, while Pinch and the wheel
 * both go through Anchor, which changes the size and then the position. Each of these moves ends
 * in KeepInBounds, so the bounds have the last word over where a gesture wanted the view.
 */
#include "engine/scene/TouchCamera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/SceneInput.h"

namespace engine {
namespace {

// Fingers closer than this give no usable pinch ratio.
constexpr float ShortestPinch = 1.0f;

// The finite test turns away infinity and NaN, which could otherwise get into the limits used for
// clamping.
bool IsSize(float size) { return std::isfinite(size) && size > 0.0f; }

Vector2 Midpoint(Vector2 a, Vector2 b) { return (a + b) * 0.5f; }

// The centre for an axis of the view: inside [low, high] with `half` to spare on each side, or the middle.
float Contain(float centre, float half, float low, float high) {
    // This case must come first: with too little room the clamp's lower end would pass its upper
    // one, which std::clamp does not allow. With low 0 and high 10, a half of 6 gives 5, while a
    // half of 2 brings a centre of 9 back to 8.
    if (high - low <= 2.0f * half) return (low + high) * 0.5f;
    return std::clamp(centre, low + half, high - half);
}

}  // namespace

void TouchCamera::SetZoomLimits(float minSize, float maxSize) {
    // Checked before anything is stored, so a refused call leaves the old limits in force.
    if (!IsSize(minSize) || !IsSize(maxSize) || minSize > maxSize)
        throw std::invalid_argument("TouchCamera: zoom limits need 0 < min <= max");
    minZoom_ = minSize;
    maxZoom_ = maxSize;
    if (Camera2D* camera = Camera())
        camera->SetOrthographicSize(std::clamp(camera->OrthographicSize(), minZoom_, maxZoom_));
}

void TouchCamera::SetPanBounds(std::optional<Rect> worldBounds) {
    panBounds_ = worldBounds;
    // An empty worldBounds lifts the restriction and leaves the camera where it is.
    if (Camera2D* camera = Camera()) KeepInBounds(*camera);
}

void TouchCamera::SetWheelZoomStep(float share) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(share > 0.0f && share < 1.0f)) throw std::invalid_argument("TouchCamera: the wheel step must be in (0, 1)");
    wheelZoomStep_ = share;
}

Camera2D* TouchCamera::Camera() const { return GetComponent<Camera2D>(); }

void TouchCamera::Awake() {
    if (!Camera()) Log::Error("TouchCamera on '" + GetGameObject().Name() + "' has no Camera2D to move");
}

void TouchCamera::Update() {
    Camera2D* camera = Camera();
    // The gate is asked last, so it isn't called without a camera or during a glide.
    if (!camera || camera->IsGliding() || !CanMove()) return;
    const std::vector<Touch>& touches = SceneInput::Touches();
    if (touches.size() == 1) Pan(*camera, touches.front().deltaPosition);
    // Fingers beyond the first two are ignored.
    if (touches.size() >= 2) Pinch(*camera, touches[0], touches[1]);
    if (SceneInput::ViewDrag() != Vector2{}) Pan(*camera, SceneInput::ViewDrag());
    for (const ScrollInput& scroll : SceneInput::Scrolls()) {
        // Steps compound and the size is read anew for each scroll: at a share of 0.1, one step
        // takes 5 to 4.5, and one step back multiplies by 1 / 0.9, which restores 5 unless a limit
        // cut in.
        const float size = camera->OrthographicSize() * std::pow(1.0f - wheelZoomStep_, scroll.steps);
        Anchor(*camera, camera->ScreenToWorldPoint(scroll.position).XY(), scroll.position, size);
    }
}

// The world follows the finger, so the camera moves against it (and screen y runs down).
void TouchCamera::Pan(Camera2D& camera, Vector2 screenDelta) const {
    if (screenDelta == Vector2{}) return;
    const float unitsPerPixel = 1.0f / camera.PixelsPerUnit();
    // At 100 pixels per unit, a drag of (50, 20) pixels moves the camera by (-0.5, 0.2).
    camera.SetPosition(camera.Position() + Vector2{-screenDelta.x * unitsPerPixel, screenDelta.y * unitsPerPixel});
    KeepInBounds(camera);
}

void TouchCamera::Pinch(Camera2D& camera, const Touch& first, const Touch& second) const {
    // Taking off this frame's movement gives where each finger was, so no state is kept between
    // frames.
    const Vector2 firstBefore = first.position - first.deltaPosition;
    const Vector2 secondBefore = second.position - second.deltaPosition;
    const float before = (firstBefore - secondBefore).Magnitude();
    const float now = (first.position - second.position).Magnitude();
    const Vector2 midBefore = Midpoint(firstBefore, secondBefore);
    const Vector2 midNow = Midpoint(first.position, second.position);
    // Fingers going from 100 to 200 pixels apart give 0.5, which halves the size and brings the
    // view closer. Below the shortest pinch the ratio stays 1, which avoids dividing by about zero
    // and still lets the midpoint drag the view.
    const float ratio = before < ShortestPinch || now < ShortestPinch ? 1.0f : before / now;
    // What lay under the fingers' midpoint stays under it, wherever it went.
    Anchor(camera, camera.ScreenToWorldPoint(midBefore).XY(), midNow, camera.OrthographicSize() * ratio);
}

void TouchCamera::Anchor(Camera2D& camera, Vector2 world, Vector2 screenPoint, float size) const {
    camera.SetOrthographicSize(std::clamp(size, minZoom_, maxZoom_));
    // Measured after the size change, since that is what shifts the point. If the screen point now
    // shows x = 3.5 where 3 is wanted, the camera moves by -0.5.
    const Vector2 drift = camera.ScreenToWorldPoint(screenPoint).XY() - world;
    camera.SetPosition(camera.Position() - drift);
    KeepInBounds(camera);
}

void TouchCamera::KeepInBounds(Camera2D& camera) const {
    if (!panBounds_) return;
    const Rect& bounds = *panBounds_;
    const Vector2 centre = camera.Position();
    // The orthographic size is half the view's height, so the aspect turns it into half the width.
    const float halfHeight = camera.OrthographicSize();
    const float halfWidth = halfHeight * camera.Aspect();
    camera.SetPosition({Contain(centre.x, halfWidth, bounds.x, bounds.XMax()),
                        Contain(centre.y, halfHeight, bounds.y, bounds.YMax())});
}

}  // namespace engine
