#pragma once
// The frame loop. Each frame: the backend's events (lifecycle raised through AppLifecycle, input into Input), the
// frame's time (Time::BeginFrame), the UI's layout and its share of the input (UiSystem, EventSystem), the rest of
// the pointer input to the scene (SceneInput), the world's step (StepWorld), the preference flush, then drawing every
// running Drawable over the clear colour, the UI on top, and presenting. A failure inside a frame is logged and the
// next frame runs.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/Backend.h"
#include "engine/app/SceneInputRouter.h"
#include "engine/math/Color.h"

namespace engine {

class Application {
public:
    explicit Application(std::unique_ptr<Backend> backend);

    // Frames until a quit is asked for (by the backend or the game, AppLifecycle::RequestQuit) or `maxFrames` have
    // run, then Finish.
    void Run(std::optional<int> maxFrames = std::nullopt);
    // Up to `frames` frames, fewer when a quit is asked for; returns how many ran. Finish is left to the caller.
    int Step(int frames);
    // Raises AppLifecycle::Quit and flushes the preferences; only the first call does anything.
    void Finish();

    // The loop stops before the next frame.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    bool IsPaused() const { return paused_; }
    bool HasFocus() const { return focused_; }
    std::int64_t FramesRun() const { return framesRun_; }

    // What each frame is drawn over.
    void SetClearColor(Color color) { clearColor_ = color; }

private:
    void RunFrame();
    void Dispatch(const PlatformEvent& event);
    void OnLifecycle(LifecycleEvent event);

    std::unique_ptr<Backend> backend_;
    std::vector<PlatformEvent> events_;
    SceneInputRouter sceneInput_;
    Color clearColor_ = Color::Black();
    bool quitRequested_ = false;
    bool finished_ = false;
    bool paused_ = false;
    bool focused_ = false;  // the first FocusGained is news too
    std::int64_t framesRun_ = 0;
};

}  // namespace engine
