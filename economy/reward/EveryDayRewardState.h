#pragma once
// The daily reward, saved with the game as GameDataManager's everyDayRewardState. Every new calendar day on which
// the game is opened moves the reward day on by one and adds that day's reward to what is pending; closing the
// window pays it. Days are counted on the server's clock from an anchor at the device's next local midnight, so a
// device clock set forward makes no day.
#include <cstdint>
#include <string>

#include "core/utils/GameEnums.h"
#include "engine/serial/Table.h"
#include "engine/time/DateTime.h"

class EveryDayRewardState final : public engine::serial::Saved {
public:
    static constexpr std::int32_t MAX_DAY_NUM = 31;
    static constexpr std::int32_t FIRST_VISIT_VALUE = 1;
    static constexpr std::int32_t FIRST_REWARD_VALUE = 2;
    static constexpr std::int32_t AU_REWARD_START_DAY_NUM = 6;
    static constexpr std::int32_t RB_REWARD_START_DAY_NUM = 26;
    static constexpr std::int32_t MAX_AU_REWARD = 1000;
    static constexpr std::int32_t MAX_RB_REWARD = 100;
    static constexpr std::int32_t DAY_COUNT = 30;
    static constexpr std::string_view TRANS_ID_GOLD = "TR_ID_20";
    static constexpr std::string_view TRANS_ID_RUB = "TR_ID_22";
    static constexpr std::string_view TRANS_ID_RB = "TR_ID_53";

    EveryDayRewardState();

    // Activate on the live game's state, when there is one; a failure is logged.
    static void ActivateIfLoaded(bool forceShow);
    static void CheckReward();
    // The live game's state; nullptr without one.
    static EveryDayRewardState* Current();
    // The doubling buttons of the windows shown since start again from their loading look.
    static void RestartAdvertButton();

    // The day check; on a new day the window shows (or redraws) and the store's advert counters start anew.
    void Activate(bool forceShow);
    void CheckRewardTime();
    void AddRewardValue();
    bool HasReward() const;
    void PayReward();
    // The doubling: the current day's reward once more.
    void RewardAdvert() { AddRewardValue(); }

    static std::int32_t GetRewardValueByDayNum(std::int32_t dayNum);
    static Currency GetRewardCurrency(std::int32_t dayNum);
    bool IsActiveLvl(std::int32_t dayNum) const { return dayNum <= RewardDayNum(); }
    std::int32_t RewardDayNum() const { return rewardLvlInt - 1; }
    std::int32_t RewardLvlInt() const { return rewardLvlInt; }
    std::int32_t RewardDayCnt() const { return rewardDayCnt; }
    engine::DateTime LastVisitDate() const { return lastVisitDate; }
    bool IsRewardServerTimeInited() const { return rewardServerTime != engine::DateTime::MinValue(); }
    std::int64_t CurrentRubReward() const;
    std::int64_t CurrentGoldReward() const;
    std::int64_t CurrentRbReward() const;
    void SetCurrentRubReward(std::int64_t value);
    void SetCurrentGoldReward(std::int64_t value);
    void SetCurrentRbReward(std::int64_t value);

    // A loaded record within its ranges: the reward level 0..31, the seconds to midnight 0..86400 (logged).
    void OnDeserialized() override;

    engine::DateTime lastVisitDate;
    std::int32_t rewardDayCnt = 0;
    std::int32_t rewardLvlInt = 0;
    std::int32_t currentRubReward = 0;
    std::int32_t currentGoldReward = 0;
    std::int32_t currentRbReward = 0;
    std::string currentRubRewardStr;
    std::string currentGoldRewardStr;
    std::string currentRbRewardStr;
    engine::DateTime rewardServerTime;
    std::int32_t rewardSecToNextDay = 0;

    static constexpr auto Fields = SAVED_TABLE(
        EveryDayRewardState, engine::serial::Saved, SAVED_FIELD(EveryDayRewardState, lastVisitDate),
        SAVED_FIELD(EveryDayRewardState, rewardDayCnt), SAVED_FIELD(EveryDayRewardState, rewardLvlInt),
        SAVED_FIELD(EveryDayRewardState, currentRubReward), SAVED_FIELD(EveryDayRewardState, currentGoldReward),
        SAVED_FIELD(EveryDayRewardState, currentRbReward), SAVED_FIELD(EveryDayRewardState, currentRubRewardStr),
        SAVED_FIELD(EveryDayRewardState, currentGoldRewardStr), SAVED_FIELD(EveryDayRewardState, currentRbRewardStr),
        SAVED_FIELD(EveryDayRewardState, rewardServerTime), SAVED_FIELD(EveryDayRewardState, rewardSecToNextDay));

private:
    void InitRewardServerTime();
    void DayChange();
};
