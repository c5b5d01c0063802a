#pragma once
// Runs actions that other threads (the advert service's callbacks) post, on the main thread, in the next frame.
// The queue is the process's, not the component's, so posting never touches the scene from another thread.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/object/Component.h"

class ThreadManager final : public engine::Component {
public:
    // Callable from any thread.
    static void AddAction(std::function<void()> action);
    // Drops what is still queued, as at start-up; ResetCoreState calls it.
    static void ResetStatics();

protected:
    // Runs the queued actions in the order they came; a failing one is logged and the next one runs.
    void Update() override;

private:
    static inline std::mutex actionListLock_;
    static inline std::vector<std::function<void()>> actionList_;
};
