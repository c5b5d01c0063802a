#pragma once
// The lesson of level 2: start production of a third product. It waits for the level-up window to close.
#include <cstdint>
#include <string>

#include "story/StoryStateEdu.h"

class StoryStateEdu_NewLvl final : public StoryStateEdu {
public:
    static constexpr std::int32_t SORT_NUM = 130;
    static constexpr std::int32_t LVL = 2;
    static constexpr std::int32_t ORDER_COUNT = 3;

    StoryStateEdu_NewLvl() { locksOrderListScroll = true; }

    std::string ActivateTxt() override;
    bool ValidateActivate() override;
    bool ValidateDone() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    void Activate() override;
    void InitView() override;
    void SetDone(bool showMessage) override;

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_NewLvl, StoryStateEdu);
};
