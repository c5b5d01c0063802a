#pragma once
// A routine: a coroutine that waits across frames. Write it as a function returning Routine and start it with
// Behaviour::StartCoroutine, which runs it at once up to its first wait. Inside, co_await one of:
//   NextFrame(), WaitForSeconds(s), WaitForSecondsRealtime(s), WaitUntil(condition)   (see Waits.h);
//   any object with IsDone() (an AsyncOperation, a RoutineHandle, a request), by reference, by value or through a
//   std::shared_ptr (an empty pointer counts as done) - it is polled once a frame;
//   another Routine, which runs inside this one at once; an exception it does not catch comes out of the co_await.
// A routine lives on its owner: destroying the owner or deactivating its object stops it and frees its frames.
// Lambdas that are coroutines must not capture by reference what does not outlive the routine.
#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/routine/Waits.h"

namespace engine {

struct RoutineTask;

// Where the scheduler learns that a routine's innermost frame now waits.
void SuspendRoutine(RoutineTask& task, std::coroutine_handle<> frame, Wait wait);

template <class T>
concept Completable = requires(const T& operation) {
    { operation.IsDone() } -> std::convertible_to<bool>;
};

class Routine {
public:
    struct promise_type;
    using FrameHandle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            frame_ = std::exchange(other.frame_, {});
        }
        return *this;
    }
    ~Routine() { Release(); }

private:
    friend class RoutineScheduler;
    friend struct NestedRoutineAwaiter;

    explicit Routine(FrameHandle frame) : frame_(frame) {}
    void Release() {
        if (frame_) std::exchange(frame_, {}).destroy();
    }

    FrameHandle frame_;
};

struct WaitAwaiter {
    Wait wait;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        SuspendRoutine(*frame.promise().task, frame, std::move(wait));
    }
    void await_resume() const noexcept {}
};

struct NestedRoutineAwaiter {
    Routine child;

    bool await_ready() const noexcept { return !child.frame_ || child.frame_.done(); }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> parent);
    void await_resume();
};

struct Routine::promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(FrameHandle frame) noexcept {
            const std::coroutine_handle<> parent = frame.promise().continuation;
            return parent ? parent : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(FrameHandle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { error = std::current_exception(); }

    WaitAwaiter await_transform(NextFrame) const { return {Wait{}}; }
    WaitAwaiter await_transform(WaitForSeconds wait) const {
        return {Wait{Wait::Kind::ScaledSeconds, wait.seconds, {}}};
    }
    WaitAwaiter await_transform(WaitForSecondsRealtime wait) const {
        return {Wait{Wait::Kind::UnscaledSeconds, wait.seconds, {}}};
    }
    WaitAwaiter await_transform(WaitUntil wait) const {
        return {Wait{Wait::Kind::Condition, 0.0, std::move(wait.condition)}};
    }
    NestedRoutineAwaiter await_transform(Routine&& child) const { return {std::move(child)}; }
    // A named routine would be consumed by the wait; co_await std::move(it) says so.
    void await_transform(Routine& child) = delete;

    template <class Operation>
        requires Completable<std::remove_cvref_t<Operation>>
    WaitAwaiter await_transform(Operation&& operation) const {
        if constexpr (std::is_lvalue_reference_v<Operation>) {
            return Until([&operation] { return static_cast<bool>(operation.IsDone()); });
        } else {
            auto kept = std::make_shared<std::remove_cvref_t<Operation>>(std::move(operation));
            return Until([kept] { return static_cast<bool>(kept->IsDone()); });
        }
    }
    template <Completable Operation>
    WaitAwaiter await_transform(std::shared_ptr<Operation> operation) const {
        return Until([operation] { return !operation || static_cast<bool>(operation->IsDone()); });
    }

private:
    static WaitAwaiter Until(std::function<bool()> condition) {
        return {Wait{Wait::Kind::Condition, 0.0, std::move(condition)}};
    }
};

template <class Promise>
std::coroutine_handle<> NestedRoutineAwaiter::await_suspend(std::coroutine_handle<Promise> parent) {
    Routine::promise_type& promise = child.frame_.promise();
    promise.task = parent.promise().task;
    promise.continuation = parent;
    return child.frame_;
}

inline void NestedRoutineAwaiter::await_resume() {
    if (child.frame_ && child.frame_.promise().error) std::rethrow_exception(child.frame_.promise().error);
}

}  // namespace engine
