/*
 * Maps between screen pixels and world units around the camera's position, and moves the camera
 * smoothly on request. Enabled cameras share one list, whose first entry is the main one. GlideTo
 * records a start and a target, Update interpolates between them each frame, and Arrive sets the
 * exact end values.
 */
#include "engine/scene/Camera2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

void CheckSize(float size) {
    // The finite test is needed for NaN, which would pass the comparison with zero.
    if (!std::isfinite(size) || size <= 0.0f) throw std::invalid_argument("Camera2D: the size must be positive");
}

// Starts and ends at rest, so a glide neither jerks away nor bumps into its target.
float EaseInOut(float t) { return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f; }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

Camera2D* Camera2D::Main() { return active_.empty() ? nullptr : active_.front(); }

// During a glide the next Update overwrites this value.
void Camera2D::SetOrthographicSize(float size) {
    CheckSize(size);
    size_ = size;
}

Vector2 Camera2D::Position() const { return GetTransform().Position().XY(); }

void Camera2D::SetPosition(Vector2 position) {
    Transform& transform = GetTransform();
    // Keeps the camera's z, which a 2D position does not carry.
    transform.SetPosition({position.x, position.y, transform.Position().z});
}

// A minimised window has no pixels; one keeps the conversions finite.
float Camera2D::PixelWidth() const { return static_cast<float>(std::max(1, Screen::Width())); }

float Camera2D::PixelHeight() const { return static_cast<float>(std::max(1, Screen::Height())); }

// The size is half the view's height: size 5 with an aspect of 1.5 gives a view 15 wide and 10
// high.
Rect Camera2D::ViewRect() const {
    const Vector2 centre = Position();
    const float halfWidth = size_ * Aspect();
    return {centre.x - halfWidth, centre.y - size_, 2.0f * halfWidth, 2.0f * size_};
}

// Screen y grows downwards and world y upwards, hence the minus. On an 800 by 600 screen at 60
// pixels per unit, with the camera at the origin, pixel (700, 300) maps to (5, 0).
Vector3 Camera2D::ScreenToWorldPoint(Vector2 screenPoint) const {
    const float unitsPerPixel = 1.0f / PixelsPerUnit();
    const Vector2 centre = Position();
    return {centre.x + (screenPoint.x - PixelWidth() * 0.5f) * unitsPerPixel,
            centre.y - (screenPoint.y - PixelHeight() * 0.5f) * unitsPerPixel, 0.0f};
}

Vector2 Camera2D::WorldToScreenPoint(Vector3 worldPoint) const {
    const float pixelsPerUnit = PixelsPerUnit();
    const Vector2 centre = Position();
    return {PixelWidth() * 0.5f + (worldPoint.x - centre.x) * pixelsPerUnit,
            PixelHeight() * 0.5f - (worldPoint.y - centre.y) * pixelsPerUnit};
}

void Camera2D::GlideTo(Vector2 point, float seconds, Callback onComplete, std::optional<float> size) {
    // Both checks come before the assignment, so a bad argument leaves a running glide untouched.
    if (!std::isfinite(seconds) || seconds < 0.0f) throw std::invalid_argument("Camera2D: bad glide time");
    if (size) CheckSize(*size);
    // Replaces a running glide from wherever the camera is now; the old glide's callback is not
    // called.
    glide_ = Glide{Position(), point, size_, size.value_or(size_), seconds, 0.0f, std::move(onComplete)};
    if (seconds == 0.0f) Arrive();
}

void Camera2D::Update() {
    if (!glide_) return;
    // Unscaled time lets a glide go on while the game's time scale is 0.
    glide_->elapsed += Time::UnscaledDeltaTime();
    if (glide_->elapsed >= glide_->seconds) {
        Arrive();
        return;
    }
    // A quarter of the way through the time, t is 0.0625, so a 10-unit glide has moved 0.625.
    const float t = EaseInOut(glide_->elapsed / glide_->seconds);
    SetPosition({Lerp(glide_->from.x, glide_->to.x, t), Lerp(glide_->from.y, glide_->to.y, t)});
    size_ = Lerp(glide_->fromSize, glide_->toSize, t);
}

// The glide is over before its callback runs, so the callback may start the next one.
void Camera2D::Arrive() {
    // Moved to a local first, since a callback that calls GlideTo overwrites the member.
    Glide arrived = std::move(*glide_);
    glide_.reset();
    SetPosition(arrived.to);
    size_ = arrived.toSize;
    if (arrived.onComplete) arrived.onComplete();
}

void Camera2D::OnEnable() { active_.push_back(this); }

// If this was the main camera, the one enabled next after it takes over.
void Camera2D::OnDisable() { std::erase(active_, this); }

}  // namespace engine
