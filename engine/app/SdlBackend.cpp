#include "engine/app/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/SdlEventTranslator.h"
#include "engine/app/SdlUiBridge.h"
#include "engine/app/SdlVideoSession.h"
#include "engine/app/VideoDriverChoice.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudio.h"
#include "engine/log/Log.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/FrameComposer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/text/CachedFontMetrics.h"
#include "engine/text/RendererFontMetrics.h"
#include "engine/text/TextMetrics.h"

namespace engine {
namespace {

constexpr float FirstFrameDelta = 1.0f / 60.0f;
constexpr float LongestFrameDelta = 0.25f;
// While minimised nothing is shown, so wait for events instead of spinning.
constexpr int HiddenWaitMs = 100;
// Without vsync (the software renderer) frames are paced to this rate rather than drawn as fast as the CPU allows.
constexpr double PacedFrameSeconds = 1.0 / 60.0;

double SecondsSince(std::uint64_t counter) {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool HasDisplay() { return !DrawsOffScreen(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : ""); }

// The drivers SDL was built with, in the order it tries them.
std::vector<std::string> CompiledVideoDrivers() {
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) drivers.emplace_back(SDL_GetVideoDriver(i));
    return drivers;
}

// libwayland finds its compositor through one of these; without them it cannot connect.
bool WaylandReachable() {
    return SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("WAYLAND_SOCKET") || SDL_getenv("XDG_RUNTIME_DIR");
}

SdlRendererPtr MakeRenderer(SDL_Window* window, bool& software) {
    // Without a display an accelerated renderer would only be GL emulated on the CPU: go straight to software.
    SdlRendererPtr renderer;
    if (HasDisplay()) {
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (!renderer) Log::Info(std::string("SDL: no accelerated renderer (") + SDL_GetError() + ")");
    }
    software = !renderer;
    if (software) {
        // Draw straight into the window's surface rather than through a GL texture behind it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    return renderer;
}

}  // namespace

// Declared in the order of making: destroyed renderer first, video last.
struct SdlBackend::Window {
    Window(std::unique_ptr<SdlVideoSession> video, WindowPtr window, SdlRendererPtr sdl, bool software,
           SpriteSource* sprites)
        : video(std::move(video)),
          window(std::move(window)),
          sdl(std::move(sdl)),
          renderer(this->sdl.get(), sprites),
          software(software) {}

    std::unique_ptr<SdlVideoSession> video;
    WindowPtr window;
    SdlRendererPtr sdl;
    SdlRenderer renderer;
    FrameComposer frames{renderer};
    // Texts measure with the faces they are drawn in, so they wrap on screen as their layout expects.
    RendererFontMetrics measuredText{renderer};
    CachedFontMetrics textMetrics{measuredText};
    TextMetrics::Binding textMetricsBinding = TextMetrics::Use(textMetrics);
    SdlUiBridge ui;
    // Sound for as long as the window is open; without a sound card the game stays silent.
    std::unique_ptr<MixerAudio> audio = MixerAudio::Open();
    std::optional<Audio::Binding> audioBinding =
        audio ? std::optional<Audio::Binding>(Audio::Use(*audio)) : std::nullopt;
    bool software;
    bool offScreen = DrawsOffScreen(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "");
};

SdlBackend::Opened SdlBackend::Open(const WindowSettings& settings, SpriteSource* sprites) {
    const std::string drivers =
        settings.offscreenAllowed ? "" : OnScreenVideoDrivers(CompiledVideoDrivers(), WaylandReachable());
    auto video = std::make_unique<SdlVideoSession>(drivers);
    // Without a display SDL either starts no driver or one that draws in memory (the user's SDL_VIDEODRIVER may
    // name one): either way a window to play in would go unseen.
    if (!settings.offscreenAllowed && (!video->IsStarted() || !HasDisplay()))
        return {nullptr, WindowFailure::NoDisplay};
    if (!video->IsStarted()) {
        Log::Error("SDL: cannot start video: " + video->Error());
        return {};
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // smooth scaled sprites
    WindowPtr window(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      settings.size.width, settings.size.height, SDL_WINDOW_RESIZABLE));
    if (!window) {
        Log::Error(std::string("SDL: cannot open a window: ") + SDL_GetError());
        return {};
    }
    bool software = false;
    SdlRendererPtr sdl = MakeRenderer(window.get(), software);
    if (!sdl) {
        Log::Error(std::string("SDL: cannot make a renderer: ") + SDL_GetError());
        return {};
    }
    return {std::unique_ptr<SdlBackend>(new SdlBackend(
        std::make_unique<Window>(std::move(video), std::move(window), std::move(sdl), software, sprites)))};
}

SdlBackend::SdlBackend(std::unique_ptr<Window> window) : window_(std::move(window)) {}

SdlBackend::~SdlBackend() = default;

bool SdlBackend::IsSoftware() const { return window_->software; }

Renderer& SdlBackend::BeginFrame() { return window_->frames; }

void SdlBackend::PollEvents(std::vector<PlatformEvent>& events) {
    ApplySleepTimeout();
    if (SDL_GetWindowFlags(window_->window.get()) & SDL_WINDOW_MINIMIZED) SDL_WaitEventTimeout(nullptr, HiddenWaitMs);
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (auto translated = TranslateSdlEvent(event)) events.push_back(std::move(*translated));
}

float SdlBackend::NextFrameDelta() {
    // Unpaced frames of a window nobody sees each count as one paced frame, so a number of frames is a fixed span of
    // game time however fast they are drawn.
    if (window_->offScreen) return static_cast<float>(PacedFrameSeconds);
    const float delta = lastCounter_ == 0 ? FirstFrameDelta : static_cast<float>(SecondsSince(lastCounter_));
    lastCounter_ = SDL_GetPerformanceCounter();
    return std::clamp(delta, 0.0f, LongestFrameDelta);
}

void SdlBackend::Present() {
    window_->frames.EndFrame();
    if (captureRequested_) {
        captureRequested_ = false;
        capture_ = window_->renderer.ReadPixels();
    }
    SDL_RenderPresent(window_->sdl.get());
    // A window nobody sees (offscreen or dummy) has nobody to pace for: its frames come as fast as they are drawn.
    if (window_->software && !window_->offScreen) PaceFrame();
}

void SdlBackend::ApplySleepTimeout() {
    const SleepTimeout wanted = ScreenSleep::Timeout();
    if (appliedSleepTimeout_ == wanted) return;
    appliedSleepTimeout_ = wanted;
    // SDL keeps the screen awake from the moment video starts; until the game asks for that, the system decides.
    if (wanted == SleepTimeout::NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlBackend::PaceFrame() {
    if (lastPresent_ != 0) {
        const double left = PacedFrameSeconds - SecondsSince(lastPresent_);
        if (left > 0.0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
    lastPresent_ = SDL_GetPerformanceCounter();
}

std::optional<Image> SdlBackend::TakeCapture() {
    std::optional<Image> taken = std::move(capture_);
    capture_.reset();
    return taken;
}

}  // namespace engine
