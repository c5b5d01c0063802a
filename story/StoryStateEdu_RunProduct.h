#pragma once
// The lessons of taking the first product's order on the first machine, and the second product's with its buy-all.
#include <cstdint>
#include <string>

#include "engine/object/Handle.h"
#include "story/StoryStateEdu.h"

class StoryStateViewArrowScene;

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
    // The scene arrow runs on under the machine-selection strip.
    bool SkipViewWindowStackSortingStop(std::int32_t windowStackSortNum) override;

    // The machine selection for an order: true when it starts (the camera glides to the first machine), false when
    // it is cancelled or confirmed.
    static void ShowTargetMachine(bool _enabled);
    static void ResetStatics() {
        stateViewArrowScene = nullptr;
        destroyStateViewArrowScene = false;
    }

    // The scene arrow over the first machine while a selection runs.
    static inline engine::Handle<StoryStateViewArrowScene> stateViewArrowScene;
    // Set when the selection ended before the camera arrived: the arrow made on arrival goes at once, and the flag
    // with it; a new selection clears it.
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
