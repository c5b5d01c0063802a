/*
 * Carries a task from creation to payout. Construct builds it and runs Init, which fixes the
 * rewards; game events then raise its counter through AddDoneQty, and Reward lets a finished task
 * through to DoReward once. DoReward credits the wallet and advances the total of the task's
 * period, which is later paid by the same route. Amounts and progress are read through virtual
 * methods, so kinds can replace them without changing this flow.
 */
#include "story/tasks/PlayerTaskState.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <limits>
#include <typeinfo>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LoadedValue.h"
#include "core/utils/DebugQuor.h"
#include "story/tasks/PlayerTaskCatalogue.h"
#include "story/tasks/PlayerTaskManager.h"
#include "windows/UIManager.h"

std::shared_ptr<PlayerTaskState> PlayerTaskState::Construct(std::string_view kind) {
    const PlayerTaskKind* entry = PlayerTaskCatalogue::Find(kind);
    if (entry == nullptr) return nullptr;
    std::shared_ptr<PlayerTaskState> task = entry->construct();
    // Init is called on the finished object because it uses virtual methods of the concrete kind,
    // which a base constructor could not reach.
    task->Init();
    return task;
}

void PlayerTaskState::AddDoneQtyByType(std::string_view kind, std::int32_t qty) {
    try {
        PlayerTaskManager* manager = PlayerTaskManager::Instance();
        if (manager == nullptr) return;
        for (const auto& task : manager->taskList) {
            if (task && task->KindName() == kind) {
                task->AddDoneQty(qty);
                return;
            }
        }
    } catch (const std::exception& error) {
        // A task that throws a standard exception is logged here, so the event that reported the
        // progress carries on.
        DebugQuor::LogError(fmt::format("PlayerTaskState.AddDoneQtyByType() | {0}", error.what()));
    }
}

std::int32_t PlayerTaskState::CountDoneQtyByType(TaskType type) {
    PlayerTaskManager* manager = PlayerTaskManager::Instance();
    if (manager == nullptr) return 0;
    // Play-time tasks are counted by the manager itself, not from taskList.
    if (type == TaskType::GameTime) return manager->CountDoneTaskGameTime();
    std::int32_t count = 0;
    for (const auto& task : manager->taskList)
        if (task && task->Type() == type) count += task->IsAlarmGetRewardIncCounter();
    // The loop misses the totals, as their types differ from the period's. With every day task
    // paid the loop gives 0, and a waiting day total still makes the result 1.
    if (type == TaskType::Day) count += manager->DayTotal().IsAlarmGetRewardIncCounter();
    if (type == TaskType::Week) count += manager->WeekTotal().IsAlarmGetRewardIncCounter();
    if (type == TaskType::Month) count += manager->MonthTotal().IsAlarmGetRewardIncCounter();
    return count;
}

engine::GameObject* PlayerTaskState::GetTilePrefab(ItemPrefabType /*prefabType*/) {
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->prefabWindowTilePlayerTask.Get() : nullptr;
}

void PlayerTaskState::DoReward() {
    // Set before any payment, so a Reward call arriving while the payment runs does not pay again.
    // This method checks nothing itself; callers go through Reward.
    isRewarded = true;
    GameDataManager* game = GameDataManager::Instance();
    if (game != nullptr && game->playerState) {
        PlayerState& wallet = *game->playerState;
        if (RewardAg() > 0) wallet.CommitBuyTrans("TR_ID_48", Currency::RUB, RewardAg(), 0, true, false, true);
        if (RewardAu() > 0) wallet.CommitBuyTrans("TR_ID_49", Currency::Gold, RewardAu(), 0, true, false, true);
        if (RewardRb() > 0) wallet.CommitBuyTrans("TR_ID_49_1", Currency::Rb, RewardRb(), 0, true, false, true);
        if (RewardExp() > 0) wallet.AddExpMultiLvl(RewardExp());
    }
    PlayerTaskManager* manager = PlayerTaskManager::Instance();
    if (manager == nullptr) return;
    // Totals fall to the default branch, so paying one does not advance any total. AddDoneQty caps
    // the total at its own requirement, and the manager's done counters rise separately.
    switch (Type()) {
        case TaskType::Day:
            manager->DayTotal().AddDoneQty(1);
            ++manager->dayDoneCnt;
            break;
        case TaskType::Week:
            manager->WeekTotal().AddDoneQty(1);
            ++manager->weekDoneCnt;
            break;
        case TaskType::Month:
            manager->MonthTotal().AddDoneQty(1);
            ++manager->monthDoneCnt;
            break;
        case TaskType::GameTime:
            manager->GameTimeTotal().AddDoneQty(1);
            ++manager->gameTimeDoneCnt;
            break;
        default:
            break;
    }
}

// Clearing the count and the flag together lets the task be earned again. The reward amounts stay
// as they were until InitReward runs.
void PlayerTaskState::ResetDoneQty() {
    doneQty = 0;
    isRewarded = false;
    forceUpdateView = true;
}

std::int32_t PlayerTaskState::GetTotalRewardExp() const {
    const GameDataManager* game = GameDataManager::Instance();
    if (game == nullptr || !game->playerState) return 0;
    // With a factor of 0.05 and a level of 1010 the share is 50.5, rounded up to 51, which beats a
    // minimum of 50.
    const float share = GetTotalRewardExpFactor() * static_cast<float>(game->playerState->GetExp4LvlUp());
    return std::max(static_cast<std::int32_t>(std::ceil(share)), GetRewardExpTotalMin());
}

// Stores the amounts, so a later level-up does not change them. Where the experience pool depends
// on the player's level, the player state must exist first or that reward becomes 0.
void PlayerTaskState::InitReward() {
    rewardExp = CalcReward(GetTotalRewardExp(), RewardPercentExp());
    rewardAg = CalcReward(GetTotalRewardAg(), RewardPercentAg());
    rewardAu = CalcReward(GetTotalRewardAu(), RewardPercentAu());
    rewardRb = CalcReward(GetTotalRewardRb(), RewardPercentRb());
    forceUpdateView = true;
}

void PlayerTaskState::GoToActionRun() {
    UIManager::CloseAllWindows(true, UIManager::DefaultWindowType::PlayerTask, true);
}

std::int32_t PlayerTaskState::SortNum() const {
    // Tested first because a paid task still counts as done and would otherwise sort among the
    // waiting rewards.
    if (isRewarded) return SORT_NUM_REWARDED;
    return IsDone() ? SORT_NUM_REWARD_WAITS : SORT_NUM_OPEN;
}

void PlayerTaskState::Reward() {
    // The requirement is tested again since a kind may override IsDone; a total over an empty
    // period is thus not paid.
    if (IsDone() && !isRewarded && RequiredQty() > 0) DoReward();
}

std::int32_t PlayerTaskState::AddDoneQty(std::int32_t qty) {
    // With 3 stored and 5 reported, best-value kinds hold 5 and adding kinds 8, before the cap.
    // The sum is made in 64 bits so that it cannot overflow.
    if (DoneQtyMaxValue())
        doneQty = std::max(doneQty, qty);
    else
        doneQty = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(std::int64_t{doneQty} + qty, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()));
    // Also lowers a count already stored when the requirement has shrunk: 4 becomes 3 once only 3
    // are required.
    doneQty = std::min(doneQty, RequiredQty());
    return doneQty;
}

float PlayerTaskState::DonePart() const {
    // Avoids a division by zero and shows a full bar, although IsDone denies such a task by
    // default.
    if (RequiredQty() == 0) return 1.0f;
    return static_cast<float>(DoneQty()) / static_cast<float>(RequiredQty());
}

std::string PlayerTaskState::GetDoneQtyStr() const { return fmt::format("{0}/{1}", DoneQty(), RequiredQty()); }
std::string PlayerTaskState::RewardExpStr() const { return Singleton::Int2Str(RewardExp(), true); }
std::string PlayerTaskState::RewardAgStr() const { return Singleton::Int2Str(RewardAg(), true); }
std::string PlayerTaskState::RewardAuStr() const { return Singleton::Int2Str(RewardAu(), true); }
std::string PlayerTaskState::RewardRbStr() const { return Singleton::Int2Str(RewardRb(), true); }

std::int32_t PlayerTaskState::CalcReward(std::int32_t total, float percent) {
    const float amount = std::ceil(percent * static_cast<float>(total));
    // Written as a negation so that NaN also ends as 0.
    if (!(amount > 0.0f)) return 0;
    // As a float the limit rounds up to 2147483648, so this comparison catches each value the cast
    // below could not hold.
    if (amount >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(amount);
}

bool PlayerTaskState::AllowedInCurrentRotation() const {
    // A task with number 2 is admitted only while the counter of its period is 2.
    return RotationNum() == 0 || RotationNum() == RotationCounter();
}

// Overrides call this before checking their own fields. The kind's name prefixes each field so
// that a corrected value can be traced to its task.
void PlayerTaskState::OnDeserialized() {
    const std::string field = fmt::format("{0}.", KindName());
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    LoadedValue::Clamp(field + "doneQty", doneQty, 0, kMax);
    LoadedValue::Clamp(field + "rewardExp", rewardExp, 0, kMax);
    LoadedValue::Clamp(field + "rewardAg", rewardAg, 0, kMax);
    LoadedValue::Clamp(field + "rewardAu", rewardAu, 0, kMax);
    LoadedValue::Clamp(field + "rewardRb", rewardRb, 0, kMax);
}

std::string PlayerTaskState::Label(std::string_view label) { return LangManager::Translate(label); }
