#pragma once
// The lesson of raising a machine's performance; the only lesson with a completion text.
#include <cstdint>
#include <string>

#include "story/StoryStateEdu.h"

class StoryStateEdu_MachineImprove final : public StoryStateEdu {
public:
    static constexpr std::int32_t SORT_NUM = 160;

    std::string ActivateTxt() override;
    std::string CompleteTxt() override;
    bool ValidateActivate() override;
    bool ValidateDone() override { return ExistsMachineWithImprovement(); }
    std::int32_t SortNum() override { return SORT_NUM; }
    void Activate() override;
    void SetDone(bool showMessage) override;
    void InitView() override;
    IsoObject* SceneObjectTarget() override;

    // Some machine of any workshop has a durability, performance or reliability level above 0.
    static bool ExistsMachineWithImprovement();
    // The green blink on the first machine's floor tiles, its profit bubble hidden meanwhile.
    static void InitFirstMachineMachineColorBlink();

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_MachineImprove, StoryStateEdu);
};
