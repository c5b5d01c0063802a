/*
 * Orders one tab's tasks and puts the period's total before them.
 */
#include "ui/lists/WindowTileListScrollPlayerTask.h"

#include <algorithm>

#include "story/tasks/PlayerTaskManager.h"

std::vector<std::shared_ptr<PlayerTaskState>> WindowTileListScrollPlayerTask::GetList(TaskType type) {
    PlayerTaskManager* manager = PlayerTaskManager::Instance();
    if (manager == nullptr) return {};
    std::vector<std::shared_ptr<PlayerTaskState>> tasks = manager->TasksOfTab(type);
    std::ranges::stable_sort(tasks, std::ranges::greater{}, [](const auto& task) { return task->SortNum(); });
    // The manager gives the total by reference while the list needs a shared pointer, so its owner
    // is sought by address; if none matches, the tab has no total row.
    PlayerTaskState& total = manager->TotalOf(type);
    std::shared_ptr<PlayerTaskState> held;
    for (const auto& task : manager->TaskListAll())
        if (task.get() == &total) held = task;
    if (held) tasks.insert(tasks.begin(), held);
    return tasks;
}
