/*
 * Supplies the counts, countdown and follow-up actions behind the day, week, month and play-time
 * tasks. The three calendar totals store no requirement: it is counted from the manager's taskList
 * at each call, so it follows the list. Paying one of them runs the common payout first and then
 * its own consequence. Play-time tasks measure progress in processedTime, so reset and load treat
 * that field on top of the base's work.
 */
#include "story/tasks/PlayerTaskPeriods.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/LoadedValue.h"
#include "core/server/ServerTimeManager.h"
#include "core/utils/TextFormat.h"
#include "story/tasks/PlayerTaskManager.h"
#include "windows/UIManager.h"

namespace {

constexpr std::string_view TOTAL_LABEL = "LBLW0377";
constexpr std::string_view GAME_TIME_LABEL = "LBLW0401";

// Empty slots are skipped, and the totals have types of their own, so they do not raise the count.
// With no manager the result is 0, and a total that requires 0 cannot be paid.
std::int32_t CountOfType(PlayerTaskState::TaskType type) {
    PlayerTaskManager* manager = PlayerTaskManager::Instance();
    if (manager == nullptr) return 0;
    return static_cast<std::int32_t>(std::ranges::count_if(
        manager->taskList, [type](const auto& task) { return task && task->Type() == type; }));
}

// Seconds as an integer the timer text can take: whole seconds within 0 to a day.
std::int32_t WithinADay(double seconds) {
    // NaN would pass through clamp, and converting it to an integer is undefined, so non-finite
    // input ends here as 0.
    if (!std::isfinite(seconds)) return 0;
    return static_cast<std::int32_t>(std::clamp(seconds, 0.0, double{PlayerTaskManager::SECONDS_PER_DAY}));
}

}  // namespace

std::int32_t PlayerTaskStateDayBase::RotationCounter() const {
    PlayerTaskManager* manager = PlayerTaskManager::Instance();
    return manager ? manager->RotationCountDay() : 0;
}

bool PlayerTaskStateDayBase::LockUITile() const {
    const ServerTimeManager* serverTime = ServerTimeManager::Instance();
    return serverTime == nullptr || !serverTime->IsServerDateTimeInited();
}

std::int32_t PlayerTaskStateWeekBase::RotationCounter() const {
    PlayerTaskManager* manager = PlayerTaskManager::Instance();
    return manager ? manager->RotationCountWeek() : 0;
}

std::int32_t PlayerTaskStateMonthBase::RotationCounter() const {
    PlayerTaskManager* manager = PlayerTaskManager::Instance();
    return manager ? manager->RotationCountMonth() : 0;
}

std::string PlayerTaskStateGameTimeBase::DoneQtyStr() const {
    return fmt::format("{0}/{1}", DoneQtyMin(), ReqQtyMin());
}

std::string PlayerTaskStateGameTimeBase::Description() const {
    return TextFormat::Format(LangManager::Translate(GAME_TIME_LABEL), ReqQtyMin());
}

// DoneQty reads processedTime, which the base reset does not touch; left as it was, a finished
// task would at once be done and unpaid again.
void PlayerTaskStateGameTimeBase::ResetDoneQty() {
    PlayerTaskState::ResetDoneQty();
    processedTime = 0.0f;
}

// Negative or non-finite deltas add nothing. At 595 of 600 seconds a delta of 10 gives 600,
// exactly the requirement.
float PlayerTaskStateGameTimeBase::AddProcessedTime(float delta) {
    if (std::isfinite(delta) && delta > 0.0f) processedTime += delta;
    processedTime = std::min(processedTime, static_cast<float>(RequiredQty()));
    return processedTime;
}

void PlayerTaskStateGameTimeBase::OnDeserialized() {
    PlayerTaskState::OnDeserialized();
    LoadedValue::FiniteNotNegative(fmt::format("{0}.processedTime", KindName()), processedTime);
    processedTime = std::min(processedTime, static_cast<float>(RequiredQty()));
}

template <class Period>
std::string PlayerTaskTotal<Period>::Description() const {
    return LangManager::Translate(TOTAL_LABEL);
}
// Description is defined in this source file, so each base needs its instantiation here; a total
// over another base would not link without one.
template class PlayerTaskTotal<PlayerTaskStateDayBase>;
template class PlayerTaskTotal<PlayerTaskStateWeekBase>;
template class PlayerTaskTotal<PlayerTaskStateMonthBase>;
template class PlayerTaskTotal<PlayerTaskStateGameTimeBase>;

std::int32_t PlayerTaskStateDayTotal::RequiredQty() const { return CountOfType(TaskType::Day); }

void PlayerTaskStateDayTotal::DoReward() {
    PlayerTaskState::DoReward();
    PlayerTaskState::AddDoneQtyByType<PlayerTaskStateDoDaily>(1);
    PlayerTaskState::AddDoneQtyByType<PlayerTaskStateDoDailyMonth>(1);
}

// With server time the rest is the seconds to the next day noted at generation less those passed
// since: 3600 noted and 600 passed leave 3000.
std::int32_t PlayerTaskStateDayTotal::SecondsLeft() const {
    PlayerTaskManager* manager = PlayerTaskManager::Instance();
    if (manager == nullptr) return 0;
    if (manager->UserServerTime()) {
        if (!manager->IsPTaskGenServerTimeInited()) return 0;
        const double since = (Singleton::CurrentServerTime() - manager->pTaskGenServerTime).TotalSeconds();
        return WithinADay(double{manager->pTaskGenSecToNextDay} - since);
    }
    return WithinADay((manager->DayTaskLastDTEndDay() - Singleton::CurrentDateTime()).TotalSeconds());
}

std::string PlayerTaskStateDayTotal::TimeLimitStr() const {
    return UIManager::Int2TimeStrWithNoDays(SecondsLeft(), true);
}

std::int32_t PlayerTaskStateWeekTotal::RequiredQty() const { return CountOfType(TaskType::Week); }

// Payment and the rewarded flag are settled before the manager is asked to generate week tasks.
void PlayerTaskStateWeekTotal::DoReward() {
    PlayerTaskState::DoReward();
    if (PlayerTaskManager* manager = PlayerTaskManager::Instance()) manager->GenerateWeekTasks(true);
}

std::int32_t PlayerTaskStateMonthTotal::RequiredQty() const { return CountOfType(TaskType::Month); }

void PlayerTaskStateMonthTotal::DoReward() {
    PlayerTaskState::DoReward();
    if (PlayerTaskManager* manager = PlayerTaskManager::Instance()) manager->GenerateMonthTasks(true);
}
