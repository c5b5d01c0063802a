#pragma once
// Lessons that never become active: windows hang marks on them that hold until the tutorial ends, which completes
// them silently.
#include <cstdint>
#include <string>

#include "story/StoryStateEdu.h"

class StoryStateEdu_ProductStore final : public StoryStateEdu {
public:
    static constexpr std::int32_t SORT_NUM = 170;

    std::string ActivateTxt() override { return {}; }
    bool ValidateActivate() override { return false; }
    bool ValidateDone() override { return true; }
    std::int32_t SortNum() override { return SORT_NUM; }

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_ProductStore, StoryStateEdu);
};

class StoryStateEdu_HeadEmpl final : public StoryStateEdu {
public:
    static constexpr std::int32_t SORT_NUM = 180;

    std::string ActivateTxt() override { return {}; }
    bool ValidateActivate() override { return false; }
    bool ValidateDone() override { return true; }
    std::int32_t SortNum() override { return SORT_NUM; }
    engine::GameObject* ArrowPrefab() override;

    // The player's silver reaches the head of laboratory's silver price.
    static bool CheckMoneyHireHeadOfLaboratory();

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_HeadEmpl, StoryStateEdu);
};
