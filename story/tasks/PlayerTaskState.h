#pragma once
// A player task: a goal with a counter and a reward fixed when the task is made. Tasks never poll the game: events
// reach them by kind (AddDoneQtyByType), finished units through the manager, played time frame by frame. The
// class name of a concrete kind is its counter key, its analytics key and part of the save format.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/serial/Table.h"
#include "ui/IUIWindowTile.h"

class PlayerTaskState : public engine::serial::Saved, public IUIWindowTile {
public:
    enum class TaskType : std::int32_t {
        Day = 0,
        Week = 1,
        Month = 2,
        DayTotal = 3,
        WeekTotal = 4,
        MonthTotal = 5,
        GameTime = 6,
        GameTimeTotal = 7
    };

    static constexpr std::int32_t SORT_NUM_REWARD_WAITS = 1000;
    static constexpr std::int32_t SORT_NUM_OPEN = 100;
    static constexpr std::int32_t SORT_NUM_REWARDED = -100;

    bool isRewarded = false;
    bool forceUpdateView = false;
    std::int32_t doneQty = 0;
    std::int32_t rewardExp = 0;
    std::int32_t rewardAg = 0;
    std::int32_t rewardAu = 0;
    std::int32_t rewardRb = 0;

    // A new task of the kind named, its Init run; nullptr for a name that is no task kind.
    static std::shared_ptr<PlayerTaskState> Construct(std::string_view kind);
    // The first task of taskList of exactly that class advances; nothing when there is none. Failures are logged.
    static void AddDoneQtyByType(std::string_view kind, std::int32_t qty);
    template <class T>
    static void AddDoneQtyByType(std::int32_t qty) {
        AddDoneQtyByType(T::Fields.name, qty);
    }
    // Rewards waiting in a period (its total included); the tab badge.
    static std::int32_t CountDoneQtyByType(TaskType type);

    // The saved class name.
    virtual std::string_view KindName() const = 0;

    // In slot order.
    std::shared_ptr<ItemDescription> GetItemDescription() override { return nullptr; }
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;
    std::shared_ptr<SceneObjectState> GetSceneObjectState() override { return nullptr; }
    bool Visible() override { return true; }
    virtual TaskType Type() const = 0;
    virtual std::int32_t SortNumDefault() const { return 100; }
    virtual std::int32_t RequiredQty() const { return 1; }
    virtual std::int32_t RewardExp() const { return rewardExp; }
    virtual std::int32_t RewardAg() const { return rewardAg; }
    virtual std::int32_t RewardAu() const { return rewardAu; }
    virtual std::int32_t RewardRb() const { return rewardRb; }
    virtual bool IsTotalState() const { return false; }
    virtual bool IsDone() const { return RequiredQty() > 0 && DoneQty() >= RequiredQty(); }
    virtual std::string Description() const { return {}; }
    virtual void DoReward();
    virtual void ResetDoneQty();
    virtual std::int32_t DoneQty() const { return doneQty; }
    virtual std::string DoneQtyStr() const { return GetDoneQtyStr(); }
    virtual bool IsTimeLimited() const { return false; }
    virtual std::string TimeLimitStr() const { return {}; }
    virtual void InitReward();
    virtual void Init() { InitReward(); }
    virtual std::int32_t TaskQtyInPeriod() const { return 1; }
    virtual bool CanAdd2List() const { return AllowedInCurrentRotation(); }
    // True: reports are current counts and the best one stays; false: reports are increments.
    virtual bool DoneQtyMaxValue() const { return false; }
    virtual float RewardPercentExp() const = 0;
    virtual float RewardPercentAg() const = 0;
    virtual float RewardPercentAu() const = 0;
    virtual float RewardPercentRb() const = 0;
    virtual float GetTotalRewardExpFactor() const = 0;
    virtual std::int32_t GetRewardExpTotalMin() const = 0;
    // The larger of the factor's share of the current level's experience and the minimum; 0 without a game.
    virtual std::int32_t GetTotalRewardExp() const;
    virtual std::int32_t GetTotalRewardAu() const { return 0; }
    virtual std::int32_t GetTotalRewardRb() const { return 0; }
    virtual std::int32_t GetTotalRewardAg() const = 0;
    // 0: every rotation.
    virtual std::int32_t RotationNum() const { return 0; }
    virtual std::int32_t RotationCounter() const = 0;
    virtual bool GoToActionAvailable() const { return true; }
    // Closes every window but the task window; kinds then open their target.
    virtual void GoToActionRun();
    virtual bool LockUITile() const { return false; }

    bool IsRewarded() const { return isRewarded; }
    std::int32_t SortNum() const;
    // Pays once: only a done, unrewarded task with a requirement.
    void Reward();
    std::int32_t AddDoneQty(std::int32_t qty);
    float DonePart() const;
    std::string GetDoneQtyStr() const;
    std::string RewardExpStr() const;
    std::string RewardAgStr() const;
    std::string RewardAuStr() const;
    std::string RewardRbStr() const;
    bool IsAlarmGetReward() const { return IsDone() && !isRewarded; }
    std::int32_t IsAlarmGetRewardIncCounter() const { return IsAlarmGetReward() ? 1 : 0; }
    std::int32_t GetDoneQty() const { return doneQty; }
    // The ceiling of the single-precision product: 0.15 of 100 is 16.
    static std::int32_t CalcReward(std::int32_t total, float percent);
    bool AllowedInCurrentRotation() const;

    // A loaded task keeps its counts between 0 and its requirement and its rewards not negative.
    void OnDeserialized() override;

    static constexpr auto Fields = SAVED_TABLE(PlayerTaskState, engine::serial::Saved,
        SAVED_FIELD(PlayerTaskState, isRewarded),
        SAVED_FIELD(PlayerTaskState, doneQty),
        SAVED_FIELD(PlayerTaskState, rewardExp),
        SAVED_FIELD(PlayerTaskState, rewardAg),
        SAVED_FIELD(PlayerTaskState, rewardAu),
        SAVED_FIELD(PlayerTaskState, rewardRb));

protected:
    PlayerTaskState() = default;
    // The task's counter, formatted label text with quantities.
    static std::string Label(std::string_view label);
};
