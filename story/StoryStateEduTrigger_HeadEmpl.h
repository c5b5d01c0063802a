#pragma once
// The head of laboratory: a research refused for want of a laboratory slot points at the experience panel and, in
// the head-employee window, at the head of laboratory.
#include <cstdint>
#include <string>
#include <string_view>

#include "story/StoryStateEduTrigger.h"

class StoryStateEduTrigger_HeadEmpl final : public StoryStateEduTrigger {
public:
    static constexpr std::int32_t SORT_NUM = 1080;
    static constexpr std::string_view ACTIVATE_LABEL = "LBLW0227";

    std::string ActivateTxt() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    bool IsAlreadyEducated() override;
    engine::GameObject* ArrowPrefab() override { return UpArrowPrefab(); }
    void Activate() override;
    void InitView() override;
    void CloseMessageAction() override;

    static constexpr auto Fields = SAVED_TABLE(StoryStateEduTrigger_HeadEmpl, StoryStateEduTrigger);
};
