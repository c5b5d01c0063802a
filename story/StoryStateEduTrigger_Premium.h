#pragma once
// Special-offer machines: the first one placed points at the products and their special-offer tab.
#include <cstdint>
#include <string>
#include <string_view>

#include "story/StoryStateEduTrigger.h"

class StoryStateEduTrigger_Premium final : public StoryStateEduTrigger {
public:
    static constexpr std::int32_t SORT_NUM = 1060;
    static constexpr std::string_view ACTIVATE_LABEL = "LBLW0256";

    // The special-offer tab's button has put its pulse on for this trigger in this run.
    bool isStoreTabViewInited = false;

    std::string ActivateTxt() override;
    bool ValidateActivate() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    bool IsAlreadyEducated() override;
    void InitView() override;

    static StoryStateEduTrigger_Premium* Instance() { return InstanceOf<StoryStateEduTrigger_Premium>(); }

    static constexpr auto Fields = SAVED_TABLE(StoryStateEduTrigger_Premium, StoryStateEduTrigger);
};
