/*
 * Derives camera limits from the screen and moves the main camera only where its view stays inside
 * the UIManager corner points. Instance runs Calc once, which fills the sensitivity, speed and
 * largest size that later nudges use. MoveCamDelta turns a drag into a target position and hands
 * it to SetCamPos, which tries it and takes it back when CheckCamInBorder refuses. The camera
 * handle and the long-screen answer are shared statics that live until ResetStatics.
 */
#include "factory/CamController.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "engine/math/Rect.h"
#include "engine/object/Transform.h"
#include "engine/scene/Screen.h"
#include "engine/time/Time.h"
#include "windows/UIManager.h"

namespace {

constexpr float ReferenceScreenWidth = 1920.0f;
// How much of the missing width a wider screen adds to the base size.
constexpr float WideScreenGrowth = 1.2f;
constexpr float MaxSizeFactor = 1.2f;
constexpr float NudgeFactor = 10.0f;

}  // namespace

CamController& CamController::Instance() {
    if (!instance_) {
        instance_ = std::make_unique<CamController>();
        // Calc runs only here, so a later change of resolution or density is not picked up until
        // ResetStatics drops the instance.
        instance_->Calc();
    }
    return *instance_;
}

void CamController::Calc() {
    try {
        camMoveSensitive = TapThreshold(engine::Screen::Dpi());
        slideSpeed = SlideSpeedOf(engine::Screen::Dpi());
        if (const engine::Camera2D* camera = MainCam())
            maxCamSize = MaxCamSizeOf(camera->OrthographicSize(), CalcScreenFactor());
        else
            DebugQuor::LogWarning("CamController.Calc() | no main camera, the largest size stays at its start value");
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("CamController.Calc() | {0}", error.what()));
    }
}

float CamController::CamMoveSensitive() { return CamMoveSensitive(engine::Screen::Dpi()); }

float CamController::CamMoveSensitive(float dpi) {
    // Exactly 470 dpi still divides by 10 and gives 47 pixels, while 480 divides by 9 and gives
    // about 53.
    return dpi > HIGH_DPI_FOR_CAM ? dpi / CAM_MOV_SENSITIVE_FACTORE_HIGH_DPI : dpi / CAM_MOV_SENSITIVE_FACTORE;
}

// At 72 dpi the plain value would be 7.2, so the floor of 8 applies.
float CamController::TapThreshold(float dpi) { return std::max(MIN_TAP_THRESHOLD, CamMoveSensitive(dpi)); }

float CamController::CalcScreenFactor() {
    const int width = engine::Screen::Width();
    // A screen 3840 wide gives 0.5 and one 960 wide gives 2, so values below 1 mean wider than the
    // reference.
    return width == 0 ? 1.0f : ReferenceScreenWidth / static_cast<float>(width);
}

float CamController::SlideSpeedOf(float dpi) {
    // The clamp takes over below about 174 dpi and above about 348 dpi; 300 dpi gives 0.069.
    return std::clamp(dpi * SLIDE_SPEED_DPI_FACTOR, MIN_SLIDE_SPEED, MAX_SLIDE_SPEED);
}

float CamController::MaxCamSizeOf(float baseSize, float screenFactor) {
    float size = baseSize;
    // The cap applies before the final factor, so the result can exceed MAX_CAM_SIZE. Base 2 at
    // screen factor 0.5 grows to 3.2, is cut to 3 and returns 3.6; at factor 1 or more, base 2 is
    // not widened and returns 2.4.
    if (screenFactor < 1.0f) size = std::min(size + size * (1.0f - screenFactor) * WideScreenGrowth, MAX_CAM_SIZE);
    return MaxSizeFactor * size;
}

float CamController::CalcZoomFactor() const {
    const engine::Camera2D* camera = MainCam();
    // Without a camera or a positive largest size the factor is a neutral 1, which also avoids a
    // division by zero.
    return camera && maxCamSize > 0.0f ? camera->OrthographicSize() / maxCamSize : 1.0f;
}

void CamController::MoveCamDelta(engine::Vector2 delta) {
    try {
        engine::Camera2D* camera = MainCam();
        if (!camera) return;
        // The frame time keeps the speed independent of the frame rate, and the zoom factor
        // shortens steps in a close view. With 0.02 s, speed 0.06, screen factor 1 and zoom 0.5
        // the scale is 0.006, so a delta of 10 moves the camera by 0.06.
        const float scale =
            NudgeFactor * engine::Time::DeltaTime() * slideSpeed * CalcScreenFactor() * CalcZoomFactor();
        const engine::Vector3 pos = camera->GetGameObject().GetTransform().Position();
        SetCamPos({pos.x - delta.x * scale, pos.y - delta.y * scale, pos.z});
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("CamController.MoveCamDelta() | {0}", error.what()));
    }
}

bool CamController::SetCamPos(engine::Vector3 newPos) {
    engine::Camera2D* camera = MainCam();
    if (!camera) return false;
    engine::Transform& transform = camera->GetGameObject().GetTransform();
    const engine::Vector3 before = transform.Position();
    // The border check reads the camera where it stands, so the move has to be made first and
    // undone on refusal.
    transform.SetPosition(newPos);
    if (CheckCamInBorder()) return true;
    transform.SetPosition(before);
    return false;
}

bool CamController::CheckCamInBorder() const {
    const engine::Camera2D* camera = MainCam();
    if (!camera) return false;
    const float w = camera->PixelWidth();
    const float h = camera->PixelHeight();
    // Screen points run from the top-left corner, y down.
    const engine::Vector3 botLeft = camera->ScreenToWorldPoint({0.0f, h});
    const engine::Vector3 topLeft = camera->ScreenToWorldPoint({0.0f, 0.0f});
    const engine::Vector3 topRight = camera->ScreenToWorldPoint({w, 0.0f});
    const engine::Vector3 botRight = camera->ScreenToWorldPoint({w, h});
    // Each view corner is compared with its own border point, and touching the border counts as
    // inside.
    return botLeft.x >= UIManager::leftBotBorder.x && botLeft.y >= UIManager::leftBotBorder.y &&
           topLeft.x >= UIManager::leftTopBorder.x && topLeft.y <= UIManager::leftTopBorder.y &&
           topRight.x <= UIManager::rightTopBorder.x && topRight.y <= UIManager::rightTopBorder.y &&
           botRight.x <= UIManager::rightBotBorder.x && botRight.y >= UIManager::rightBotBorder.y;
}

engine::Camera2D* CamController::MainCam() {
    if (!mainCam_) {
        if (engine::Camera2D* camera = engine::Camera2D::Main()) mainCam_ = *camera;
    }
    return mainCam_.Get();
}

bool CamController::IsLongScreen() {
    // None marks the question as not yet asked; later calls return the stored answer even if the
    // window changes shape.
    if (isLongScreen_ == NoYesNone::None)
        isLongScreen_ = UIManager::CalcHeightWidthFactor() > LONG_SCREEN_FACTOR ? NoYesNone::Yes : NoYesNone::No;
    return isLongScreen_ == NoYesNone::Yes;
}

bool CamController::ScreenHasSafeAreaWidth() {
    const engine::Rect safe = engine::Screen::SafeArea();
    // A width of zero is treated as no safe area rather than as a narrow one.
    if (safe.width <= 0.0f) return false;
    return safe.width != static_cast<float>(engine::Screen::Width());
}

void CamController::BindTouchCamera(engine::TouchCamera& touchCamera) {
    try {
        // The flag is read whenever the gate is called, so toggling it needs no new binding. The
        // bounds below are computed once, so the borders must be set before this call.
        touchCamera.SetMoveGate([] { return Singleton::Instance().camIsMoveble; });
        // Takes the inner edge of each pair, giving the rectangle that fits within all four corner
        // points: left corners at -5 and -4 yield -4.
        const float left = std::max(UIManager::leftBotBorder.x, UIManager::leftTopBorder.x);
        const float right = std::min(UIManager::rightBotBorder.x, UIManager::rightTopBorder.x);
        const float bottom = std::max(UIManager::leftBotBorder.y, UIManager::rightBotBorder.y);
        const float top = std::min(UIManager::leftTopBorder.y, UIManager::rightTopBorder.y);
        touchCamera.SetPanBounds(engine::Rect{left, bottom, right - left, top - bottom});
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("CamController.BindTouchCamera() | {0}", error.what()));
    }
}

void CamController::ResetStatics() {
    instance_.reset();
    mainCam_ = {};
    isLongScreen_ = NoYesNone::None;
}
