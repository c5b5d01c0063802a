#pragma once
// The machine lessons. StoryStateEdu_Machine1, placing the first machine, opens the hiring of workers once done.
// Its steps are not written yet: it waits, never activating by itself, and shows nothing.
#include <cstdint>
#include <string>

#include "story/StoryStateEdu.h"

class StoryStateEdu_Machine : public StoryStateEdu {
public:
    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_Machine, StoryStateEdu);
};

class StoryStateEdu_Machine1 final : public StoryStateEdu_Machine {
public:
    static constexpr std::int32_t SORT_NUM = 30;

    std::string ActivateTxt() override { return {}; }
    bool ValidateActivate() override { return false; }
    bool ValidateDone() override { return false; }
    std::int32_t SortNum() override { return SORT_NUM; }

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_Machine1, StoryStateEdu_Machine);
};
