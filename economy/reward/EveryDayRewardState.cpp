/*
 * Counts visit days and gathers their rewards until they are paid. Activate runs CheckRewardTime,
 * which measures server time from a stored anchor; a due day goes through DayChange to
 * AddRewardValue, and Activate sees it by the changed rewardDayCnt and opens the window. Pending
 * sums are kept as encoded text, one for each currency, until PayReward books them to the wallet.
 * While the server time is unknown no day is added, and the reward manager is asked to start its
 * own check.
 */
#include "economy/reward/EveryDayRewardState.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/server/ServerTimeManager.h"
#include "core/utils/DebugQuor.h"
#include "windows/reward/EveryDayRewardManager.h"
#include "windows/reward/MEMessageEveryDayRewardController.h"
#include "windows/store/DonateWindowController.h"

namespace {

constexpr std::array<std::int32_t, 5> RubRewards{5000, 10000, 20000, 40000, 80000};

bool ServerTimeKnown() {
    const ServerTimeManager* serverTime = ServerTimeManager::Instance();
    return serverTime && serverTime->IsServerDateTimeInited();
}

}  // namespace

EveryDayRewardState::EveryDayRewardState() : rewardServerTime(engine::DateTime::MinValue()) {}

EveryDayRewardState* EveryDayRewardState::Current() {
    GameDataManager* gameData = GameDataManager::Instance();
    return gameData ? gameData->everyDayRewardState.get() : nullptr;
}

void EveryDayRewardState::ActivateIfLoaded(bool forceShow) {
    try {
        if (EveryDayRewardState* state = Current()) state->Activate(forceShow);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EveryDayRewardState.ActivateIfLoaded() | {0}", error.what()));
    }
}

void EveryDayRewardState::CheckReward() {
    if (EveryDayRewardState* state = Current()) state->CheckRewardTime();
}

void EveryDayRewardState::RestartAdvertButton() {
    if (MEMessageEveryDayRewardController* window = MEMessageEveryDayRewardController::Instance())
        window->RestartAdvertButton();
}

void EveryDayRewardState::Activate(bool forceShow) {
    try {
        if (!forceShow) {
            // The day count is compared, not the level, because the level stops at 31 while the
            // count goes on rising.
            const std::int32_t before = rewardDayCnt;
            CheckRewardTime();
            if (rewardDayCnt == before) return;
        }
        if (!HasReward()) return;
        if (MEMessageEveryDayRewardController* window = MEMessageEveryDayRewardController::Instance()) {
            if (window->IsActive())
                window->InitView();
            else
                window->Show();
        }
        DonateWindowController::ResetRewardedAdvertDayCounter();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EveryDayRewardState.Activate() | {0}", error.what()));
    }
}

void EveryDayRewardState::InitRewardServerTime() {
    rewardServerTime = Singleton::CurrentServerTime();
    const engine::DateTime now = Singleton::CurrentDateTime();
    // The device's clock gives just the distance to midnight; the waiting itself is measured on
    // server time. At 22:30:00 local time the distance is 5400 s, so the next day is due once more
    // than 5400 server seconds have passed.
    const double toMidnight = (Singleton::BeginOfNextDay(now) - now).TotalSeconds();
    rewardSecToNextDay = static_cast<std::int32_t>(std::clamp(std::trunc(toMidnight), 0.0, 86400.0));
}

void EveryDayRewardState::DayChange() {
    ++rewardDayCnt;
    // The level rises before the reward is added, since the reward day is the level minus 1: the
    // first change goes from 1 to 2 and adds day 1, 5000 RUB. At 31 the level stays and day 30
    // repeats.
    if (rewardLvlInt < MAX_DAY_NUM) ++rewardLvlInt;
    AddRewardValue();
}

void EveryDayRewardState::CheckRewardTime() {
    try {
        const bool known = ServerTimeKnown();
        // Level 0 marks a state not visited yet. The first visit sets level 1, which is reward day
        // 0, so it brings no reward.
        if (rewardLvlInt == 0) {
            rewardLvlInt = FIRST_VISIT_VALUE;
            if (known) InitRewardServerTime();
            lastVisitDate = Singleton::CurrentDateTime();
        } else if (!IsRewardServerTimeInited()) {
            // An earlier visit left no anchor because the server time was unknown then. The device
            // dates are compared instead, and the anchor set below takes over from the next check.
            if (known) {
                const engine::DateTime now = Singleton::CurrentDateTime();
                if (!Singleton::CompareDayOfYear(lastVisitDate, now)) {
                    DayChange();
                    lastVisitDate = now;
                }
                InitRewardServerTime();
            }
        } else if (known) {
            const engine::DateTime server = Singleton::CurrentServerTime();
            const double elapsed = (server - rewardServerTime).TotalSeconds();
            // An absence of three days still adds one day, as DayChange runs once. An anchor later
            // than the server time is replaced too.
            if (elapsed > rewardSecToNextDay || rewardServerTime > server) {
                // This keeps a replaced anchor from paying: with the anchor ahead, elapsed is
                // negative, and within the first second after an anchor set at midnight it
                // truncates to 0.
                if (std::trunc(elapsed) >= 1.0) DayChange();
                InitRewardServerTime();
                lastVisitDate = Singleton::CurrentDateTime();
            }
        }
        if (!known) {
            if (EveryDayRewardManager* manager = EveryDayRewardManager::Instance()) manager->StartCheckReward();
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EveryDayRewardState.CheckRewardTime() | {0}", error.what()));
    }
}

std::int32_t EveryDayRewardState::GetRewardValueByDayNum(std::int32_t dayNum) {
    if (dayNum < 1 || dayNum > DAY_COUNT) return 0;
    if (dayNum < AU_REWARD_START_DAY_NUM) return RubRewards[static_cast<std::size_t>(dayNum - 1)];
    // Day 6 gives 10 gold and day 25 gives 200; from the line below, day 26 gives 1 Rb and day 30
    // gives 5.
    if (dayNum < RB_REWARD_START_DAY_NUM) return 10 * (dayNum - 5);
    return dayNum - 25;
}

Currency EveryDayRewardState::GetRewardCurrency(std::int32_t dayNum) {
    if (dayNum < AU_REWARD_START_DAY_NUM) return Currency::RUB;
    if (dayNum < RB_REWARD_START_DAY_NUM) return Currency::Gold;
    return Currency::Rb;
}

void EveryDayRewardState::AddRewardValue() {
    // Past the last day every day gives the last day's reward.
    const std::int32_t dayNum = std::min(RewardDayNum(), DAY_COUNT);
    const std::int64_t value = GetRewardValueByDayNum(dayNum);
    // The caps of 1000 and 100 hold one day's value, not the pending total, which grows while
    // unpaid. On reward day 0 the value is 0 and the RUB branch adds nothing.
    if (dayNum >= RB_REWARD_START_DAY_NUM)
        SetCurrentRbReward(CurrentRbReward() + std::min<std::int64_t>(value, MAX_RB_REWARD));
    else if (dayNum < AU_REWARD_START_DAY_NUM)
        SetCurrentRubReward(CurrentRubReward() + value);
    else
        SetCurrentGoldReward(CurrentGoldReward() + std::min<std::int64_t>(value, MAX_AU_REWARD));
}

bool EveryDayRewardState::HasReward() const {
    return CurrentRubReward() > 0 || CurrentGoldReward() > 0 || CurrentRbReward() > 0;
}

void EveryDayRewardState::PayReward() {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        PlayerState* wallet = gameData ? gameData->playerState.get() : nullptr;
        if (wallet) {
            // The amounts are read before the first booking, and the pending sums are zeroed
            // afterwards so that a second call finds nothing to pay.
            const struct {
                Currency currency;
                std::int64_t amount;
                std::string_view transId;
            } payments[] = {{Currency::Gold, CurrentGoldReward(), TRANS_ID_GOLD},
                            {Currency::RUB, CurrentRubReward(), TRANS_ID_RUB},
                            {Currency::Rb, CurrentRbReward(), TRANS_ID_RB}};
            for (const auto& payment : payments)
                if (payment.amount > 0)
                    wallet->CommitBuyTrans(payment.transId, payment.currency, static_cast<double>(payment.amount), 0,
                                           true, false, true);
        }
        SetCurrentRubReward(0);
        SetCurrentGoldReward(0);
        SetCurrentRbReward(0);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EveryDayRewardState.PayReward() | {0}", error.what()));
    }
}

// Pending sums are decoded on each read and encoded on each write, so a new value has to go
// through the setters.
std::int64_t EveryDayRewardState::CurrentRubReward() const { return PlayerState::Decrypt(currentRubRewardStr); }
std::int64_t EveryDayRewardState::CurrentGoldReward() const { return PlayerState::Decrypt(currentGoldRewardStr); }
std::int64_t EveryDayRewardState::CurrentRbReward() const { return PlayerState::Decrypt(currentRbRewardStr); }
void EveryDayRewardState::SetCurrentRubReward(std::int64_t value) { currentRubRewardStr = PlayerState::Encrypt(value); }
void EveryDayRewardState::SetCurrentGoldReward(std::int64_t value) {
    currentGoldRewardStr = PlayerState::Encrypt(value);
}
void EveryDayRewardState::SetCurrentRbReward(std::int64_t value) { currentRbRewardStr = PlayerState::Encrypt(value); }

void EveryDayRewardState::OnDeserialized() {
    const auto bound = [](std::int32_t& value, std::int32_t low, std::int32_t high, std::string_view name) {
        if (value >= low && value <= high) return;
        DebugQuor::LogWarning(fmt::format("EveryDayRewardState: a saved {0} of {1} is held to {2}..{3}", name, value,
                                          low, high));
        value = std::clamp(value, low, high);
    };
    // A negative level becomes 0 and is treated as a first visit; one of 40 becomes 31, the value
    // at which DayChange stops raising it.
    bound(rewardLvlInt, 0, MAX_DAY_NUM, "rewardLvlInt");
    bound(rewardSecToNextDay, 0, Singleton::SEC_IN_DAY, "rewardSecToNextDay");
    if (rewardDayCnt < 0) rewardDayCnt = 0;
    // A pending text that does not decode is logged by the decoding and reads as 0 from here on.
    for (std::string* pending : {&currentRubRewardStr, &currentGoldRewardStr, &currentRbRewardStr})
        if (!pending->empty() && PlayerState::Decrypt(*pending) <= 0) pending->clear();
}
