#pragma once
// The daily reward window: thirty day tiles with the current day marked, a doubling by a rewarded advert, and on
// closing the pending reward paid and flown to its counter.
#include <string_view>
#include <vector>

#include "economy/advert/ShowResult.h"
#include "engine/object/Handle.h"
#include "ui/WindowController.h"
#include "windows/UIManager.h"
#include "windows/reward/EveryDayRewardAddButton.h"
#include "windows/reward/WindowTileIniterEveryDayReward.h"

class MEMessageEveryDayRewardController final : public WindowController {
public:
    static constexpr std::string_view Name = "EveryDayRewardWindow";
    static constexpr float FLIGHT_SCALE = 1.5f;
    static constexpr std::string_view TITLE_LABEL = "DAILY_REWARD_TITLE";
    static constexpr std::string_view DAY_LABEL = "DAILY_REWARD_DAY";
    static constexpr std::string_view TAKE_LABEL = "DAILY_REWARD_TAKE";
    static constexpr std::string_view DOUBLE_LABEL = "DAILY_REWARD_DOUBLE";
    static constexpr std::string_view DOUBLE_BUTTON_LABEL = "DAILY_REWARD_DOUBLE_BUTTON";
    static constexpr std::string_view DOUBLED_LABEL = "LBLW0262";

    // The scene's window, inactive too; nullptr without one.
    static MEMessageEveryDayRewardController* Instance();
    // Open in the live scene.
    static bool IsActiveStatic();
    static void ResetStatics();

    void Show();
    void InitView();
    void ShowAdvert();
    void RewardAdvert(ShowResult result);
    void CloseWindow() override;
    void RestartAdvertButton();

    std::vector<engine::Handle<WindowTileIniterEveryDayReward>> windowTileIniterEveryDayRewardArray;
    engine::Handle<engine::GameObject> rewardAdvertGO;
    engine::Handle<EveryDayRewardAddButton> everyDayRewardAddButton;
    bool advertIsShown = false;

    // Set by the tiles as they draw: the last reached day and the flight of its currency.
    static inline engine::Handle<WindowTileIniterEveryDayReward> activeTile;
    static inline UIManager::RewardAnimationType rewardAnimationType = UIManager::RewardAnimationType::None;

protected:
    void Update() override;

private:
    void UpdateTiles();
    void FlyReward();
};
