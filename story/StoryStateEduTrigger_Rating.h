#pragma once
// The leaderboards: closing the last window from level 6 on, before the player has a leaderboard identity, points at
// the rating button; opening the leaderboards ends it.
#include <cstdint>
#include <string>
#include <string_view>

#include "story/StoryStateEduTrigger.h"

class StoryStateEduTrigger_Rating final : public StoryStateEduTrigger {
public:
    static constexpr std::int32_t SORT_NUM = 1030;
    static constexpr std::string_view ACTIVATE_LABEL = "LBLW0236";
    static constexpr std::int32_t MIN_LVL = 6;

    std::string ActivateTxt() override;
    // Also never while the deployment has no leaderboards: the rating button is hidden then.
    bool ValidateActivate() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    bool IsAlreadyEducated() override;
    void InitView() override;

    static constexpr auto Fields = SAVED_TABLE(StoryStateEduTrigger_Rating, StoryStateEduTrigger);
};
