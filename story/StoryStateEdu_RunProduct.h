#pragma once
// The lessons of taking the first product's order on the first machine, and the second product's with its buy-all.
#include <cstdint>
#include <string>

#include "story/StoryStateEdu.h"

class StoryStateEdu_RunProduct1 final : public StoryStateEdu {
public:
    static constexpr std::int32_t SORT_NUM = 90;

    StoryStateEdu_RunProduct1() { locksOrderListScroll = true; }

    std::string ActivateTxt() override;
    bool ValidateActivate() override;
    bool ValidateDone() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    void InitView() override;
    void Activate() override;
    void SetDone(bool showMessage) override;
    IsoObject* SceneObjectTarget() override;

    // The machine selection for an order: true when it starts (the camera glides to the first machine), false when
    // it is cancelled or confirmed.
    static void ShowTargetMachine(bool _enabled);
    static void ResetStatics() { destroyStateViewArrowScene = false; }

    // Set when the selection ended before the camera arrived: the arrow made on arrival goes at once.
    static inline bool destroyStateViewArrowScene = false;

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_RunProduct1, StoryStateEdu);
};

class StoryStateEdu_RunProduct2 final : public StoryStateEdu {
public:
    static constexpr std::int32_t SORT_NUM = 110;

    StoryStateEdu_RunProduct2() { locksOrderListScroll = true; }

    std::string ActivateTxt() override;
    bool ValidateActivate() override;
    bool ValidateDone() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    void InitView() override;
    void SetDone(bool showMessage) override;

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_RunProduct2, StoryStateEdu);
};
