/*
 * Holds the lifecycle events and the quit request in static state shared by the whole process. A
 * request goes to the bound handler if there is one, and otherwise waits as a flag until the frame
 * loop takes it.
 */
#include "engine/app/AppLifecycle.h"

#include <utility>

namespace engine {

Event<bool>& AppLifecycle::Pause() {
    static Event<bool> event;
    return event;
}

Event<bool>& AppLifecycle::Focus() {
    static Event<bool> event;
    return event;
}

Event<>& AppLifecycle::Quit() {
    static Event<> event;
    return event;
}

void AppLifecycle::RequestQuit() {
    ++quitRequests_;
    if (quitHandler_)
        quitHandler_();
    else
        quitPending_ = true;
}

bool AppLifecycle::TakeQuitRequest() { return std::exchange(quitPending_, false); }

AppLifecycle::QuitHandlerBinding AppLifecycle::UseQuitHandler(std::function<void()> handler) {
    // The binding receives the previous handler before the new one replaces it, so ending the
    // binding can put it back.
    QuitHandlerBinding binding(std::move(quitHandler_));
    quitHandler_ = std::move(handler);
    return binding;
}

void AppLifecycle::Reset() {
    Pause().Clear();
    Focus().Clear();
    Quit().Clear();
    quitHandler_ = nullptr;
    quitPending_ = false;
    quitRequests_ = 0;
}

}  // namespace engine
