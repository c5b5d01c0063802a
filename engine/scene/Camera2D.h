#pragma once
// An orthographic camera looking at the 2D scene. It shows, over the whole screen, the world rectangle centred on
// its object's position that reaches OrthographicSize world units up and down from the centre and as far sideways
// as the screen's aspect makes it. World space is y-up; screen points are the renderer's and the input's pixels
// (origin top-left, y down).
//
// A glide moves the camera smoothly to a point (and to a size, when one is given) and then calls back. It runs in
// unscaled time, so a paused game can still be shown around, and only while the camera is active and enabled.
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace engine {

class Camera2D final : public Component {
public:
    static constexpr float DefaultOrthographicSize = 5.0f;
    using Callback = std::function<void()>;

    // The camera that became active first among those active now; nullptr when none is.
    static Camera2D* Main();

    float OrthographicSize() const { return size_; }
    // Throws std::invalid_argument unless positive and finite.
    void SetOrthographicSize(float size);
    Vector2 Position() const;
    // Keeps the object's depth.
    void SetPosition(Vector2 position);

    // The screen the camera draws on (Screen).
    float PixelWidth() const;
    float PixelHeight() const;
    float Aspect() const { return PixelWidth() / PixelHeight(); }
    // Screen pixels per world unit.
    float PixelsPerUnit() const { return PixelHeight() / (2.0f * size_); }
    // The part of the world in view.
    Rect ViewRect() const;

    // Depth 0.
    Vector3 ScreenToWorldPoint(Vector2 screenPoint) const;
    // The depth is ignored.
    Vector2 WorldToScreenPoint(Vector3 worldPoint) const;

    // Eases from where the camera is to `point` (and `size`) in `seconds`, then calls `onComplete` once. A glide of
    // no time arrives and calls back at once. A new glide, StopGlide and the camera's destruction drop the glide in
    // course without calling it back. Throws std::invalid_argument for a negative or non-finite time or a bad size.
    void GlideTo(Vector2 point, float seconds, Callback onComplete = {}, std::optional<float> size = std::nullopt);
    bool IsGliding() const { return glide_.has_value(); }
    void StopGlide() { glide_.reset(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Glide {
        Vector2 from;
        Vector2 to;
        float fromSize;
        float toSize;
        float seconds;
        float elapsed = 0.0f;
        Callback onComplete;
    };

    void Arrive();

    float size_ = DefaultOrthographicSize;
    std::optional<Glide> glide_;

    static inline std::vector<Camera2D*> active_;
};

}  // namespace engine
