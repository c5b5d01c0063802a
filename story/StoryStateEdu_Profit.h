#pragma once
// The lesson of collecting a machine's profit: it opens order profit when it begins and tops the first machine's
// uncollected experience up so that collecting it reaches the next level.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "story/StoryStateEdu.h"

class MachineState;
class StoryStateViewArrowScene;

class StoryStateEdu_Profit final : public StoryStateEdu {
public:
    static constexpr std::int32_t SORT_NUM = 120;
    static constexpr float TOP_UP_RUB = 100.0f;

    std::string ActivateTxt() override;
    bool ValidateActivate() override;
    bool ValidateDone() override { return false; }
    std::int32_t SortNum() override { return SORT_NUM; }
    void Activate() override;
    void SetDone(bool showMessage) override;
    void InitView() override;
    IsoObject* SceneObjectTarget() override { return SceneObjectTargetFirstMachine(); }

    static std::shared_ptr<MachineState> FirstMachine();
    // The camera glides to the first machine and calls focusAction there; false when there is none to reach.
    static bool SetFirstMachineInCenterOfScreen(std::function<void()> focusAction);
    static IsoObject* SceneObjectTargetFirstMachine();
    // The scene arrow of the state on the first machine's picture, with the shadow, and the machine's own marker
    // when showEduSceneView; nullptr without a machine or while the state is not active.
    static StoryStateViewArrowScene* ActivateSceneViewForFirstMachine(StoryState& storyState, bool showEduSceneView);
    static void RewardProfitForNextLevel();

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu_Profit, StoryStateEdu);
};
