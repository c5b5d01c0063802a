#pragma once
// Repainting a workshop: the workshop list with more than two built workshops marks the current one's colour
// button, and the repaint is free until it is done.
#include <cstdint>
#include <string>
#include <string_view>

#include "story/StoryStateEduTrigger.h"

class StoryStateEduTrigger_WSChangeColor final : public StoryStateEduTrigger {
public:
    static constexpr std::int32_t SORT_NUM = 1040;
    static constexpr std::string_view ACTIVATE_LABEL = "LBLW0242";
    static constexpr std::size_t MIN_CONSTRUCTED_WORKSHOPS = 3;

    std::string ActivateTxt() override;
    bool ValidateActivate() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    bool IsAlreadyEducated() override { return false; }
    // Its mark goes on once, when it becomes active.
    void Activate() override;

    static constexpr auto Fields = SAVED_TABLE(StoryStateEduTrigger_WSChangeColor, StoryStateEduTrigger);
};
