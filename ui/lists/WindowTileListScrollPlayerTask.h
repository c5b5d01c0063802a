#pragma once
// One tab of the player-task window: the period's total first, then its tasks by SortNum, highest first, equal
// keys in list order (rewards to collect on top, rewarded tasks at the bottom).
#include <memory>
#include <vector>

#include "story/tasks/PlayerTaskState.h"
#include "ui/lists/WindowTileListScroll.h"

class WindowTileListScrollPlayerTask final : public WindowTileListScroll {
public:
    using TaskType = PlayerTaskState::TaskType;

    explicit WindowTileListScrollPlayerTask(TaskType type) : type_(type) {}

    // Empty without a game.
    static std::vector<std::shared_ptr<PlayerTaskState>> GetList(TaskType type);
    void SortList() override { InitFromList(GetList(type_)); }
    TaskType Type() const { return type_; }

private:
    TaskType type_;
};
