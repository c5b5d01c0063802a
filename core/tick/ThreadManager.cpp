#include "core/tick/ThreadManager.h"

#include <exception>
#include <utility>

#include "core/utils/DebugQuor.h"

void ThreadManager::AddAction(std::function<void()> action) {
    const std::lock_guard lock(actionListLock_);
    actionList_.push_back(std::move(action));
}

void ThreadManager::ResetStatics() {
    const std::lock_guard lock(actionListLock_);
    actionList_.clear();
}

void ThreadManager::Update() {
    std::vector<std::function<void()>> taken;
    {
        // Held only for the swap: actions may post new ones, which wait for the next frame.
        const std::lock_guard lock(actionListLock_);
        taken.swap(actionList_);
    }
    for (const std::function<void()>& action : taken) {
        try {
            action();
        } catch (const std::exception& error) {
            DebugQuor::LogError(error);
        }
    }
}
