/*
 * Drives the game frame by frame: platform events are sorted into lifecycle and input, the UI and
 * then the scene receive the input, the world steps, and the result is drawn and presented. Game
 * code runs inside guarded stages, so a failure in one is logged and the later stages still run.
 * Quit requests from the platform and from the game end in the same flag, which the loops test
 * before each frame.
 */
#include "engine/app/Application.h"

#include <string>

#include "engine/app/AppLifecycle.h"
#include "engine/app/Input.h"
#include "engine/app/SceneInputRouter.h"
#include "engine/app/UiInput.h"
#include "engine/log/RunGuarded.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Drawable.h"
#include "engine/routine/World.h"
#include "engine/scene/SceneInput.h"
#include "engine/scene/ScenePointer.h"
#include "engine/scene/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

template <class Work>
void Guarded(const char* what, Work work) {
    RunGuarded(work, [what] { return std::string("Frame: ") + what; });
}

// Platforms repeat themselves (a restore after un-maximising reads as a resume): only changes are news.
void RaiseOnChange(bool& state, bool value, Event<bool>& event, const char* what) {
    // The app starts as not paused, so a first Resume raises nothing, while a first FocusGained
    // does.
    if (state == value) return;
    state = value;
    Guarded(what, [&event, value] { event.Raise(value); });
}

}  // namespace

Application::Application(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

void Application::Run(std::optional<int> maxFrames) {
    while (!quitRequested_ && (!maxFrames || framesRun_ < *maxFrames)) RunFrame();
    Finish();
}

int Application::Step(int frames) {
    // Counted from framesRun_ and not from the loop, because a frame cut short by a quit does not
    // count: if the third of five polls brings a quit, the answer is 2.
    const std::int64_t before = framesRun_;
    for (int i = 0; i < frames && !quitRequested_; ++i) RunFrame();
    return static_cast<int>(framesRun_ - before);
}

void Application::Finish() {
    if (finished_) return;
    // Set before the event is raised, so a quit handler that calls Finish again returns at once.
    finished_ = true;
    Guarded("quit", [] { AppLifecycle::Quit().Raise(); });
    Preferences::FlushIfDirty();
}

void Application::RunFrame() {
    Input::BeginFrame();
    SceneInput::BeginFrame();
    // PollEvents appends, so events left from the previous frame would be dispatched twice.
    events_.clear();
    backend_->PollEvents(events_);
    for (const PlatformEvent& event : events_) Dispatch(event);
    // Pause and focus handlers run during Dispatch and may ask to quit. A quit seen here ends the
    // frame before time advances or anything is drawn.
    if (AppLifecycle::TakeQuitRequest()) RequestQuit();
    if (quitRequested_) return;

    Time::BeginFrame(backend_->NextFrameDelta());
    Renderer& renderer = backend_->BeginFrame();
    Screen::SetSize(renderer.ScreenSize());
    // The UI takes the frame's input before the world updates, on the layout the player saw; the scene gets what
    // the UI left.
    Guarded("the input", [this, &renderer] {
        UiSystem::BeginFrame(renderer.ScreenSize());
        ScenePointer::SetDragThreshold(EventSystem::Current().DragThreshold());
        for (const InputEvent& event : Input::Events()) {
            // Asked before the UI handles the event, so whatever the UI changes in response cannot
            // alter the answer the scene's router gets.
            const bool overUi = SceneInputRouter::StartsOverUi(event);
            SendToUi(event);
            sceneInput_.Route(event, overUi);
        }
    });
    Guarded("the world", [] { StepWorld(); });
    // The game's own quit ends the loop after this frame, as closing the window would before the next.
    if (AppLifecycle::TakeQuitRequest()) RequestQuit();
    Preferences::FlushIfDirty();
    renderer.Clear(clearColor_);
    Guarded("drawing", [&renderer] { Drawable::DrawAll(renderer); });
    Guarded("the UI", [&renderer] { UiSystem::Draw(renderer); });
    backend_->Present();
    ++framesRun_;
}

void Application::Dispatch(const PlatformEvent& event) {
    if (const auto* lifecycle = std::get_if<LifecycleEvent>(&event))
        OnLifecycle(*lifecycle);
    else
        Input::Push(std::get<InputEvent>(event));
}

void Application::OnLifecycle(LifecycleEvent event) {
    switch (event) {
        case LifecycleEvent::Quit: RequestQuit(); break;
        case LifecycleEvent::Pause:
            // Presses are cancelled even when the pause is a repeat, and before subscribers hear
            // of it, since the release may never reach the app.
            sceneInput_.CancelPresses();
            RaiseOnChange(paused_, true, AppLifecycle::Pause(), "pause");
            break;
        case LifecycleEvent::Resume: RaiseOnChange(paused_, false, AppLifecycle::Pause(), "resume"); break;
        case LifecycleEvent::FocusGained: RaiseOnChange(focused_, true, AppLifecycle::Focus(), "focus"); break;
        case LifecycleEvent::FocusLost:
            sceneInput_.CancelPresses();
            RaiseOnChange(focused_, false, AppLifecycle::Focus(), "focus loss");
            break;
    }
}

}  // namespace engine
