#pragma once
// A scene load in the background. Progress climbs from 0 to 0.9 over a few frames; there the load waits until
// scene activation is allowed (it is by default), then the scene is built and activated at the end of that frame,
// progress becomes 1 and IsDone turns true. A routine can co_await it.
namespace engine {

class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    static constexpr int kLoadingFrames = 3;
    static constexpr float kReadyProgress = 0.9f;

private:
    friend class SceneManager;

    // One frame of loading; true when the scene may be activated now.
    bool Step();
    void Complete();

    int framesLoaded_ = 0;
    float progress_ = 0.0f;
    bool allowSceneActivation_ = true;
    bool done_ = false;
};

}  // namespace engine
