#pragma once
// The game's side of the factory camera: the screen-dependent constants (tap threshold, nudge speed, largest size),
// the nudges of a dragged machine at the screen edge that never show anything beyond the floor's corner box, and
// the binding of the touch camera to the Singleton.camIsMoveble gate. The panning and zooming themselves are the
// engine's TouchCamera. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/object/Handle.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/TouchCamera.h"

class CamController {
public:
    enum class NoYesNone : std::int32_t { None = 0, No = 1, Yes = 2 };

    static constexpr float SLIDE_SPEED = 0.06f;
    static constexpr float MIN_SLIDE_SPEED = 0.04f;
    static constexpr float MAX_SLIDE_SPEED = 0.08f;
    static constexpr float SLIDE_SPEED_DPI_FACTOR = 0.00023f;
    static constexpr float CAM_MOV_SENSITIVE_FACTORE = 10.0f;
    static constexpr float CAM_MOV_SENSITIVE_FACTORE_HIGH_DPI = 9.0f;
    static constexpr float HIGH_DPI_FOR_CAM = 470.0f;
    static constexpr float MAX_CAM_SIZE = 3.0f;
    static constexpr float LONG_SCREEN_FACTOR = 1.9f;
    // A desktop monitor of low density would otherwise take the tremble of a mouse click for a drag.
    static constexpr float MIN_TAP_THRESHOLD = 8.0f;

    // Made and initialised (Calc) on first use.
    static CamController& Instance();

    // Pixels a touch may move and still be a tap: dpi / 10, or dpi / 9 above 470 dpi.
    static float CamMoveSensitive();
    static float CamMoveSensitive(float dpi);
    // CamMoveSensitive, never below MIN_TAP_THRESHOLD: what taps on scene objects are judged by.
    static float TapThreshold(float dpi);
    // 1920 / screen width; 1 for a width of 0.
    static float CalcScreenFactor();
    static float SlideSpeedOf(float dpi);
    // The largest size for a base camera size on a screen of this factor.
    static float MaxCamSizeOf(float baseSize, float screenFactor);

    // The camera's size against maxCamSize.
    float CalcZoomFactor() const;
    // Moves the camera against `delta`, scaled by the frame time, the nudge speed, the screen and the zoom; a nudge
    // that would show anything beyond the corner box is dropped whole.
    void MoveCamDelta(engine::Vector2 delta);
    // Keeps the new position only when the view stays inside the corner box.
    bool SetCamPos(engine::Vector3 newPos);
    // The scene points under the four screen corners lie inside the corner box.
    bool CheckCamInBorder() const;

    // The cached main camera, looked up again once it is gone; nullptr when the scene has none.
    static engine::Camera2D* MainCam();
    // Screen width / height above LONG_SCREEN_FACTOR, asked once.
    static bool IsLongScreen();
    static bool ScreenHasSafeAreaWidth();

    // The touch camera pans and zooms only while Singleton.camIsMoveble, and never shows beyond the corner box.
    static void BindTouchCamera(engine::TouchCamera& touchCamera);

    // No instance, no cached camera, the long-screen answer unasked; ResetFactoryState calls it.
    static void ResetStatics();

    float slideSpeed = SLIDE_SPEED;
    float camMoveSensitive = 0.0f;
    float maxCamSize = 2.0f;

private:
    void Calc();

    static inline std::unique_ptr<CamController> instance_;
    static inline engine::Handle<engine::Camera2D> mainCam_;
    static inline NoYesNone isLongScreen_ = NoYesNone::None;
};
