#pragma once
// Every player task of the game, saved with it: the current day, week and month tasks, the four totals and the five
// play-time tasks. The tick renews the periods (the day by the server-time estimate, week and month once their
// tasks are gone or their total collected), the frame counts played time, finished units reach the production
// tasks, and the HUD's two counters are kept here, recounted once a tick.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serial/Table.h"
#include "engine/time/DateTime.h"
#include "story/tasks/PlayerTaskKinds.h"

class PlayerTaskManager final : public engine::serial::Saved {
public:
    using TaskType = PlayerTaskState::TaskType;
    using TaskList = std::vector<std::shared_ptr<PlayerTaskState>>;
    enum class TimeSide : std::int32_t { Server = 0, Client = 1 };
    enum class PlayerTaskAnalyticsType : std::int32_t { All = 0, Week = 1, Month = 2 };

    static constexpr std::int32_t START_LVL = 3;
    static constexpr std::int32_t ROTATION_COUNT_MIN = 1;
    static constexpr std::int32_t ROTATION_COUNT_DAY_MAX = 3;
    static constexpr std::int32_t ROTATION_COUNT_WEEK_MAX = 2;
    static constexpr std::int32_t ROTATION_COUNT_MONTH_MAX = 1;
    static constexpr std::string_view PRODUCTION_PLAYER_TASK_NAME = "PlayerTaskStateProduceProduct";
    // The most tasks one generation can list of each period; a loaded list beyond them is cut.
    static constexpr std::size_t MAX_DAY_TASKS = 8;
    static constexpr std::size_t MAX_WEEK_TASKS = 6;
    static constexpr std::size_t MAX_MONTH_TASKS = 7;
    static constexpr std::int32_t SECONDS_PER_DAY = 86400;

    // The live game's manager; nullptr without a game.
    static PlayerTaskManager* Instance();

    // Product ids handed to production tasks in the current day generation.
    static inline std::vector<std::string> orderIdTmpList;
    static void ResetStatics() { orderIdTmpList.clear(); }
    static bool ExistsOrderIdInTmpList(std::string_view orderId);
    static void AddOrderId2TmpList(std::string_view orderId);
    static std::int32_t CountOrderTmpList() { return static_cast<std::int32_t>(orderIdTmpList.size()); }
    static const std::vector<std::string>& GetOrderTmpList() { return orderIdTmpList; }

    // Made on first access (C++ cannot name a member function after its own class, as the saved fields are).
    ::PlayerTaskStateDayTotal& DayTotal();
    ::PlayerTaskStateWeekTotal& WeekTotal();
    ::PlayerTaskStateMonthTotal& MonthTotal();
    ::PlayerTaskStateGameTimeTotal& GameTimeTotal();
    // The play-time tasks 1 to 5 in order.
    std::vector<PlayerTaskStateGameTimeBase*> GameTimeTasks();
    // taskList, then the day, week, month and play-time totals, then the play-time tasks 1 to 5.
    TaskList TaskListAll();
    // The tasks a tab of the window lists: the period's tasks (or the play-time tasks), in list order.
    TaskList TasksOfTab(TaskType type);
    // The total a tab shows above its tasks.
    PlayerTaskState& TotalOf(TaskType type);

    std::int32_t RotationCountDay();
    std::int32_t RotationCountWeek();
    std::int32_t RotationCountMonth();
    void RotationCountDayInc();
    void RotationCountWeekInc();
    void RotationCountMonthInc();

    engine::DateTime DayTaskLastDT() const { return dayTaskLastDT; }
    engine::DateTime DayTaskLastDTEndDay() const;
    bool IsPTaskGenServerTimeInited() const { return pTaskGenServerTime != engine::DateTime::MinValue(); }
    bool UserServerTime() const { return lastDayGetTimeSide == TimeSide::Server; }
    engine::DateTime NextDayGenServerTime() const;

    // The tick's entry: from level 3, the day, then the week, then the month.
    void GenerateTasks();
    bool CheckGenerateDayTasks(engine::DateTime now);
    void GenerateDayTasks(engine::DateTime now);
    void GenerateWeekTasks(bool force);
    void GenerateMonthTasks(bool force);
    // The catalogue's kinds of that period base, in catalogue order, each admitted on its own.
    void GenerateTasksByType(TaskType period);
    void ClearTasksByType(TaskType type);
    void ResetPlayerTaskStateGameTime();

    // The frame's entry: played seconds to the five play-time tasks.
    void PlayerTaskStateGameTimeAddDelta(float seconds);
    // Finished units of a product to the open production tasks asking for it.
    static void OrderComplete(std::string_view productId, std::int32_t qty);

    // The HUD counters: 0 below level 3, else the cached counts (at most a tick old).
    std::int32_t TaskDoneCounter();
    std::int32_t TaskActiveCounter();
    std::int32_t CountDoneTaskAll();
    // The open tasks of the first period, day to play time, that has any.
    std::int32_t CountActiveTask();
    std::int32_t CountDoneTaskGameTime();
    void InitDoneCounter();
    void InitActiveCounter();

    // The weighted share of done tasks: a month task 20, a week task 5, any other 1; the totals not at all.
    float CalcDonePercentForRating();
    // Each task's done flag by class name (production tasks numbered, repeated keys joined by and); empty for an
    // empty list.
    std::vector<std::pair<std::string, bool>> BuildAnalytics(PlayerTaskAnalyticsType scope);
    void SendAnalytics(PlayerTaskAnalyticsType scope);
    // From level 4, every task's reward amounts follow the level.
    static void InitRewardAllTasks();

    // A loaded manager is bounded: at most MAX_*_TASKS of each period (the rest dropped), counts within their
    // requirements, rotations within their ranges, the seconds to the next day within a day.
    void OnDeserialized() override;

    std::int32_t rotationCountDay = 0;
    std::int32_t rotationCountWeek = 0;
    std::int32_t rotationCountMonth = 0;
    engine::DateTime dayTaskLastDT;
    TaskList taskList;
    std::shared_ptr<PlayerTaskStateDayTotal> playerTaskStateDayTotal;
    std::shared_ptr<PlayerTaskStateWeekTotal> playerTaskStateWeekTotal;
    std::shared_ptr<PlayerTaskStateMonthTotal> playerTaskStateMonthTotal;
    std::shared_ptr<PlayerTaskStateGameTimeTotal> playerTaskStateGameTimeTotal;
    engine::DateTime pTaskGenServerTime = engine::DateTime::MinValue();
    std::int32_t pTaskGenSecToNextDay = 0;
    TimeSide lastDayGetTimeSide = TimeSide::Server;
    std::shared_ptr<PlayerTaskStateGameTime1> playerTaskStateGameTime1;
    std::shared_ptr<PlayerTaskStateGameTime2> playerTaskStateGameTime2;
    std::shared_ptr<PlayerTaskStateGameTime3> playerTaskStateGameTime3;
    std::shared_ptr<PlayerTaskStateGameTime4> playerTaskStateGameTime4;
    std::shared_ptr<PlayerTaskStateGameTime5> playerTaskStateGameTime5;
    std::int32_t dayDoneCnt = 0;
    std::int32_t weekDoneCnt = 0;
    std::int32_t monthDoneCnt = 0;
    std::int32_t gameTimeDoneCnt = 0;

    static constexpr auto Fields = SAVED_TABLE(PlayerTaskManager, engine::serial::Saved,
        SAVED_FIELD(PlayerTaskManager, rotationCountDay),
        SAVED_FIELD(PlayerTaskManager, rotationCountWeek),
        SAVED_FIELD(PlayerTaskManager, rotationCountMonth),
        SAVED_FIELD(PlayerTaskManager, dayTaskLastDT),
        SAVED_FIELD(PlayerTaskManager, taskList),
        SAVED_FIELD(PlayerTaskManager, playerTaskStateDayTotal),
        SAVED_FIELD(PlayerTaskManager, playerTaskStateWeekTotal),
        SAVED_FIELD(PlayerTaskManager, playerTaskStateMonthTotal),
        SAVED_FIELD(PlayerTaskManager, playerTaskStateGameTimeTotal),
        SAVED_FIELD(PlayerTaskManager, pTaskGenServerTime),
        SAVED_FIELD(PlayerTaskManager, pTaskGenSecToNextDay),
        SAVED_FIELD(PlayerTaskManager, lastDayGetTimeSide),
        SAVED_FIELD(PlayerTaskManager, playerTaskStateGameTime1),
        SAVED_FIELD(PlayerTaskManager, playerTaskStateGameTime2),
        SAVED_FIELD(PlayerTaskManager, playerTaskStateGameTime3),
        SAVED_FIELD(PlayerTaskManager, playerTaskStateGameTime4),
        SAVED_FIELD(PlayerTaskManager, playerTaskStateGameTime5),
        SAVED_FIELD(PlayerTaskManager, dayDoneCnt),
        SAVED_FIELD(PlayerTaskManager, weekDoneCnt),
        SAVED_FIELD(PlayerTaskManager, monthDoneCnt),
        SAVED_FIELD(PlayerTaskManager, gameTimeDoneCnt));

private:
    template <class T>
    T& Held(std::shared_ptr<T>& slot);
    bool LevelBelowStart() const;

    bool taskDoneCounterInited_ = false;
    std::int32_t taskDoneCounter_ = 0;
    bool taskActiveCounterInited_ = false;
    std::int32_t taskActiveCounter_ = 0;
};
