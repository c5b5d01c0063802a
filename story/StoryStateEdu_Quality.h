#pragma once
// The lessons of raising a product's quality: a research started (QualityAg), then one finished (QualityAu). Both
// point at the first open product of quality 0, and go on pointing at it after its quality rose.
#include <cstdint>
#include <string>

#include "story/StoryStateEdu.h"

class StoryStateEdu_QualityAg final : public StoryStateEdu {
public:
    static constexpr std::int32_t SORT_NUM = 140;

    StoryStateEdu_QualityAg() { locksOrderListScroll = true; }

    std::string ActivateTxt() override;
    bool ValidateActivate() override;
    bool ValidateDone() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    void InitView() override;
    void Activate() override;
    void SetDone(bool showMessage) override;

    // The short item id of the product the quality lessons point at; empty when none qualifies.
    static std::string GetFirstOrderIdZeroLevel();
    static void ResetStatics() { firstOrderIdZeroLevelCached.clear(); }

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_QualityAg, StoryStateEdu);

private:
    static inline std::string firstOrderIdZeroLevelCached;
};

class StoryStateEdu_QualityAu final : public StoryStateEdu {
public:
    static constexpr std::int32_t SORT_NUM = 150;

    StoryStateEdu_QualityAu() { locksOrderListScroll = true; }

    std::string ActivateTxt() override;
    bool ValidateActivate() override;
    bool ValidateDone() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    void InitView() override;
    void SetDone(bool showMessage) override;

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_QualityAu, StoryStateEdu);
};
