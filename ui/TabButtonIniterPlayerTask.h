#pragma once
// A tab button of the player-task window: besides the tab's face, the badge with the rewards waiting in its period.
#include <cstdint>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "story/tasks/PlayerTaskState.h"
#include "ui/TabButtonIniter.h"

class TabButtonIniterPlayerTask final : public TabButtonIniter {
public:
    engine::Handle<engine::GameObject> alarmBG;
    engine::Handle<engine::Text> alarmText;
    PlayerTaskState::TaskType taskType = PlayerTaskState::TaskType::Day;

    // The period from the tab's id.
    void InitFromWindowTab(const WindowTab& tab) override;
    void Update() override;

private:
    std::int32_t shown_ = -1;
};
