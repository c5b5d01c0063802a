#pragma once
// The window congratulating the player on a new level. Level-ups are counted as they happen and shown later, one
// after another in a single opening whose rewards add up; the sum is paid into the wallet when the window closes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/PlayerState.h"
#include "core/utils/GameEnums.h"
#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "engine/math/Color.h"
#include "ui/WindowController.h"
#include "windows/UIManager.h"
#include "economy/advert/ShowResult.h"
#include "windows/reward/EveryDayRewardAddButton.h"

class ItemDescription;

class NewLevelInfoController : public WindowController {
public:
    static constexpr std::string_view Name = "NewLevelInfoWindow";
    static constexpr std::int32_t ADVERT_START_LVL = 3;
    static constexpr std::string_view TITLE_LABEL = "LBLH0001";
    static constexpr std::string_view NEW_ITEMS_LABEL = "LBLH0002";
    static constexpr std::string_view OK_LABEL = "LBLY0424";
    static constexpr std::string_view ADVERT_LABEL = "LBLH0003";
    static constexpr std::string_view DOUBLED_LABEL = "LBLW0262";
    // The copy of the reward that flies to its counter on closing.
    static constexpr std::string_view FLIGHT_TEMPLATE = "NewLevelRewardFlight";

    engine::Handle<engine::Text> lvlText;
    engine::Handle<engine::Text> rewardText;
    engine::Handle<engine::Text> newItemsLabel;
    engine::Handle<engine::GameObject> addButtonX2BigWindow;
    engine::Handle<EveryDayRewardAddButton> everyDayRewardAddButton_2;
    // The doubling was used for the shown level.
    bool advertIsShown = false;
    engine::Handle<engine::UiImage> rewardIconImage;
    engine::Color rewardTextColorRub = engine::Color::White();
    engine::Color rewardTextColorGold = engine::Color::White();
    // The row of the shown level's new entries, one tile each.
    engine::Handle<engine::GameObject> itemRow;
    engine::Handle<engine::GameObject> rewardPanel;
    engine::Handle<engine::GameObject> rewardContent;
    std::vector<std::shared_ptr<ItemDescription>> currentItemList;
    std::string MessageAfterClosing;

    static NewLevelInfoController* Instance();
    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    static void Register();
    // Registers the flight copy's template too, once.
    static NewLevelInfoController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    // The wallet counts each level gained.
    static void DoLvlUp() { ++lvlUpCounter_; }
    static bool NeedToShow() { return lvlUpCounter_ > 0; }
    static void ResetLvlUpCounter() { lvlUpCounter_ = 0; }
    static std::int32_t LvlUpCounter() { return lvlUpCounter_; }
    // Every pending level in turn, the rewards adding up; nothing while the window is not in the scene.
    static void ShowLevelInfoWindow();
    // The level being shown: the player's level less the ones still pending.
    static std::int32_t CurrentLvl();

    std::int32_t GetReward4Lvl() const;
    Currency GetRewardCurrency() const;
    // Held in the wallet's digit disguise, as the balances are.
    std::int64_t CurrentRewardAg() const { return PlayerState::Decrypt(currentRewardAgStr); }
    std::int64_t CurrentRewardAu() const { return PlayerState::Decrypt(currentRewardAuStr); }
    void SetCurrentRewardAg(std::int64_t value) { currentRewardAgStr = PlayerState::Encrypt(value); }
    void SetCurrentRewardAu(std::int64_t value) { currentRewardAuStr = PlayerState::Encrypt(value); }
    // A level is on screen, from its showing until the window closes.
    static bool IsActivated() { return isActivated_; }
    bool IsBigWindow() const { return !currentItemList.empty(); }

    // Before the quit's save: what the window holds and what the pending level-ups would pay is paid, once, and
    // the counter cleared, so that a quit loses no reward.
    static void PayPendingRewards();
    // A new game or a cloud restore: the level-ups of the game it replaces are dropped unpaid.
    static void DropPendingRewards();

    // No advert used yet for this level, from the level that may double, where adverts can come.
    bool AdvertButtonIsVisible() const;
    void ShowAdvert();
    void RewardAdvert(ShowResult result);

    // True while level-ups wait or the window shows one.
    bool IsActive() override;
    // Pays the reward, flies its icon and closes.
    void CloseWindow() override;
    void OkOnClick() { CloseWindow(); }

    // The counter back to none; ResetWindowsState calls it.
    static void ResetStatics() {
        lvlUpCounter_ = 0;
        isActivated_ = false;
    }

protected:
    void Update() override;

private:
    void ShowLevelInfo();
    void AddReward4Lvl();
    void InitItemList();
    void InitItemRow();
    void InitRewardText();
    // A copy of the reward at its place, in the hub's top layer, flies to the counter of the type.
    void RewardAnimation(engine::GameObject* object, UIManager::RewardAnimationType type);
    static void RegisterFlightTemplate(const engine::Theme& theme);

    std::string currentRewardAgStr = PlayerState::Encrypt(0);
    std::string currentRewardAuStr = PlayerState::Encrypt(0);
    static inline std::int32_t lvlUpCounter_ = 0;
    static inline bool isActivated_ = false;
};
