#pragma once
// Fits the camera to a main area of given proportions: a fixed height, a fixed width, or (dynamic) whichever keeps
// the whole area in view. The fitted size is also where the touch camera's zoom is locked. The engine's scene
// camera is orthographic, so the fit is by size.
#include <cstdint>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/scene/Camera2D.h"

class CameraFit : public engine::Behaviour {
public:
    enum class Mode : std::int32_t { FixedHeight = 0, FixedWidth = 1, Dynamic = 2 };

    Mode AdjustMode() const { return _adjustMode; }
    void SetAdjustMode(Mode mode);
    float mainAreaWidth() const { return _mainAreaWidth; }
    // At least 1; the vertical size is written again with its own value.
    void SetMainAreaWidth(float value);
    float mainAreaHeight() const { return _mainAreaHeight; }
    // At least 1; the horizontal size is written again with its own value.
    void SetMainAreaHeight(float value);
    float mainAreaAspectRatio() const { return _mainAreaWidth / _mainAreaHeight; }
    // A ratio above 1 sets width ratio and height 1, any other width 1 and height 1 / ratio; not positive: ignored.
    void SetMainAreaAspectRatio(float ratio);
    float verticalSize() const { return _verticalSize; }
    // 0 is ignored; in Dynamic mode the horizontal size follows through the ratio. Then the camera is fitted.
    void SetVerticalSize(float value);
    float horizontalSize() const { return _horizontalSize; }
    void SetHorizontalSize(float value);
    // The camera's pixel width over its pixel height.
    float screenAspect() const;

    void ChangeViewForCamera();
    // The camera's current size and the screen's proportions become the fit's.
    void ResetPublicFields();
    // The camera size the fit gives for a screen of this aspect.
    static float FittedSize(Mode mode, float verticalSize, float horizontalSize, float screenAspect);

    engine::Handle<engine::Camera2D> _aspectCamera;

protected:
    void Awake() override;
    void Start() override { ChangeViewForCamera(); }
    void Update() override;

private:
    void RememberCameraPixels(const engine::Camera2D& camera);

    Mode _adjustMode = Mode::FixedHeight;
    float _mainAreaWidth = 16.0f;
    float _mainAreaHeight = 9.0f;
    float _verticalSize = engine::Camera2D::DefaultOrthographicSize;
    float _horizontalSize = engine::Camera2D::DefaultOrthographicSize * 16.0f / 9.0f;
    float _cameraPrevSize = 0.0f;
    float _cameraPrevPixelWidth = 0.0f;
    float _cameraPrevPixelHeight = 0.0f;
};
