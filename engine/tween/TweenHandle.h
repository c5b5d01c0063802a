#pragma once
// Names a running tween, to set it up, stop it or wait for it (co_await handle waits until it is done). Once the
// tween finished, was killed or went into a sequence, the handle reads as done and its calls do nothing.
//     Tweens::FadeTo(image, 0.0f, 0.3f).SetEase(Ease::InQuad).SetDelay(0.5f).OnComplete([&] { ... });
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : id_(id) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& OnComplete(std::function<void()> callback);
    // The tween is dropped, without completing, once the object is destroyed.
    TweenHandle& SetLink(const Object& target);

    // Stops the tween where it is; its completion callback does not run.
    void Kill();
    // Jumps to the end and runs the completion callback.
    void Complete();

    bool IsActive() const;
    bool IsDone() const { return !IsActive(); }
    std::uint64_t Id() const { return id_; }

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

private:
    template <class Change>
    TweenHandle& Configure(Change change);

    std::uint64_t id_ = 0;
};

}  // namespace engine
