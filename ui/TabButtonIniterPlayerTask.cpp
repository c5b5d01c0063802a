/*
 * Gives a player-task tab its period from the window tab's id and, on each update, redraws the
 * badge when that period's count of done tasks has changed.
 */
#include "ui/TabButtonIniterPlayerTask.h"

#include "core/Singleton.h"
#include "ui/WindowTab.h"

void TabButtonIniterPlayerTask::InitFromWindowTab(const WindowTab& tab) {
    using Type = PlayerTaskState::TaskType;
    if (tab.tabId == WindowTab::PLAYER_TASK_WEEK_TABID)
        taskType = Type::Week;
    else if (tab.tabId == WindowTab::PLAYER_TASK_MONTH_TABID)
        taskType = Type::Month;
    else if (tab.tabId == WindowTab::PLAYER_TASK_GAME_TIME_TABID)
        taskType = Type::GameTime;
    else
        taskType = Type::Day;
    // Forces the next Update to redraw, since even a count of 0 differs from -1.
    shown_ = -1;
}

void TabButtonIniterPlayerTask::Update() {
    const std::int32_t waiting = PlayerTaskState::CountDoneQtyByType(taskType);
    if (waiting == shown_) return;
    shown_ = waiting;
    if (engine::GameObject* badge = alarmBG.Get()) badge->SetActive(waiting > 0);
    if (engine::Text* text = alarmText.Get()) text->SetText(Singleton::Int2Str(waiting, true));
}
