#pragma once
// The game-update window: a message and a one-time currency reward paid when it closes ("TR_ID_50"), after which the
// saved flag showNewsUpdate115 keeps it from coming back. Before a restart from a cloud save the game switches the
// payment off, so that the closing then pays nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/utils/GameEnums.h"
#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "ui/WindowController.h"
#include "windows/UIManager.h"

class NewsUpdateWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "NewsUpdateWindow";
    static constexpr std::string_view TRANS_ID = "TR_ID_50";
    static constexpr std::string_view MESSAGE_LABEL_115 = "LBLW0437";
    static constexpr std::int32_t REWARD_115 = 500;

    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::GameObject> rewardObject;
    engine::Handle<engine::Text> rewardText;
    engine::Handle<engine::GameObject> rewardIconAg;
    engine::Handle<engine::GameObject> rewardIconAu;
    engine::Handle<engine::GameObject> rewardIconRb;
    Currency rewardCurrency = Currency::Gold;
    std::int32_t rewardValue = 0;
    UIManager::RewardAnimationType animationType = UIManager::RewardAnimationType::None;
    bool windowClosingRewardTransaction = true;

    static NewsUpdateWindowController* Instance();
    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    static void Register();
    static NewsUpdateWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    void Show(std::string message, Currency currency, std::int32_t value);
    // The release migration's update message, while showNewsUpdate115 is not set.
    static void ShowUpdate115();
    void DisableWindowClosingRewardTransaction() { windowClosingRewardTransaction = false; }
    void CloseWindow() override;

private:
    void InitReward();
    // Only a window shown pays: a closing of every window must not pay the reward of one never shown.
    bool shown_ = false;
    void RewardAnimation();
};
