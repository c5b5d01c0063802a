#pragma once
// The lesson of hiring the first worker; once it is done engineers may be hired. Its steps are not written yet:
// it waits, never activating by itself, and shows nothing.
#include <cstdint>
#include <string>

#include "story/StoryStateEdu.h"

class StoryStateEdu_Worker final : public StoryStateEdu {
public:
    static constexpr std::int32_t SORT_NUM = 70;

    std::string ActivateTxt() override { return {}; }
    bool ValidateActivate() override { return false; }
    bool ValidateDone() override { return false; }
    std::int32_t SortNum() override { return SORT_NUM; }

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_Worker, StoryStateEdu);
};
