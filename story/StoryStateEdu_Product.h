/*
 * Declares two lessons that share one pattern: a gate in ValidateActivate, a goal in ValidateDone
 * and marks drawn by InitView. They do not run back to back, as Product2 waits for RunProduct1.
 * Only Product2 overrides SetDone, because it starts the next lesson itself.
 */
#pragma once
// The lessons of unlocking the first and the second product.
#include <cstdint>
#include <string>

#include "story/StoryStateEdu.h"

class StoryStateEdu_Product1 final : public StoryStateEdu {
public:
    StoryStateEdu_Product1() { locksOrderListScroll = true; }
    static constexpr std::int32_t SORT_NUM = 20;

    std::string ActivateTxt() override;
    bool ValidateActivate() override;
    bool ValidateDone() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    void InitView() override;
    void Activate() override;

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_Product1, StoryStateEdu);
};

class StoryStateEdu_Product2 final : public StoryStateEdu {
public:
    StoryStateEdu_Product2() { locksOrderListScroll = true; }
    // Sorts between RunProduct1 at 90 and RunProduct2 at 110, matching the order in which the
    // three follow one another.
    static constexpr std::int32_t SORT_NUM = 100;

    std::string ActivateTxt() override;
    bool ValidateActivate() override;
    bool ValidateDone() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    void InitView() override;
    void Activate() override;
    void SetDone(bool showMessage) override;

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_Product2, StoryStateEdu);
};
