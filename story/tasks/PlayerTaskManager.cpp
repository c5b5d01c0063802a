/*
 * Renews the player's day, week and month tasks, counts progress on them and restores them after a
 * load. GenerateTasks is the way in: for a period that is due it reports the outgoing tasks,
 * advances the rotation, empties that period's part of taskList, refills it from the catalogue and
 * resets the period's total. Totals and play-time tasks live in their own saved slots, made on
 * first access through Held, so code that needs the full set goes through TaskListAll. The HUD
 * counters are cached beside them and stay as they are until InitDoneCounter or InitActiveCounter
 * runs again.
 */
#include "story/tasks/PlayerTaskManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/LoadedValue.h"
#include "core/server/ServerTimeManager.h"
#include "core/utils/DebugQuor.h"
#include "online/server/ServerApi.h"
#include "story/tasks/PlayerTaskCatalogue.h"

namespace {

// False both without a time manager and while that manager has no server time yet; day renewal
// waits in either case.
bool ServerTimeKnown() {
    const ServerTimeManager* serverTime = ServerTimeManager::Instance();
    return serverTime != nullptr && serverTime->IsServerDateTimeInited();
}

// A missing game or player state reads as level 0, which is below START_LVL and so counts as too
// low for tasks.
std::int32_t PlayerLevel() {
    const GameDataManager* game = GameDataManager::Instance();
    return game && game->playerState ? game->playerState->Lvl() : 0;
}

// A counter of 0, as in a new manager, is set to 1 in place, so reading a rotation also changes
// the saved field.
std::int32_t Wrapped(std::int32_t& counter, std::int32_t max) {
    if (counter <= 0) counter = PlayerTaskManager::ROTATION_COUNT_MIN;
    return counter;
}

// Steps through 1 to max and starts over: with a max of 3, a counter goes 0, 1, 2, 3, 1. With a
// max of 1 it stays at 1.
void Advance(std::int32_t& counter, std::int32_t max) {
    counter = counter + 1 > max ? PlayerTaskManager::ROTATION_COUNT_MIN : counter + 1;
}

}  // namespace

// The game data keeps ownership; the pointer is good only as long as that game holds its manager.
PlayerTaskManager* PlayerTaskManager::Instance() {
    GameDataManager* game = GameDataManager::Instance();
    return game ? game->playerTaskManager.get() : nullptr;
}

bool PlayerTaskManager::ExistsOrderIdInTmpList(std::string_view orderId) {
    return std::ranges::find(orderIdTmpList, orderId) != orderIdTmpList.end();
}

// Keeps the ids distinct, so CountOrderTmpList counts different products rather than calls.
void PlayerTaskManager::AddOrderId2TmpList(std::string_view orderId) {
    if (!ExistsOrderIdInTmpList(orderId)) orderIdTmpList.emplace_back(orderId);
}

// Init runs only when the slot is empty, so a task that came from the save keeps its progress. The
// new object is stored in the saved field itself and will be written with the next save.
template <class T>
T& PlayerTaskManager::Held(std::shared_ptr<T>& slot) {
    if (!slot) {
        slot = std::make_shared<T>();
        slot->Init();
    }
    return *slot;
}

::PlayerTaskStateDayTotal& PlayerTaskManager::DayTotal() { return Held(playerTaskStateDayTotal); }
::PlayerTaskStateWeekTotal& PlayerTaskManager::WeekTotal() { return Held(playerTaskStateWeekTotal); }
::PlayerTaskStateMonthTotal& PlayerTaskManager::MonthTotal() { return Held(playerTaskStateMonthTotal); }
::PlayerTaskStateGameTimeTotal& PlayerTaskManager::GameTimeTotal() { return Held(playerTaskStateGameTimeTotal); }

// Fills missing slots as it goes, so the pointers are not null. They do not own the tasks and must
// not outlive the slots.
std::vector<PlayerTaskStateGameTimeBase*> PlayerTaskManager::GameTimeTasks() {
    return {&Held(playerTaskStateGameTime1), &Held(playerTaskStateGameTime2), &Held(playerTaskStateGameTime3),
            &Held(playerTaskStateGameTime4), &Held(playerTaskStateGameTime5)};
}

// The list is a copy that shares the tasks, so callers may iterate it while taskList itself
// changes.
PlayerTaskManager::TaskList PlayerTaskManager::TaskListAll() {
    TaskList all = taskList;
    // These calls are made for their side effect: they fill empty slots before the slots are
    // copied below. Without them the result could hold null entries, which CountDoneTaskAll,
    // CountActiveTask and InitRewardAllTasks dereference unchecked.
    DayTotal();
    WeekTotal();
    MonthTotal();
    GameTimeTotal();
    GameTimeTasks();
    all.insert(all.end(), {playerTaskStateDayTotal, playerTaskStateWeekTotal, playerTaskStateMonthTotal,
                           playerTaskStateGameTimeTotal, playerTaskStateGameTime1, playerTaskStateGameTime2,
                           playerTaskStateGameTime3, playerTaskStateGameTime4, playerTaskStateGameTime5});
    return all;
}

PlayerTaskManager::TaskList PlayerTaskManager::TasksOfTab(TaskType type) {
    // Play-time tasks are not kept in taskList, so the filter below would not find them.
    if (type == TaskType::GameTime) {
        GameTimeTasks();
        return {playerTaskStateGameTime1, playerTaskStateGameTime2, playerTaskStateGameTime3,
                playerTaskStateGameTime4, playerTaskStateGameTime5};
    }
    TaskList tasks;
    for (const auto& task : taskList)
        if (task && task->Type() == type) tasks.push_back(task);
    return tasks;
}

// A type without a case of its own, Day included, gets the day total.
PlayerTaskState& PlayerTaskManager::TotalOf(TaskType type) {
    switch (type) {
        case TaskType::Week:
            return WeekTotal();
        case TaskType::Month:
            return MonthTotal();
        case TaskType::GameTime:
            return GameTimeTotal();
        default:
            return DayTotal();
    }
}

std::int32_t PlayerTaskManager::RotationCountDay() { return Wrapped(rotationCountDay, ROTATION_COUNT_DAY_MAX); }
std::int32_t PlayerTaskManager::RotationCountWeek() { return Wrapped(rotationCountWeek, ROTATION_COUNT_WEEK_MAX); }
std::int32_t PlayerTaskManager::RotationCountMonth() { return Wrapped(rotationCountMonth, ROTATION_COUNT_MONTH_MAX); }
void PlayerTaskManager::RotationCountDayInc() { Advance(rotationCountDay, ROTATION_COUNT_DAY_MAX); }
void PlayerTaskManager::RotationCountWeekInc() { Advance(rotationCountWeek, ROTATION_COUNT_WEEK_MAX); }
void PlayerTaskManager::RotationCountMonthInc() { Advance(rotationCountMonth, ROTATION_COUNT_MONTH_MAX); }

engine::DateTime PlayerTaskManager::DayTaskLastDTEndDay() const { return Singleton::BeginOfNextDay(dayTaskLastDT); }

// The moment from which the day tasks are due. It means something only once
// IsPTaskGenServerTimeInited is true; before that the sum starts from MinValue.
engine::DateTime PlayerTaskManager::NextDayGenServerTime() const {
    return pTaskGenServerTime.AddSeconds(pTaskGenSecToNextDay);
}

// Without a game this is false, not true, so the counters then go on to their cached values
// instead of returning 0 here.
bool PlayerTaskManager::LevelBelowStart() const {
    return GameDataManager::Instance() != nullptr && PlayerLevel() < START_LVL;
}

// The three periods share one try block: an exception that escapes the day step also skips week
// and month for this call.
void PlayerTaskManager::GenerateTasks() {
    try {
        if (GameDataManager::Instance() == nullptr || PlayerLevel() < START_LVL) return;
        GenerateDayTasks(Singleton::CurrentDateTime());
        GenerateWeekTasks(false);
        GenerateMonthTasks(false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PlayerTaskManager.GenerateTasks() | {0}", error.what()));
    }
}

// Decides by server time alone. Nothing is due while that time is unknown; with no earlier
// generation on record the tasks are due at once. Otherwise the elapsed server seconds must exceed
// the stored distance: after a generation at 22:00 that distance is 7200, so 7200 seconds is not
// yet enough and 7201 is.
bool PlayerTaskManager::CheckGenerateDayTasks(engine::DateTime /*now*/) {
    if (!ServerTimeKnown()) return false;
    if (!IsPTaskGenServerTimeInited()) return true;
    return (Singleton::CurrentServerTime() - pTaskGenServerTime).TotalSeconds() > pTaskGenSecToNextDay;
}

void PlayerTaskManager::GenerateDayTasks(engine::DateTime now) {
    if (!CheckGenerateDayTasks(now)) return;
    // Has to come before the clearing and resetting below, because the report reads the done flags
    // of the outgoing tasks.
    SendAnalytics(PlayerTaskAnalyticsType::All);
    RotationCountDayInc();
    ClearTasksByType(TaskType::Day);
    // Emptied before the refill, so product ids handed out in the previous generation do not count
    // as taken in this one.
    orderIdTmpList.clear();
    GenerateTasksByType(TaskType::Day);
    DayTotal().Init();
    DayTotal().ResetDoneQty();
    // Play-time tasks have no renewal of their own; they start over with the day.
    ResetPlayerTaskStateGameTime();
    dayTaskLastDT = now.Date();
    const bool known = ServerTimeKnown();
    if (known) {
        // The stamp is server time, while the distance to the next day comes from CurrentDateTime.
        // The check measures only server time from this stamp, so later shifts of CurrentDateTime
        // do not move the renewal. It is written after the refill, so an exception before this
        // point leaves the tasks due.
        pTaskGenServerTime = Singleton::CurrentServerTime();
        const engine::DateTime local = Singleton::CurrentDateTime();
        pTaskGenSecToNextDay = static_cast<std::int32_t>((Singleton::BeginOfNextDay(local) - local).TotalSeconds());
    }
    lastDayGetTimeSide = known ? TimeSide::Server : TimeSide::Client;
}

// A single week task left in the list blocks renewal unless force is set. There is no clock here:
// the week lasts until its tasks are gone or a caller forces it.
void PlayerTaskManager::GenerateWeekTasks(bool force) {
    const bool any = std::ranges::any_of(taskList, [](const auto& task) { return task && task->Type() == TaskType::Week; });
    if (any && !force) return;
    SendAnalytics(PlayerTaskAnalyticsType::Week);
    RotationCountWeekInc();
    ClearTasksByType(TaskType::Week);
    GenerateTasksByType(TaskType::Week);
    WeekTotal().Init();
    WeekTotal().ResetDoneQty();
}

// Works like the week: the old tasks are reported first, then the rotation moves on before the
// refill, so new tasks are built under the new rotation number.
void PlayerTaskManager::GenerateMonthTasks(bool force) {
    const bool any =
        std::ranges::any_of(taskList, [](const auto& task) { return task && task->Type() == TaskType::Month; });
    if (any && !force) return;
    SendAnalytics(PlayerTaskAnalyticsType::Month);
    RotationCountMonthInc();
    ClearTasksByType(TaskType::Month);
    GenerateTasksByType(TaskType::Month);
    MonthTotal().Init();
    MonthTotal().ResetDoneQty();
}

void PlayerTaskManager::GenerateTasksByType(TaskType period) {
    for (const PlayerTaskKind& kind : PlayerTaskCatalogue::Kinds()) {
        if (kind.period != period) continue;
        // The try block sits inside the loop over kinds, so a kind that throws loses its remaining
        // tasks while later kinds are still generated.
        try {
            // Builds up to TaskQtyInPeriod tasks of one kind; the quantity is asked of the built
            // task, so at least one is constructed. With a quantity of 3 the loop ends after i =
            // 2, since 2 + 1 >= 3. A task that CanAdd2List refuses still uses up a pass.
            for (std::int32_t i = 0;; ++i) {
                std::shared_ptr<PlayerTaskState> task = PlayerTaskState::Construct(kind.name);
                if (!task) break;
                // Totals have their own slots and must stay out of taskList, or TaskListAll would
                // hold them twice.
                if (!task->IsTotalState() && task->CanAdd2List()) taskList.push_back(task);
                if (i >= 9999 || i + 1 >= task->TaskQtyInPeriod() || task->IsTotalState()) break;
            }
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("PlayetTaskManager.GenerateTasksByType() loop error | {0}", error.what()));
        }
    }
}

// Null entries go too, whichever type is asked for.
void PlayerTaskManager::ClearTasksByType(TaskType type) {
    std::erase_if(taskList, [type](const auto& task) { return !task || task->Type() == type; });
}

void PlayerTaskManager::ResetPlayerTaskStateGameTime() {
    for (PlayerTaskStateGameTimeBase* task : GameTimeTasks()) {
        task->Init();
        task->ResetDoneQty();
    }
    GameTimeTotal().Init();
    GameTimeTotal().ResetDoneQty();
}

void PlayerTaskManager::PlayerTaskStateGameTimeAddDelta(float seconds) {
    for (PlayerTaskStateGameTimeBase* task : GameTimeTasks()) task->AddProcessedTime(seconds);
}

// The quantity is not split: if two open production tasks ask for the same product, 3 finished
// units add 3 to both. Tasks already done are passed over.
void PlayerTaskManager::OrderComplete(std::string_view productId, std::int32_t qty) {
    try {
        PlayerTaskManager* manager = Instance();
        if (manager == nullptr) return;
        for (const auto& task : manager->taskList) {
            // The cast gives null for other kinds of task and for an empty entry, so both are
            // skipped.
            auto* production = dynamic_cast<PlayerTaskStateProduceProduct*>(task.get());
            if (production && !production->IsDone() && production->OrderId() == productId) production->AddDoneQty(qty);
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PlayerTaskManager.OrderComplete() | {0}", error.what()));
    }
}

// Counts on first use and then returns the cached number. If that count threw, the flag stays
// false and the next read tries again.
std::int32_t PlayerTaskManager::TaskDoneCounter() {
    if (LevelBelowStart()) return 0;
    if (!taskDoneCounterInited_) InitDoneCounter();
    return taskDoneCounter_;
}

std::int32_t PlayerTaskManager::TaskActiveCounter() {
    if (LevelBelowStart()) return 0;
    if (!taskActiveCounterInited_) InitActiveCounter();
    return taskActiveCounter_;
}

// Covers totals and play-time tasks as well as taskList.
std::int32_t PlayerTaskManager::CountDoneTaskAll() {
    const TaskList all = TaskListAll();
    return static_cast<std::int32_t>(std::ranges::count_if(all, [](const auto& task) { return task->IsAlarmGetReward(); }));
}

// Periods are not added up: with no open day task, 2 open week tasks and 5 open month tasks the
// result is 2. Totals take part too, so an unfinished total keeps its period open even when the
// tasks under it are done.
std::int32_t PlayerTaskManager::CountActiveTask() {
    const TaskList all = TaskListAll();
    for (TaskType type : {TaskType::Day, TaskType::Week, TaskType::Month, TaskType::GameTime}) {
        const auto open = std::ranges::count_if(
            all, [type](const auto& task) { return task->Type() == type && !task->IsDone(); });
        if (open > 0) return static_cast<std::int32_t>(open);
    }
    return 0;
}

std::int32_t PlayerTaskManager::CountDoneTaskGameTime() {
    std::int32_t count = GameTimeTotal().IsAlarmGetRewardIncCounter();
    for (PlayerTaskStateGameTimeBase* task : GameTimeTasks()) count += task->IsAlarmGetRewardIncCounter();
    return count;
}

void PlayerTaskManager::InitDoneCounter() {
    try {
        taskDoneCounter_ = CountDoneTaskAll();
        taskDoneCounterInited_ = true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PlayerTaskManager.InitDoneCounter() | {0}", error.what()));
    }
    // Outside the try block, so the active counter is refreshed even when counting done tasks
    // failed.
    InitActiveCounter();
}

void PlayerTaskManager::InitActiveCounter() {
    try {
        taskActiveCounter_ = CountActiveTask();
        taskActiveCounterInited_ = true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PlayerTaskManager.InitActiveCounter() | {0}", error.what()));
    }
}

// Example: one done month task, one open week task and the five play-time tasks, two of them done,
// give a total of 20 + 5 + 5 = 30 and a done weight of 20 + 2 = 22, so about 0.73.
float PlayerTaskManager::CalcDonePercentForRating() {
    std::int32_t total = 0;
    std::int32_t done = 0;
    auto weigh = [&](const PlayerTaskState& task, std::int32_t weight) {
        total += weight;
        if (task.IsDone()) done += weight;
    };
    for (const auto& task : taskList)
        if (task) weigh(*task, task->Type() == TaskType::Month ? 20 : task->Type() == TaskType::Week ? 5 : 1);
    for (PlayerTaskStateGameTimeBase* task : GameTimeTasks()) weigh(*task, 1);
    return total == 0 ? 0.0f : static_cast<float>(done) / static_cast<float>(total);
}

std::vector<std::pair<std::string, bool>> PlayerTaskManager::BuildAnalytics(PlayerTaskAnalyticsType scope) {
    std::vector<std::pair<std::string, bool>> flags;
    // An empty list gives no flags even though the totals exist, and SendAnalytics then sends
    // nothing. This is the case at a new manager's first generation.
    if (taskList.empty()) return flags;
    // Keeps first-seen order and merges repeated keys: two tasks of one kind, one done and one
    // open, end up as a single false.
    auto put = [&flags](std::string key, bool done) {
        const auto known = std::ranges::find(flags, key, &std::pair<std::string, bool>::first);
        if (known != flags.end())
            known->second = known->second && done;
        else
            flags.emplace_back(std::move(key), done);
    };
    if (scope == PlayerTaskAnalyticsType::All) {
        for (PlayerTaskStateGameTimeBase* task : GameTimeTasks()) put(std::string(task->KindName()), task->IsDone());
        put(std::string(GameTimeTotal().KindName()), GameTimeTotal().IsDone());
        put(std::string(DayTotal().KindName()), DayTotal().IsDone());
    }
    // The All scope passes both tests and reports both totals; Week and Month report only their
    // own.
    if (scope != PlayerTaskAnalyticsType::Month) put(std::string(WeekTotal().KindName()), WeekTotal().IsDone());
    if (scope != PlayerTaskAnalyticsType::Week) put(std::string(MonthTotal().KindName()), MonthTotal().IsDone());
    std::int32_t production = 0;
    for (const auto& task : taskList) {
        if (!task) continue;
        if (scope == PlayerTaskAnalyticsType::Week && task->Type() != TaskType::Week) continue;
        if (scope == PlayerTaskAnalyticsType::Month && task->Type() != TaskType::Month) continue;
        std::string key(task->KindName());
        // Numbers follow list order from 1, so production tasks keep separate flags instead of
        // being merged by put.
        if (key == PRODUCTION_PLAYER_TASK_NAME) key += std::to_string(++production);
        put(std::move(key), task->IsDone());
    }
    return flags;
}

// Exceptions end here, so a failed report does not stop the generation that asked for it. The
// scope goes out as its number, which makes the enum's values part of the request.
void PlayerTaskManager::SendAnalytics(PlayerTaskAnalyticsType scope) {
    try {
        const auto flags = BuildAnalytics(scope);
        if (flags.empty()) return;
        if (ServerApi* api = ServerApi::Instance()) api->SendPTaskAnalytics(flags, static_cast<int>(scope));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PlayerTaskManager.SendAnalytics() | {0}", error.what()));
    }
}

void PlayerTaskManager::InitRewardAllTasks() {
    try {
        PlayerTaskManager* manager = Instance();
        if (manager == nullptr || PlayerLevel() < START_LVL + 1 || manager->taskList.empty()) return;
        for (const auto& task : manager->TaskListAll()) task->InitReward();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PlayerTaskManager.InitRewardAllTasks() | {0}", error.what()));
    }
}

// Order matters: stray entries go first, then the list is cut to its limits, and only then are the
// totals bounded by what is left.
void PlayerTaskManager::OnDeserialized() {
    // Totals and play-time tasks belong in their own slots. Removing them here also leaves only
    // the periods that the two arrays below have a place for.
    std::erase_if(taskList, [](const auto& task) { return !task || task->IsTotalState() || task->Type() == TaskType::GameTime; });
    std::size_t kept[3] = {0, 0, 0};
    // Both arrays are indexed by the numeric value of TaskType, so the order of the limits has to
    // match that enum.
    constexpr std::size_t limits[3] = {MAX_DAY_TASKS, MAX_WEEK_TASKS, MAX_MONTH_TASKS};
    const std::size_t before = taskList.size();
    // The counts are captured by reference so they carry on from task to task. Of 10 loaded day
    // tasks the first 8 stay, the last 2 go, and the warning reports 2.
    std::erase_if(taskList, [&kept, &limits](const auto& task) {
        const auto period = static_cast<std::size_t>(task->Type());
        return ++kept[period] > limits[period];
    });
    if (taskList.size() != before)
        DebugQuor::LogWarning(fmt::format("PlayerTaskManager.taskList: {0} tasks beyond a period's limit dropped",
                                          before - taskList.size()));
    // The lower bound is 0 rather than ROTATION_COUNT_MIN because 0 is the valid state before the
    // first generation.
    LoadedValue::Clamp("PlayerTaskManager.rotationCountDay", rotationCountDay, 0, ROTATION_COUNT_DAY_MAX);
    LoadedValue::Clamp("PlayerTaskManager.rotationCountWeek", rotationCountWeek, 0, ROTATION_COUNT_WEEK_MAX);
    LoadedValue::Clamp("PlayerTaskManager.rotationCountMonth", rotationCountMonth, 0, ROTATION_COUNT_MONTH_MAX);
    // Limits the wait for the next day tasks to one day, whatever the save held.
    LoadedValue::Clamp("PlayerTaskManager.pTaskGenSecToNextDay", pTaskGenSecToNextDay, 0, SECONDS_PER_DAY);
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    LoadedValue::Clamp("PlayerTaskManager.dayDoneCnt", dayDoneCnt, 0, kMax);
    LoadedValue::Clamp("PlayerTaskManager.weekDoneCnt", weekDoneCnt, 0, kMax);
    LoadedValue::Clamp("PlayerTaskManager.monthDoneCnt", monthDoneCnt, 0, kMax);
    LoadedValue::Clamp("PlayerTaskManager.gameTimeDoneCnt", gameTimeDoneCnt, 0, kMax);
    // The inner max keeps the upper bound from falling below the lower one if a requirement is
    // negative.
    for (const auto& task : taskList)
        LoadedValue::Clamp(fmt::format("{0}.doneQty", task->KindName()), task->doneQty, 0,
                           std::max(0, task->RequiredQty()));
    // The totals count rewarded tasks of their period, so never more than the period holds.
    auto bound = [this](PlayerTaskState* total, TaskType type, std::string_view field) {
        if (total == nullptr) return;
        const auto tasks = static_cast<std::int32_t>(
            std::ranges::count_if(taskList, [type](const auto& task) { return task->Type() == type; }));
        LoadedValue::Clamp(fmt::format("PlayerTaskManager.{0}.doneQty", field), total->doneQty, 0, tasks);
    };
    bound(playerTaskStateDayTotal.get(), TaskType::Day, "playerTaskStateDayTotal");
    bound(playerTaskStateWeekTotal.get(), TaskType::Week, "playerTaskStateWeekTotal");
    bound(playerTaskStateMonthTotal.get(), TaskType::Month, "playerTaskStateMonthTotal");
    // Play-time tasks are not in taskList and cannot be counted there, so this total is bounded by
    // its fixed requirement.
    if (playerTaskStateGameTimeTotal)
        LoadedValue::Clamp("PlayerTaskManager.playerTaskStateGameTimeTotal.doneQty",
                           playerTaskStateGameTimeTotal->doneQty, 0, ::PlayerTaskStateGameTimeTotal::REQ_QTY);
}
