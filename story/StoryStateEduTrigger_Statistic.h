#pragma once
// The statistics: closing the last window near the end of level 7 points at the experience panel.
#include <cstdint>
#include <string>
#include <string_view>

#include "story/StoryStateEduTrigger.h"

class StoryStateEduTrigger_Statistic final : public StoryStateEduTrigger {
public:
    static constexpr std::int32_t SORT_NUM = 1020;
    static constexpr std::string_view ACTIVATE_LABEL = "LBLW0235";
    static constexpr std::int32_t MIN_LVL = 7;
    static constexpr double EXP_PART = 0.8;

    std::string ActivateTxt() override;
    bool ValidateActivate() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    bool IsAlreadyEducated() override { return false; }
    engine::GameObject* ArrowPrefab() override { return UpArrowPrefab(); }
    void InitView() override;

    static constexpr auto Fields = SAVED_TABLE(StoryStateEduTrigger_Statistic, StoryStateEduTrigger);
};
