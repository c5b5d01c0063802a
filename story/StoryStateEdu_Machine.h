#pragma once
// The machine lessons. Machine1, placing the first machine, opens the hiring of workers once done; it becomes
// active when the first product's orders window builds its views. Machine2 to Machine4 never become active and are
// done when the tutorial ends.
#include <cstdint>
#include <string>

#include "story/StoryStateEdu.h"

class StoryStateEdu_Machine : public StoryStateEdu {
public:
    StoryStateEdu_Machine() { locksOrderListScroll = true; }

    // Asked by the orders window: is Machine1 active, and its state.
    static bool IsMachineEduActive();
    static StoryState* GeActivetMachineEdu();

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_Machine, StoryStateEdu);
};

class StoryStateEdu_Machine1 final : public StoryStateEdu_Machine {
public:
    static constexpr std::int32_t SORT_NUM = 30;

    std::string ActivateTxt() override;
    bool ValidateActivate() override;
    bool ValidateDone() override { return false; }
    std::int32_t SortNum() override { return SORT_NUM; }
    void InitView() override;
    void Activate() override;
    void SetDone(bool showMessage) override;

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_Machine1, StoryStateEdu_Machine);
};

// The machine lessons that only anchor marks until the end of the tutorial.
template <std::int32_t Sort>
class StoryStateEdu_MachineAnchor : public StoryStateEdu_Machine {
public:
    std::string ActivateTxt() override { return {}; }
    bool ValidateActivate() override { return false; }
    bool ValidateDone() override { return true; }
    std::int32_t SortNum() override { return Sort; }
};

class StoryStateEdu_Machine2 final : public StoryStateEdu_MachineAnchor<40> {
public:
    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_Machine2, StoryStateEdu_Machine);
};

class StoryStateEdu_Machine3 final : public StoryStateEdu_MachineAnchor<50> {
public:
    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_Machine3, StoryStateEdu_Machine);
};

class StoryStateEdu_Machine4 final : public StoryStateEdu_MachineAnchor<60> {
public:
    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_Machine4, StoryStateEdu_Machine);
};
