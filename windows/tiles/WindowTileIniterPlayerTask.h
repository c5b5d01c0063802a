#pragma once
// One player task in its tab: the description, the progress bar and count, the rewards packed into the first
// slots, the reward button while a reward waits or else the go-to button (hidden where its target is not built),
// the day's timer on the day total, the lock cover over day tasks without a server time, and the done mark once
// rewarded. A claim flies each reward to its counter; a total rebuilds its list when claimed or when its
// period's rotation changes.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "story/tasks/PlayerTaskState.h"
#include "ui/WindowTileIniter.h"
#include "windows/UIManager.h"

class WindowTileIniterPlayerTask final : public WindowTileIniter {
public:
    static constexpr std::size_t REWARD_SLOTS = 4;
    struct RewardSlot {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::UiImage> icon;
        engine::Handle<engine::Text> text;
        UIManager::RewardAnimationType type = UIManager::RewardAnimationType::None;
    };

    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::GameObject> progressBar;
    engine::Handle<engine::Text> progressText;
    std::array<RewardSlot, REWARD_SLOTS> rewardSlots;
    engine::Handle<engine::UIButton> rewardButton;
    engine::Handle<engine::UIButton> goToButton;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::GameObject> lockCover;
    engine::Handle<engine::GameObject> doneMark;
    std::shared_ptr<PlayerTaskState> playerTaskState;

    bool NeedCheckItemDescription() override { return false; }
    void Init() override;
    void Update() override;
    void GetReward();
    void GoToAction();

private:
    void InitView();
    void UpdateState();
    void FlyRewards();
    std::int32_t PeriodRotation() const;

    std::int32_t rotationShown_ = -1;
};
