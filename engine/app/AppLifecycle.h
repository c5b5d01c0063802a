#pragma once
// The app's lifecycle as events the game subscribes to. The frame loop raises them, each only on a change.
#include <functional>

#include "engine/object/Event.h"
#include "engine/object/ScopedBinding.h"

namespace engine {

class AppLifecycle {
public:
    // Takes the game's quit requests in place of the frame loop while it lives (tests that play on).
    using QuitHandlerBinding = ScopedBinding<AppLifecycle, std::function<void()>>;

    // true when the app goes to the background (the window is minimised), false when it comes back.
    static Event<bool>& Pause();
    // true when the app gains the input focus, false when it loses it.
    static Event<bool>& Focus();
    // Once, after the last frame, before the final preference flush.
    static Event<>& Quit();

    // The game asks for the run to end: the frame loop ends after the frame it runs in, exactly as after closing
    // the window (the quit event, the preference flush).
    static void RequestQuit();
    // Whether a request waits for the frame loop; taking it clears it.
    static bool TakeQuitRequest();
    // Requests made since the last Reset, whoever took them.
    static int QuitRequests() { return quitRequests_; }
    [[nodiscard]] static QuitHandlerBinding UseQuitHandler(std::function<void()> handler);

    // Drops every subscription, request and handler (tests).
    static void Reset();

private:
    friend QuitHandlerBinding;
    static void Set(std::function<void()> handler) { quitHandler_ = std::move(handler); }

    static inline std::function<void()> quitHandler_;
    static inline bool quitPending_ = false;
    static inline int quitRequests_ = 0;
};

}  // namespace engine
