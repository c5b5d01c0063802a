#pragma once
// The lessons of hiring the first worker and the first engineer; each opens the next kind of hiring once done.
#include <cstdint>
#include <string>

#include "personnel/ManType.h"
#include "story/StoryStateEdu.h"

class StoryStateEdu_Worker final : public StoryStateEdu {
public:
    static constexpr std::int32_t SORT_NUM = 70;

    StoryStateEdu_Worker() { locksOrderListScroll = true; }

    std::string ActivateTxt() override;
    bool ValidateActivate() override;
    bool ValidateDone() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    void InitView() override;
    void Activate() override;
    void SetDone(bool showMessage) override;

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_Worker, StoryStateEdu);
};

class StoryStateEdu_Engineer final : public StoryStateEdu {
public:
    static constexpr std::int32_t SORT_NUM = 80;

    StoryStateEdu_Engineer() { locksOrderListScroll = true; }

    std::string ActivateTxt() override { return {}; }
    bool ValidateActivate() override;
    bool ValidateDone() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    void InitView() override;
    void SetDone(bool showMessage) override;

    // Someone of that kind works in the current workshop or waits outside the workshops.
    static bool CheckManTypeExists(ManType manType);

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_Engineer, StoryStateEdu);
};
