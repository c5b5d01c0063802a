// The screen's measures, how the canvases scale with it, and the camera of the factory and the minigames.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/utils/DebugQuor.h"
#include "engine/scene/Screen.h"
#include "factory/CamController.h"
#include "ui/widgets/CameraFit.h"
#include "windows/UIManager.h"

namespace {

// Squarer than this, the touch camera may zoom further out.
constexpr float NearlySquareScreen = 1.05f;
constexpr float NearlySquareZoomMax = 6.0f;
// Used from a ratio of 1.05 up to BIG_SCREEN_RATIO; longer screens keep the limits set in the
// scene.
constexpr float TabletZoomMax = 5.45f;
// Phones of this diagonal and up see the factory closer.
constexpr float LargePhoneInch = 6.0f;
constexpr float LargePhoneCamSize = 4.0f;
// How much squarer than 16:9 a screen must be before its windows follow its width.
constexpr float WindowMatchTolerance = 0.05f;
// At this ratio and below, the match-3 camera gets its full 4:3 size.
constexpr float Screen4x3 = 4.0f / 3.0f;
// Where the trading camera looks.
constexpr engine::Vector2 TradingCamPos{1.013f, -0.095f};
// How long the camera takes to glide onto a scene object.
constexpr float FocusSeconds = 0.5f;

// Callers must first make sure the height is not 0. The casts matter: 1920 by 1080 gives 1.78,
// where integer division would give 1.
float ScreenRatio() {
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

// The camera limits stay valid (0 < min <= max) whatever the new largest size.
void SetZoomMax(engine::TouchCamera& touch, float maxSize) {
    // The minimum is pulled down when it would exceed the new maximum: limits of 3 to 8 cut to 6
    // become 3 to 6, while 7 to 8 become 6 to 6.
    touch.SetZoomLimits(std::min(touch.MinZoom(), maxSize), maxSize);
}

}  // namespace

// Holds screen measures worked out on first use, each with its own flag, and the default camera
// size. They are kept until ResetStatics, so a later change of resolution does not show in them.
UIManager::Statics UIManager::statics_;

// The window canvas handles its own errors, so a failure there does not stop the rest. The other
// three share one try block: an exception in one skips those after it.
void UIManager::Start() {
    InitWindowCanvasMatch();
    try {
        InitMainButtonsCanvasMatch();
        InitCameraZoom();
        InitTradingGameCanvas();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.Start() | {0}", error.what()));
    }
}

void UIManager::InitWindowCanvasMatch() {
    try {
        if (!windowsCanvasScaler) throw std::runtime_error("the windows canvas scaler is missing");
        windowsCanvasScaler->SetMatchWidthOrHeight(WindowCanvasMatch());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.InitWindowCanvasMatch() | {0}", error.what()));
    }
}

void UIManager::InitMainButtonsCanvasMatch() {
    const float match = GetCanvasMatch();
    // GetCanvasMatch answers -1 for squarer screens; a value below the minimum means that both
    // scalers keep what the scene gave them.
    if (!canvasScalerMainButtons || match < CANVAS_MATCH_MIN) return;
    canvasScalerMainButtons->SetMatchWidthOrHeight(match);
    if (canvasScalerTopUIElements) canvasScalerTopUIElements->SetMatchWidthOrHeight(match);
}

void UIManager::InitCameraZoom() {
    if (engine::TouchCamera* touch = touchCamera.Get()) CamController::BindTouchCamera(*touch);
    // The height is checked before ScreenRatio divides by it; without a measure the limits stay as
    // they are.
    if (engine::TouchCamera* touch = touchCamera.Get(); touch && engine::Screen::Height() > 0) {
        if (ScreenRatio() < NearlySquareScreen)
            SetZoomMax(*touch, NearlySquareZoomMax);
        else if (ScreenRatio() < BIG_SCREEN_RATIO)
            SetZoomMax(*touch, TabletZoomMax);
    }
    engine::Camera2D* camera = MainCamera();
    if (!camera) return;
    if (ScreenDiagonalInch() >= LargePhoneInch) camera->SetOrthographicSize(LargePhoneCamSize);
    // Read after the large-phone size has been applied, so that the default includes it.
    statics_.camSizeDefault = camera->OrthographicSize();
}

// Picks one match value for both trading canvases, so that the moving objects stay aligned with
// the main one. With neither a screen height nor a main scaler there is no value, and nothing is
// changed.
void UIManager::InitTradingGameCanvas() {
    engine::CanvasScaler* main = canvasScalerTradingGameMain.Get();
    std::optional<float> match;
    if (engine::Screen::Height() > 0) {
        const float r = ScreenRatio();
        if (r >= TRADING_CAMERA_FIT_SCREEN_FACTOR)
            match = TRADING_CANVAS_SCALER_LONG_SCREEN;
        else if (r >= TRADING_CANVAS_SCALER_SQUARE_SCREEN_BORDER)
            match = TRADING_CANVAS_SCALER_SQUARE_SCREEN;
        else
            match = std::max(0.0f, TRADING_CANVAS_SCALER_SQUARE_SCREEN -
                                       (TRADING_CANVAS_SCALER_SQUARE_SCREEN_BORDER - r) /
                                           TRADING_CANVAS_SCALER_SQUARE_SCREEN_FACTOR);
    } else if (main) {
        // No measure: the moving objects follow the main canvas's scene value.
        match = main->MatchWidthOrHeight();
    }
    if (!match) return;
    if (main) main->SetMatchWidthOrHeight(*match);
    if (engine::CanvasScaler* moving = canvasScalerTradingGameMoveObjects.Get()) moving->SetMatchWidthOrHeight(*match);
}

float UIManager::ScreenDpi() { return engine::Screen::Dpi(); }

float UIManager::ScreenWidthInch() { return static_cast<float>(engine::Screen::Width()) / ScreenDpi(); }

float UIManager::ScreenHeightInch() { return static_cast<float>(engine::Screen::Height()) / ScreenDpi(); }

// Pixels over dpi give the sides, and Pythagoras the diagonal: 2400 by 1080 at 400 dpi is 6.0 by
// 2.7 inches, about 6.6 across, which counts as a large phone.
float UIManager::ScreenDiagonalInch() {
    if (!statics_.screenDiagonalInchInited) {
        statics_.screenDiagonalInch = std::hypot(ScreenWidthInch(), ScreenHeightInch());
        statics_.screenDiagonalInchInited = true;
    }
    return statics_.screenDiagonalInch;
}

// Goes by shape alone, not by inches: a screen is big when it is squarer than the limit.
bool UIManager::IsBigScreen() { return CalcHeightWidthFactor() < BIG_SCREEN_RATIO; }

float UIManager::ScreenFactor() {
    // A height of 0 (no window yet) is no measure: the default stands in without being kept.
    if (engine::Screen::Height() == 0) return ScreenFactorDefault();
    if (!statics_.screenFactorInited) {
        statics_.screenFactor = ScreenRatio();
        statics_.screenFactorInited = true;
    }
    return statics_.screenFactor;
}

float UIManager::WindowCanvasMatch() {
    if (!statics_.windowCanvasMatchInited) {
        // A 4:3 screen is about 0.44 below 16:9, so it gets 0 and follows the width. Screens
        // longer than 16:9 give a negative difference and get 1, following the height.
        const float match = ScreenFactorDefault() - ScreenFactor() > WindowMatchTolerance ? 0.0f : 1.0f;
        statics_.windowCanvasMatch = std::clamp(match, CANVAS_MATCH_MIN, CANVAS_MATCH_MAX);
        statics_.windowCanvasMatchInited = true;
    }
    return statics_.windowCanvasMatch;
}

// The -1 is a signal to leave the scalers alone, not a match to apply.
float UIManager::GetCanvasMatch() { return CalcHeightWidthFactor() > MIN_SCREEN_FACTOR_MATCH ? 1.0f : -1.0f; }

// Measured afresh on every call, unlike ScreenFactor. A side of 0 counts as a square screen, which
// also avoids dividing by zero.
float UIManager::CalcHeightWidthFactor() {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    if (width == 0 || height == 0) return 1.0f;
    return static_cast<float>(width) / static_cast<float>(height);
}

// Until InitCameraZoom has stored a size above 0, the live camera's size is given, and the
// engine's default if there is no camera.
float UIManager::CamSizeDefault() {
    if (statics_.camSizeDefault > 0.0f) return statics_.camSizeDefault;
    const engine::Camera2D* camera = MainCamera();
    return camera ? camera->OrthographicSize() : engine::Camera2D::DefaultOrthographicSize;
}

engine::Vector2 UIManager::GetScreenPosition(engine::Vector3 worldPoint) const {
    // The scene keeps the hub apart from the camera, so the main one stands in for its own.
    const auto* camera = GetComponent<engine::Camera2D>();
    if (!camera) camera = MainCamera();
    // Without a camera the answer is the zero vector, which a caller cannot tell from a real point
    // at the origin.
    return camera ? camera->WorldToScreenPoint(worldPoint) : engine::Vector2{};
}

engine::Camera2D* UIManager::FocusCameraOnItemController() { return MainCamera(); }

// The action is handed on to the glide. When there is no camera the error is logged and the action
// is not run, so callers must not depend on it for vital steps.
void UIManager::FocusCameraOnItem(engine::Vector3 point, std::function<void()> focusAction, float targetZoom,
                                  bool forceEnabled) {
    try {
        engine::Camera2D* camera = FocusCameraOnItemController();
        if (!camera) throw std::runtime_error("no camera to focus");
        if (forceEnabled) camera->SetEnabled(true);
        camera->GlideTo(point.XY(), FocusSeconds, std::move(focusAction), targetZoom);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.FocusCameraOnItem {0}", error.what()));
    }
}

// Overwrites any earlier saved view, so callers check gameMainCamInited first. Without a touch
// camera the zoom limits saved before stay as they were.
void UIManager::SaveMainGameCamValue(const engine::Camera2D& camera) {
    gameMainCamPos = camera.GetGameObject().GetTransform().Position();
    gameMainCamSize = camera.OrthographicSize();
    if (const engine::TouchCamera* touch = touchCamera.Get()) {
        camZoomMin = touch->MinZoom();
        camZoomMax = touch->MaxZoom();
    }
    gameMainCamInited = true;
}

// Counterpart of SaveMainGameCamValue, to be called on leaving a minigame.
void UIManager::SetDefaultValuesMainGameCam() {
    try {
        engine::Camera2D* camera = MainCamera();
        if (camera && gameMainCamInited) {
            camera->GetGameObject().GetTransform().SetPosition(gameMainCamPos);
            // A minimum of 0 means no limits were ever saved, and zero limits must not be applied.
            if (engine::TouchCamera* touch = touchCamera.Get(); touch && camZoomMin > 0.0f)
                touch->SetZoomLimits(camZoomMin, camZoomMax);
            camera->SetOrthographicSize(gameMainCamSize);
            // The saved view is used up: a second call leaves the camera where it is, and the next
            // minigame saves afresh.
            gameMainCamInited = false;
        }
        // The trading game's fit is switched off in every case.
        if (CameraFit* fit = camera ? camera->GetComponent<CameraFit>() : nullptr) fit->SetEnabled(false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.SetDefaultValuesMainGameCam() | {0}", error.what()));
    }
}

void UIManager::SetDefaultValuesMatch3GameCam() {
    try {
        engine::Camera2D* camera = MainCamera();
        if (!camera) return;
        // A second level in a row must not take the match-3 view for the factory's.
        if (!gameMainCamInited) SaveMainGameCamValue(*camera);
        float size = match3GameCamSize;
        const float r = CalcHeightWidthFactor();
        // Between 4:3 and the default ratio the size is blended. With a default of 16:9, a ratio
        // of 1.5 gives a share of 1 - 0.167 / 0.444 = 0.625, so the size goes 62.5% of the way to
        // the 4:3 one. It is never made smaller.
        if (r < ScreenFactorDefault() && size < match3GameCamSize4x3) {
            const float share = r <= Screen4x3 ? 1.0f : 1.0f - (r - Screen4x3) / (ScreenFactorDefault() - Screen4x3);
            size += share * (match3GameCamSize4x3 - size);
        }
        // This overwrites the touch camera's limits, so it has to come after the factory's have
        // been saved.
        if (engine::TouchCamera* touch = touchCamera.Get()) SetZoomMax(*touch, size);
        camera->SetOrthographicSize(size);
        camera->SetPosition(match3GameCamPos.XY());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.SetDefaultValuesMatch3GameCam() | {0}", error.what()));
    }
}

void UIManager::SetDefaultValuesTradingGameCam() {
    try {
        engine::Camera2D* camera = MainCamera();
        if (!camera) return;
        // If a view is already saved it is kept, so going straight from another minigame still
        // leads back to the factory.
        if (!gameMainCamInited) SaveMainGameCamValue(*camera);
        if (CameraFit* fit = camera->GetComponent<CameraFit>()) fit->SetEnabled(true);
        InitCameraFit();
        camera->SetPosition(TradingCamPos);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.SetDefaultValuesTradingGameCam() | {0}", error.what()));
    }
}

// Long screens hold the height fixed, squarer ones the width. The chosen setting is returned even
// if there is no camera or no fit component to apply it to.
UIManager::CameraFitSetting UIManager::InitCameraFit() {
    const CameraFitSetting fit = ScreenFactor() >= TRADING_CAMERA_FIT_SCREEN_FACTOR
                                     ? CameraFitSetting{CameraFitMode::FixedHeight, fixedHeightValue}
                                     : CameraFitSetting{CameraFitMode::FixedWidth, fixedWidthValue};
    engine::Camera2D* camera = MainCamera();
    if (CameraFit* cameraFit = camera ? camera->GetComponent<CameraFit>() : nullptr) {
        if (fit.mode == CameraFitMode::FixedHeight) {
            cameraFit->SetAdjustMode(CameraFit::Mode::FixedHeight);
            cameraFit->SetVerticalSize(fit.size);
        } else {
            cameraFit->SetAdjustMode(CameraFit::Mode::FixedWidth);
            cameraFit->SetHorizontalSize(fit.size);
        }
    }
    return fit;
}

void UIManager::LockCamZoom(float size) {
    try {
        if (engine::TouchCamera* touch = touchCamera.Get()) touch->LockZoom(size);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.LockCamZoom() | {0}", error.what()));
    }
}

// Prefers the camera on the touch camera's own object and falls back to the engine's main one, so
// it also works before the hub exists. The result can be null, and callers check for that.
engine::Camera2D* UIManager::MainCamera() {
    const UIManager* hub = Instance();
    if (hub && hub->touchCamera) {
        if (auto* camera = hub->touchCamera->GetComponent<engine::Camera2D>()) return camera;
    }
    return engine::Camera2D::Main();
}

// Clears the flags together with the values, so each measure is worked out again when next asked
// for.
void UIManager::ResetStatics() { statics_ = {}; }
