/*
 * Keeps an orthographic camera sized to a main area whose vertical and horizontal sizes are stored
 * here. The size setters store a value and end in ChangeViewForCamera, which computes the size,
 * writes it to the camera and records it in _cameraPrevSize. Update compares the camera with that
 * record and with the remembered pixel size, so it can tell a screen change, which needs a new
 * fit, from a resize made elsewhere, which it takes in as the vertical size.
 */
#include "ui/widgets/CameraFit.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "core/utils/DebugQuor.h"
#include "windows/UIManager.h"

float CameraFit::FittedSize(Mode mode, float verticalSize, float horizontalSize, float screenAspect) {
    // A camera of this size shows exactly horizontalSize across. With vertical 9, horizontal 16
    // and aspect 4/3 it is 12, so Dynamic takes 12; at aspect 2 it is 8 and Dynamic takes 9.
    const float byWidth = horizontalSize / screenAspect;
    switch (mode) {
        case Mode::FixedHeight:
            return verticalSize;
        case Mode::FixedWidth:
            return byWidth;
        default:
            return std::max(verticalSize, byWidth);
    }
}

void CameraFit::Awake() {
    if (const engine::Camera2D* camera = _aspectCamera.Get()) {
        _cameraPrevSize = camera->OrthographicSize();
        RememberCameraPixels(*camera);
    }
}

void CameraFit::Update() {
    try {
        const engine::Camera2D* camera = _aspectCamera.Get();
        if (!camera) return;
        // Runs before the size check below, because the refit updates _cameraPrevSize and is then
        // not mistaken for an outside resize.
        if (camera->PixelWidth() != _cameraPrevPixelWidth || camera->PixelHeight() != _cameraPrevPixelHeight) {
            RememberCameraPixels(*camera);
            ChangeViewForCamera();
        }
        const float size = camera->OrthographicSize();
        if (size == _cameraPrevSize) return;
        // Someone else resized the camera: that size becomes the fit's.
        SetVerticalSize(_cameraPrevSize == _verticalSize ? size : size * screenAspect() / mainAreaAspectRatio());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("CameraFit.Update() | {0}", error.what()));
    }
}

float CameraFit::screenAspect() const {
    const engine::Camera2D* camera = _aspectCamera.Get();
    return camera ? camera->Aspect() : 1.0f;
}

void CameraFit::ChangeViewForCamera() {
    try {
        engine::Camera2D* camera = _aspectCamera.Get();
        if (!camera) return;
        const float size = FittedSize(_adjustMode, _verticalSize, _horizontalSize, screenAspect());
        // The finite check also stops NaN, which the comparison with 0 would let through; the
        // camera then keeps its last size.
        if (!std::isfinite(size) || size <= 0.0f) {
            DebugQuor::LogWarning(fmt::format("CameraFit.ChangeViewForCamera() | refused the size {0}", size));
            return;
        }
        camera->SetOrthographicSize(size);
        _cameraPrevSize = size;
        if (UIManager* hub = UIManager::Instance()) hub->LockCamZoom(size);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("CameraFit.ChangeViewForCamera() | {0}", error.what()));
    }
}

void CameraFit::SetAdjustMode(Mode mode) {
    _adjustMode = mode;
    ChangeViewForCamera();
}

void CameraFit::SetMainAreaWidth(float value) {
    _mainAreaWidth = std::max(1.0f, value);
    SetVerticalSize(_verticalSize);
}

void CameraFit::SetMainAreaHeight(float value) {
    _mainAreaHeight = std::max(1.0f, value);
    SetHorizontalSize(_horizontalSize);
}

void CameraFit::SetMainAreaAspectRatio(float ratio) {
    // Written as a negation so that NaN is refused along with zero and negative ratios.
    if (!(ratio > 0.0f) || !std::isfinite(ratio)) return;
    // The smaller side is set to 1, so the setters' minimum of 1 cannot distort the ratio: 0.5
    // becomes width 1 and height 2.
    if (ratio > 1.0f) {
        SetMainAreaWidth(ratio);
        SetMainAreaHeight(1.0f);
    } else {
        SetMainAreaWidth(1.0f);
        SetMainAreaHeight(1.0f / ratio);
    }
}

void CameraFit::SetVerticalSize(float value) {
    if (value == 0.0f) return;
    _verticalSize = value;
    if (_adjustMode == Mode::Dynamic) _horizontalSize = value * mainAreaAspectRatio();
    ChangeViewForCamera();
}

void CameraFit::SetHorizontalSize(float value) {
    if (value == 0.0f) return;
    _horizontalSize = value;
    if (_adjustMode == Mode::Dynamic) _verticalSize = value / mainAreaAspectRatio();
    ChangeViewForCamera();
}

void CameraFit::ResetPublicFields() {
    const engine::Camera2D* camera = _aspectCamera.Get();
    if (!camera) return;
    const float ratio = screenAspect();
    // The fields are written directly, so the camera is fitted just once, by the size setter at
    // the end. With size 5 and ratio 2 in FixedWidth mode the horizontal size becomes 10, and 10 /
    // 2 leaves the camera at 5.
    _mainAreaWidth = ratio > 1.0f ? ratio : 1.0f;
    _mainAreaHeight = ratio > 1.0f ? 1.0f : 1.0f / ratio;
    const float size = camera->OrthographicSize();
    if (_adjustMode == Mode::FixedWidth)
        SetHorizontalSize(size * mainAreaAspectRatio());
    else
        SetVerticalSize(size);
}

void CameraFit::RememberCameraPixels(const engine::Camera2D& camera) {
    _cameraPrevPixelWidth = camera.PixelWidth();
    _cameraPrevPixelHeight = camera.PixelHeight();
}
