#pragma once
// Frames in a desktop window: 1280 x 720 by default, resizable, drawn by an accelerated renderer synchronised
// with the display, or by SDL's software renderer where no accelerated one can be made (SDL_VIDEODRIVER=offscreen,
// machines without a GPU). The window brings the sound card with it (MixerAudio), when there is one. SDL stays out
// of this header, so the executable can open a window without seeing SDL.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Backend.h"
#include "engine/render/SpriteSource.h"
#include "engine/scene/ScreenSleep.h"

namespace engine {

struct WindowSettings {
    std::string title = "Joinery";
    PixelSize size{1280, 720};
    // A window drawn in memory only (SDL's offscreen or dummy driver) will do for frames that are read back, such
    // as screenshots; a window to play in needs a display.
    bool offscreenAllowed = false;
};

// Why no window was opened.
enum class WindowFailure {
    NoDisplay,  // nothing to show a window on: not logged, the caller says what to do instead
    Error,      // logged
};

class SdlBackend final : public Backend {
public:
    struct Opened {
        std::unique_ptr<SdlBackend> backend;
        WindowFailure failure = WindowFailure::Error;  // when there is no backend
    };

    // No backend when no window or renderer can be made. `sprites` is not owned and may be null.
    static Opened Open(const WindowSettings& settings, SpriteSource* sprites = nullptr);
    ~SdlBackend() override;

    void PollEvents(std::vector<PlatformEvent>& events) override;
    // Measured between frames; a stall (a breakpoint, a dragged window) counts as a quarter second at most.
    float NextFrameDelta() override;
    Renderer& BeginFrame() override;
    void Present() override;

    // The next Present keeps a copy of its frame, read back before the frame is shown (afterwards the back
    // buffer's contents are undefined).
    void CaptureNextFrame() { captureRequested_ = true; }
    // The copy kept by the last capture, once.
    std::optional<Image> TakeCapture();

    bool IsSoftware() const;

private:
    struct Window;
    explicit SdlBackend(std::unique_ptr<Window> window);
    void PaceFrame();
    // Switches the system's screen saver when the screen's sleep timeout changed since the last frame.
    void ApplySleepTimeout();

    std::unique_ptr<Window> window_;
    std::uint64_t lastCounter_ = 0;  // at the previous NextFrameDelta
    std::uint64_t lastPresent_ = 0;  // at the end of the previous paced Present
    bool captureRequested_ = false;
    std::optional<Image> capture_;
    std::optional<SleepTimeout> appliedSleepTimeout_;  // none before the first frame
};

}  // namespace engine
