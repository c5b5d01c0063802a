/*
 * Splits a reward into two factors: a period base gives the pool for each currency, and a concrete
 * task or total gives the fraction it takes. PlayerTaskState::InitReward multiplies the two and
 * stores the amounts, so a changed number here reaches a task only when its rewards are worked out
 * again. A total inherits the pools of its period but reports a type of its own, which keeps it
 * apart from the tasks it counts. Play-time tasks progress by seconds, while their total counts
 * finished tasks.
 */
#pragma once
// The four period bases (what a period's tasks are paid from and which rotation admits them) and the four totals,
// each done once every task of its period has been rewarded.
#include <cstdint>
#include <string>

#include "story/tasks/PlayerTaskState.h"

// The experience pool is 5% of what the level needs, but at least 50: a level of 3000 gives 150, a
// level of 600 would give 30 and is raised to 50.
class PlayerTaskStateDayBase : public PlayerTaskState {
public:
    TaskType Type() const override { return TaskType::Day; }
    float GetTotalRewardExpFactor() const override { return 0.05f; }
    std::int32_t GetRewardExpTotalMin() const override { return 50; }
    std::int32_t GetTotalRewardAu() const override { return 100; }
    std::int32_t GetTotalRewardRb() const override { return 5; }
    // A pool of 0 makes the Ag reward 0 whatever fraction a kind names.
    std::int32_t GetTotalRewardAg() const override { return 0; }
    std::int32_t RotationCounter() const override;
    // Without a server time the day's tasks cannot be trusted to the day: they show a lock cover.
    bool LockUITile() const override;

    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateDayBase, PlayerTaskState);
};

// Here the minimum of 400 decides at low levels: 30% of 1000 is 300, so the pool is 400.
class PlayerTaskStateWeekBase : public PlayerTaskState {
public:
    TaskType Type() const override { return TaskType::Week; }
    float GetTotalRewardExpFactor() const override { return 0.3f; }
    std::int32_t GetRewardExpTotalMin() const override { return 400; }
    std::int32_t GetTotalRewardAu() const override { return 200; }
    std::int32_t GetTotalRewardRb() const override { return 30; }
    std::int32_t GetTotalRewardAg() const override { return 0; }
    std::int32_t RotationCounter() const override;

    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateWeekBase, PlayerTaskState);
};

class PlayerTaskStateMonthBase : public PlayerTaskState {
public:
    TaskType Type() const override { return TaskType::Month; }
    float GetTotalRewardExpFactor() const override { return 0.0f; }
    std::int32_t GetRewardExpTotalMin() const override { return 0; }
    // Replaces the share of the level's experience, so the factor and minimum above play no part
    // and the pool is the same at each level.
    std::int32_t GetTotalRewardExp() const override { return 10000; }
    std::int32_t GetTotalRewardAu() const override { return 10000; }
    std::int32_t GetTotalRewardRb() const override { return 160; }
    std::int32_t GetTotalRewardAg() const override { return 0; }
    std::int32_t RotationCounter() const override;

    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateMonthBase, PlayerTaskState);
};

// Requirements are seconds; the texts show whole minutes.
class PlayerTaskStateGameTimeBase : public PlayerTaskState {
public:
    // Seconds played, with the fraction kept so that short frames add up. AddProcessedTime and
    // OnDeserialized hold it between 0 and the requirement; code that writes it directly must do
    // the same.
    float processedTime = 0.0f;

    TaskType Type() const override { return TaskType::GameTime; }
    float GetTotalRewardExpFactor() const override { return 0.02f; }
    std::int32_t GetRewardExpTotalMin() const override { return 20; }
    std::int32_t GetTotalRewardAu() const override { return 50; }
    std::int32_t GetTotalRewardRb() const override { return 1; }
    std::int32_t GetTotalRewardAg() const override { return 0; }
    // Play time has no rotation of its own, so only kinds whose RotationNum is 0 are admitted.
    std::int32_t RotationCounter() const override { return 0; }
    // The fraction is dropped: 599.9 counts as 599, so a task of 600 seconds is not done early.
    std::int32_t DoneQty() const override { return static_cast<std::int32_t>(processedTime); }
    std::string DoneQtyStr() const override;
    std::string Description() const override;
    void ResetDoneQty() override;
    bool GoToActionAvailable() const override { return false; }

    // Adds the seconds, capped at the requirement; the new time.
    float AddProcessedTime(float delta);
    // Both minute values round down, so a ten-minute task shows 9/10 until its last second is in.
    std::int32_t ReqQtyMin() const { return RequiredQty() / 60; }
    std::int32_t DoneQtyMin() const { return DoneQty() / 60; }

    void OnDeserialized() override;

    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateGameTimeBase, PlayerTaskState,
        SAVED_FIELD(PlayerTaskStateGameTimeBase, processedTime));
};

// What every total shares, over its period base.
template <class Period>
class PlayerTaskTotal : public Period {
public:
    using TaskType = PlayerTaskState::TaskType;
    bool IsTotalState() const override { return true; }
    bool GoToActionAvailable() const override { return false; }
    std::string Description() const override;
};

class PlayerTaskStateDayTotal final : public PlayerTaskTotal<PlayerTaskStateDayBase> {
public:
    std::string_view KindName() const override { return Fields.name; }
    // Must differ from Day: DoReward advances the day total for each paid task of type Day, so the
    // total would otherwise count its own payment.
    TaskType Type() const override { return TaskType::DayTotal; }
    std::int32_t RequiredQty() const override;
    float RewardPercentExp() const override { return 0.2f; }
    float RewardPercentAg() const override { return 0.0f; }
    float RewardPercentAu() const override { return 0.2f; }
    float RewardPercentRb() const override { return 1.0f; }
    void DoReward() override;
    // The other three totals keep the base's false and show no countdown.
    bool IsTimeLimited() const override { return true; }
    std::string TimeLimitStr() const override;
    // The seconds until the day's tasks renew, within 0 to a day.
    std::int32_t SecondsLeft() const;

    // The parent named is the period base, because PlayerTaskTotal has no table. A saved field
    // added to that template would need one.
    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateDayTotal, PlayerTaskStateDayBase);
};

// Takes half the Au pool and the whole Rb pool of the week, so 100 and 30.
class PlayerTaskStateWeekTotal final : public PlayerTaskTotal<PlayerTaskStateWeekBase> {
public:
    std::string_view KindName() const override { return Fields.name; }
    TaskType Type() const override { return TaskType::WeekTotal; }
    std::int32_t RequiredQty() const override;
    float RewardPercentExp() const override { return 0.2f; }
    float RewardPercentAg() const override { return 0.0f; }
    float RewardPercentAu() const override { return 0.5f; }
    float RewardPercentRb() const override { return 1.0f; }
    void DoReward() override;

    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateWeekTotal, PlayerTaskStateWeekBase);
};

// From the fixed month pools this comes to 3900 experience, 5000 Au and 80 Rb, each at any level.
class PlayerTaskStateMonthTotal final : public PlayerTaskTotal<PlayerTaskStateMonthBase> {
public:
    std::string_view KindName() const override { return Fields.name; }
    TaskType Type() const override { return TaskType::MonthTotal; }
    std::int32_t RequiredQty() const override;
    // Ignores the stored rewardAg, so a value loaded from a save is not paid out.
    std::int32_t RewardAg() const override { return 0; }
    float RewardPercentExp() const override { return 0.39f; }
    float RewardPercentAg() const override { return 0.0f; }
    float RewardPercentAu() const override { return 0.5f; }
    float RewardPercentRb() const override { return 0.5f; }
    void DoReward() override;

    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateMonthTotal, PlayerTaskStateMonthBase);
};

class PlayerTaskStateGameTimeTotal final : public PlayerTaskTotal<PlayerTaskStateGameTimeBase> {
public:
    // Must equal the number of play-time tasks declared below. With a sixth task and this still at
    // 5, the total would be done one task early.
    static constexpr std::int32_t REQ_QTY = 5;

    std::string_view KindName() const override { return Fields.name; }
    TaskType Type() const override { return TaskType::GameTimeTotal; }
    std::int32_t RequiredQty() const override { return REQ_QTY; }
    // Goes back to the counter that AddDoneQty raises. The base's version reads processedTime,
    // which paying a play-time task does not advance.
    std::int32_t DoneQty() const override { return doneQty; }
    // The base's text divides by 60 and would show 3 of 5 tasks as 0/0.
    std::string DoneQtyStr() const override { return GetDoneQtyStr(); }
    // The five tasks take 0.05 to 0.25 of the experience pool, 0.75 together, and this is the
    // remaining quarter.
    float RewardPercentExp() const override { return 0.25f; }
    float RewardPercentAg() const override { return 0.0f; }
    float RewardPercentAu() const override { return 0.5f; }
    float RewardPercentRb() const override { return 1.0f; }

    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateGameTimeTotal, PlayerTaskStateGameTimeBase);
};

// The five play-time tasks: held by the manager, never generated.
template <std::int32_t Seconds, std::int32_t Sort>
class PlayerTaskGameTime : public PlayerTaskStateGameTimeBase {
public:
    std::int32_t RequiredQty() const override { return Seconds; }
    std::int32_t SortNumDefault() const override { return Sort; }
    float RewardPercentAg() const override { return 0.0f; }
};

// Each class needs a Fields table of its own: without it KindName would find the inherited table
// and return the name of the base, and the five kinds could not be told apart.
#define JOINERY_GAME_TIME_TASK(Class, Seconds, Sort, Exp, Au)                          \
    class Class final : public PlayerTaskGameTime<Seconds, Sort> {                     \
    public:                                                                            \
        std::string_view KindName() const override { return Fields.name; }            \
        float RewardPercentExp() const override { return Exp; }                        \
        float RewardPercentAu() const override { return Au; }                         \
        float RewardPercentRb() const override { return 0.0f; }                        \
        static constexpr auto Fields = SAVED_TABLE(Class, PlayerTaskStateGameTimeBase); \
    }

// From the Au pool of 50 the first two tasks pay 5 each and the other three 10 each. The
// requirements are 10, 20, 30, 40 and 60 minutes.
JOINERY_GAME_TIME_TASK(PlayerTaskStateGameTime1, 600, 99, 0.05f, 0.1f);
JOINERY_GAME_TIME_TASK(PlayerTaskStateGameTime2, 1200, 98, 0.1f, 0.1f);
JOINERY_GAME_TIME_TASK(PlayerTaskStateGameTime3, 1800, 97, 0.15f, 0.2f);
JOINERY_GAME_TIME_TASK(PlayerTaskStateGameTime4, 2400, 96, 0.2f, 0.2f);
JOINERY_GAME_TIME_TASK(PlayerTaskStateGameTime5, 3600, 95, 0.25f, 0.2f);

#undef JOINERY_GAME_TIME_TASK
