#pragma once
// A second workshop: an order taken in a workshop that has no room left for four more KO2 points at the workshop
// panel, and the workshop buy buttons pulse until a workshop is bought.
#include <cstdint>
#include <string>
#include <string_view>

#include "story/StoryStateEduTrigger.h"

class StoryStateEduTrigger_NewWorkshop final : public StoryStateEduTrigger {
public:
    static constexpr std::int32_t SORT_NUM = 1010;
    static constexpr std::string_view ACTIVATE_LABEL = "LBLW0230";
    static constexpr int MACHINES_TO_FIT = 4;

    std::string ActivateTxt() override;
    bool ValidateActivate() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    bool IsAlreadyEducated() override;
    engine::GameObject* ArrowPrefab() override { return UpArrowPrefab(); }
    void Activate() override;
    void InitView() override;
    void CloseMessageAction() override;

    // The current workshop cannot take MACHINES_TO_FIT more KO2, each placed on the tiles the ones before left.
    static bool HasNoRoomForMachines();
    // A pulse of the active trigger on a workshop buy button.
    static void MarkBuyButton(engine::GameObject* button);

    static constexpr auto Fields = SAVED_TABLE(StoryStateEduTrigger_NewWorkshop, StoryStateEduTrigger);
};
