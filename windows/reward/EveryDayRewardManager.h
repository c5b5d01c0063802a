#pragma once
// Opens the daily reward at a quiet moment: a day check that waited for the server time runs once it is known, and
// every 0.2 s the window shows when no window is open and the main engineer has nothing to say. Offline, a warning
// button on the main screen stands in for the reward.
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/view/UIButton.h"

class EveryDayRewardManager final : public engine::Component {
public:
    static constexpr float SHOW_WINDOW_CHECK_INTERVAL = 0.2f;
    static constexpr std::string_view WARNING_LABEL = "LBLW0438";
    static constexpr std::string_view WARNING_TITLE_LABEL = "LBLW0091";

    static EveryDayRewardManager* Instance();

    void StartCheckReward() { checkReward = true; }
    void ShowWarning();

    float showWindowCheckCounter = 0.0f;
    engine::Handle<engine::UIButton> rewardSceneButton;
    bool checkReward = false;
    bool showRewardWindow = false;

protected:
    void Update() override;
};
