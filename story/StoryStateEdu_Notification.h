#pragma once
// The last lesson: its activation completes it and ends the tutorial in the same call.
#include <cstdint>
#include <string>

#include "story/StoryStateEdu.h"

class StoryStateEdu_Notification final : public StoryStateEdu {
public:
    static constexpr std::int32_t SORT_NUM = 175;

    bool isActivated = false;

    std::string ActivateTxt() override { return {}; }
    bool ValidateActivate() override;
    bool ValidateDone() override { return isActivated; }
    std::int32_t SortNum() override { return SORT_NUM; }
    void Activate() override;
    void SetDone(bool showMessage) override;

    static constexpr auto Fields =
        SAVED_TABLE(StoryStateEdu_Notification, StoryStateEdu, SAVED_FIELD(StoryStateEdu_Notification, isActivated));
};
