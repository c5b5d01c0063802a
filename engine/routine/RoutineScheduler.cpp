/*
 * Keeps the list of started routines and drives them through their waits. Start runs a routine up
 * to its first wait, where SuspendRoutine records the frame to resume and what it waits for. Each
 * game frame needs BeginFrame before ResumeDue, which checks the waits and resumes those that are
 * over. Stopping only marks a task and frees its coroutine frames when possible; the list itself
 * shrinks at the end of a walk.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/routine/RoutineTask.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Held by pointer so that a task keeps its address when the vector grows: coroutine promises and
// running calls refer to it directly.
std::vector<std::unique_ptr<RoutineTask>> tasks;
std::uint64_t currentFrame = 0;
// Never reset, so a handle from before a reset cannot name a later routine.
std::uint64_t lastId = 0;
// Counts the ResumeDue calls in progress; while it is above zero no task is erased, so indices
// stay valid.
int walks = 0;

std::string OwnerName(const RoutineTask& task) {
    const Component* owner = task.owner.Get();
    return owner ? "'" + owner->GetGameObject().Name() + "'" : "a destroyed object";
}

void LogFailure(const RoutineTask& task, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Log::Error("Routine of " + OwnerName(task) + " failed: " + exception.what());
    } catch (...) {
        Log::Error("Routine of " + OwnerName(task) + " failed");
    }
}

}  // namespace

void SuspendRoutine(RoutineTask& task, std::coroutine_handle<> frame, Wait wait) {
    task.waiting = frame;
    task.wait = std::move(wait);
    // Stamped so that ResumeDue skips this wait until a later frame.
    task.waitFrame = currentFrame;
}

void RoutineScheduler::BeginFrame() { ++currentFrame; }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.frame_ || routine.frame_.done()) return {};
    const GameObject& object = owner.GetGameObject();
    if (!object.ActiveInHierarchy() || !object.IsInLoadedScene()) {
        Log::Error("Routine not started: '" + object.Name() + "' is not active in a loaded scene");
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = ++lastId;
    task->owner = owner;
    task->waiting = routine.frame_;
    // Must be set before the first resume, since a co_await reaches the scheduler through this
    // pointer; nested routines copy it from their parent.
    routine.frame_.promise().task = task.get();
    task->root = std::move(routine);
    RoutineTask& started = *task;
    // Listed before it runs, so that a StopAll issued during its first stretch finds it.
    tasks.push_back(std::move(task));
    Resume(started);
    return RoutineHandle(started.id);
}

// Ids start at 1, so the 0 of an empty handle matches nothing.
RoutineTask* RoutineScheduler::Find(std::uint64_t id) {
    for (const auto& task : tasks)
        if (task->id == id) return task.get();
    return nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle, const Component& owner) {
    RoutineTask* task = Find(handle.id_);
    if (task && task->owner.Get() == &owner) Finish(*task);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (const auto& task : tasks)
        if (task->owner.Get() == &owner) Finish(*task);
}

bool RoutineScheduler::IsDone(RoutineHandle handle) {
    const RoutineTask* task = Find(handle.id_);
    // A finished task may still be listed until the next cleanup, hence both checks.
    return !task || task->finished;
}

std::size_t RoutineScheduler::RunningCount() {
    return static_cast<std::size_t>(
        std::count_if(tasks.begin(), tasks.end(), [](const auto& task) { return !task->finished; }));
}

// Counts the timed waits down as it checks them, so it must run at most once per frame for a task.
// With frames of 0.02 s, a wait of 0.05 s leaves 0.03, 0.01, then -0.01, and is due on the third
// check.
bool RoutineScheduler::IsDue(RoutineTask& task) {
    switch (task.wait.kind) {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::ScaledSeconds:
            task.wait.remainingSeconds -= Time::DeltaTime();
            return task.wait.remainingSeconds <= 0.0;
        case Wait::Kind::UnscaledSeconds:
            task.wait.remainingSeconds -= Time::UnscaledDeltaTime();
            return task.wait.remainingSeconds <= 0.0;
        case Wait::Kind::Condition:
            return task.wait.condition();
    }
    return true;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    task.running = true;
    // Resumes the innermost frame; when a nested routine ends, its parent carries on within this
    // same call. An exception is kept in the promise and does not come out here.
    task.waiting.resume();
    task.running = false;
    const auto& promise = task.root.frame_.promise();
    if (task.root.frame_.done()) {
        if (promise.error) LogFailure(task, promise.error);
        task.finished = true;
    }
    // Also catches a routine stopped during its own run, whose frames Finish had to leave alone
    // until now.
    if (task.finished) Finish(task);
}

// Dropping the root frees nested routines too, as each child is held inside its parent's frame.
void RoutineScheduler::Finish(RoutineTask& task) {
    task.finished = true;
    // A routine that stops itself keeps its frames until it is back at a wait.
    if (!task.running) task.root = Routine();
}

void RoutineScheduler::ResumeDue() {
    ++walks;
    // Routines started meanwhile began this frame; the count is taken once.
    const std::size_t count = tasks.size();
    // Walks by index because a resumed routine may start others, and the growing vector would
    // invalidate iterators.
    for (std::size_t index = 0; index < count; ++index) {
        RoutineTask& task = *tasks[index];
        // A wait begun in frame 7 is first checked in frame 8. The running test keeps a nested
        // walk from resuming a coroutine that is already executing.
        if (task.finished || task.running || task.waitFrame >= currentFrame) continue;
        // An owner destroyed while its routine was starting (from OnDestroy, say) is only noticed here.
        if (!task.owner) {
            Finish(task);
            continue;
        }
        bool due = false;
        // A throwing condition ends only its own routine; the rest of the walk goes on.
        try {
            due = IsDue(task);
        } catch (...) {
            LogFailure(task, std::current_exception());
            Finish(task);
            continue;
        }
        if (due) Resume(task);
    }
    --walks;
    DropFinished();
}

void RoutineScheduler::DropFinished() {
    if (walks > 0) return;
    // A running task stays, because the Resume call further up the stack still uses it.
    std::erase_if(tasks, [](const auto& task) { return task->finished && !task->running; });
}

void RoutineScheduler::Reset() {
    // Detached first: a frame's destructors must not find the list half cleared.
    auto dropped = std::exchange(tasks, {});
    dropped.clear();
    currentFrame = 0;
    walks = 0;
}

}  // namespace engine
