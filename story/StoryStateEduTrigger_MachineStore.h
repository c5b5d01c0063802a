#pragma once
// The machine warehouse: the first machine stored closes the windows and points at Store, and the warehouse tab's
// button pulses until that tab is opened.
#include <cstdint>
#include <string>
#include <string_view>

#include "story/StoryStateEduTrigger.h"

class StoryStateEduTrigger_MachineStore final : public StoryStateEduTrigger {
public:
    static constexpr std::int32_t SORT_NUM = 1050;
    static constexpr std::string_view ACTIVATE_LABEL = "LBLW0246";

    // The warehouse tab's button has put its pulse on for this trigger.
    bool isStoreTabViewInited = false;

    std::string ActivateTxt() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    bool IsAlreadyEducated() override { return false; }
    // Its views go on once, when it becomes active.
    void Activate() override;

    static StoryStateEduTrigger_MachineStore* Instance() { return InstanceOf<StoryStateEduTrigger_MachineStore>(); }

    static constexpr auto Fields = SAVED_TABLE(StoryStateEduTrigger_MachineStore, StoryStateEduTrigger,
                                               SAVED_FIELD(StoryStateEduTrigger_MachineStore, isStoreTabViewInited));
};
