// Reminders while the game is away: one build per stay in the background, each builder's time, condition, text
// and channel, the 365-day bound, the broken-machine share and the level forecast, over a running factory with a
// scripted notification service and the clock in a time zone of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "engine/app/LocalNotifications.h"
#include "core/utils/TextFormat.h"
#include "factory/MachineResearchState.h"
#include "factory/ProductResearchState.h"
#include "factory/ResearchDataManager.h"
#include "story/NotifController.h"
#include "economy/reward/EveryDayRewardState.h"
#include "story/NotifLevelForecast.h"
#include "story/tasks/PlayerTaskKinds.h"
#include "story/tasks/PlayerTaskManager.h"
#include "tests/economy/SimulationTest.h"
#include "tests/support/ScriptedNotificationService.h"

namespace story::testing {
namespace {

using joinery::testing::ScriptedNotificationService;
// Builds reminders into a scripted notification service and reads back their texts, channels and
// delays against a clock the tests control. The first fixture runs NotifController over a
// simulated factory, where most builders are called one at a time so that each schedule can be
// checked alone. Some builders also return their event's seconds, and later ones take such times
// as limits: the payday bounds the store reminder, and payday and overflow bound the level
// reminder. The second fixture feeds NotifLevelForecast with orders made by hand and needs no game
// at all.
constexpr double Day = 86400.0;

// Counts the entries that have both the level and the fragment, so the same text logged at another
// level does not count.
long Lines(const engine::CapturingSink& log, std::string_view fragment, engine::LogLevel level) {
    return std::ranges::count_if(log.entries, [&](const auto& e) {
        return e.level == level && e.message.find(fragment) != std::string::npos;
    });
}

class NotifControllerTest : public economy::testing::SimulationTest {
protected:
    NotifControllerTest() {
        // Three hours east of UTC: the fixture's 12:00 UTC is 15:00 on the device.
        clock->SetOffset(engine::TimeSpan::FromHours(3));
        // The last update moves with the clock, so no time seems to have passed between the two.
        gameData->lastUpdateTick = clock->Now();
        binding.emplace(engine::LocalNotifications::Use(service));
    }

    // Local time hh:mm today.
    void AtLocal(int hour, int minute) {
        // Keeps the clock's current date and changes only the time of day. The local kind makes
        // the hour the device's hour and not UTC. The clock may go backwards here, so the last
        // update is set again to keep it from lying in the future.
        const engine::DateTime now = clock->Now();
        clock->SetDeviceTime(engine::DateTime(now.Year(), now.Month(), now.Day(), hour, minute, 0, 0,
                                              engine::DateTimeKind::Local));
        gameData->lastUpdateTick = clock->Now();
    }
    // Measured from the clock at the moment of the check, so a test must not move the clock
    // between scheduling and reading.
    double Delay(const engine::LocalNotification& notification) const {
        return (notification.deliveryTime - clock->Now()).TotalSeconds();
    }
    // Finds reminders by their whole translated text and keeps the order in which the service
    // returns them. Texts with a name or number filled in have to be compared by body instead.
    std::vector<double> Delays(std::string_view label) const {
        std::vector<double> delays;
        for (const auto& n : service.WithBody(LangManager::Translate(label))) delays.push_back(Delay(n));
        return delays;
    }
    // A running order of `seconds` a cycle worth `exp` experience a unit, on a staffed machine.
    std::shared_ptr<OrderActiveState> Running(std::int32_t seconds, std::int32_t exp) {
        auto product = NewProduct(seconds, 10.0f, 1);
        // The experience is set before the order is taken, so the order starts with it.
        product->SetExpUp(exp);
        return Take(product, {StaffedMachine()});
    }

    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
    NotifController& notif = engine::GameObject::Create("notif").AddComponent<NotifController>();
    ScriptedNotificationService service;
    // Declared after the service, so it is destroyed first and the registration ends while the
    // service still exists. It is optional so that a test can end the registration early.
    std::optional<engine::LocalNotifications::Binding> binding;
};

TEST_F(NotifControllerTest, OneBuildPerStayAwayWithACancelAndADismissBetween) {
    ASSERT_EQ(NotifController::Instance(), &notif);
    notif.AddAllNotifs();
    // The history keeps every reminder ever scheduled, while the scheduled list is emptied by a
    // cancel. Only the history can show that a second leave added nothing.
    const std::size_t once = service.history.size();
    // The calls to come back alone make sixteen, whatever else the factory has to report.
    ASSERT_GE(once, 16u);
    notif.AddAllNotifs();
    EXPECT_EQ(service.history.size(), once) << "a second leave event builds nothing";
    EXPECT_EQ(service.cancels, 0);

    // A refused dismiss is ignored: the return still clears and the next leave builds again.
    service.failDismiss = true;
    notif.ClearNotifList();
    EXPECT_EQ(service.cancels, 1);
    EXPECT_EQ(service.dismisses, 1);
    EXPECT_TRUE(service.scheduled.empty());
    notif.AddAllNotifs();
    // The return made a new build possible, and with the factory unchanged it adds the same number
    // again.
    EXPECT_EQ(service.history.size(), 2 * once);

    // The two channels, registered on first use and not again.
    ASSERT_EQ(service.channels.size(), 2u);
    EXPECT_EQ(service.channels[0].id, NotifController::CHANNEL_DEFAULT);
    EXPECT_TRUE(service.channels[0].sound);
    EXPECT_EQ(service.channels[1].id, NotifController::CHANNEL_NOSOUND);
    EXPECT_FALSE(service.channels[1].sound);
    for (const auto& n : service.scheduled) {
        EXPECT_EQ(n.title, LangManager::Translate(NotifController::TITLE_LABEL));
        EXPECT_EQ(n.smallIcon, "notify_icon_small");
    }
}

TEST_F(NotifControllerTest, WithoutAServiceTheRemindersAreComputedAndTheWarningComesOncePerRun) {
    // Ends the registration, so from here on the controller finds no service although the scripted
    // object still exists.
    binding.reset();
    notif.AddAllNotifs();
    notif.ClearNotifList();
    notif.AddAllNotifs();
    // Two builds and one clearing ran without a service, but the warning must appear only once.
    EXPECT_EQ(Lines(log, NotifController::NO_SERVICE_WARNING, engine::LogLevel::Warning), 1);
    EXPECT_TRUE(service.history.empty());
    EXPECT_TRUE(service.channels.empty());
    // The flag is down after a build even when nothing could be sent, just as it would be with a
    // service.
    EXPECT_FALSE(notif.needSendNotif);
}

TEST_F(NotifControllerTest, SixteenCallsToComeBackOnTheRemoteSoundChannel) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        // Only the list of scheduled reminders is emptied; the clock stays put, so both rounds
        // expect the same delays.
        service.scheduled.clear();
        config.SetPlaySoundNotification(sound);
        notif.AddHintReturnToGame();
        // The first call comes after three hours, 10800 seconds, and then one follows for each of
        // fifteen days: 1 + 15 = 16.
        std::vector<double> expected{10800.0};
        for (int day = 1; day <= 15; ++day) expected.push_back(Day * day);
        EXPECT_EQ(Delays(NotifController::RETURN_LABEL), expected);
        for (const auto& n : service.scheduled)
            EXPECT_EQ(n.channelId, sound ? NotifController::CHANNEL_DEFAULT : NotifController::CHANNEL_NOSOUND);
    }
}

TEST_F(NotifControllerTest, NothingIsScheduledOutsideNowToAYearAhead) {
    // Both ends belong to the range: 0 and the maximum are scheduled, one second outside either
    // end is not. NaN compares false with everything, so a test for being outside the range would
    // let it through; the delay has to be shown to lie inside.
    const double max = NotifController::MAX_DELAY_SECONDS;
    const struct {
        double seconds;
        bool scheduled;
    } cases[] = {
        {0.0, true},
        {max, true},
        {max + 1.0, false},
        {-1.0, false},
        {std::numeric_limits<double>::max(), false},
        {std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {static_cast<double>(std::numeric_limits<float>::lowest()), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        service.scheduled.clear();
        notif.CreateHint(c.seconds, "text", false);
        ASSERT_EQ(service.scheduled.size(), c.scheduled ? 1u : 0u);
        if (c.scheduled) {
            EXPECT_DOUBLE_EQ(Delay(service.scheduled[0]), c.seconds);
            // The false passed to CreateHint selects the silent channel directly.
            EXPECT_EQ(service.scheduled[0].channelId, NotifController::CHANNEL_NOSOUND);
        }
    }
}

TEST_F(NotifControllerTest, ResearchPremiumAndWorkshopRemindersComeAtTheirTimesLeftWithSound) {
    // Remote sound is switched off on purpose: the four reminders below must use the default
    // channel all the same, so they do not follow this setting.
    config.SetPlaySoundNotification(false);
    auto research = MachineResearchState::Construct(*model, nullptr);
    research->totalTime = 600.0;
    // 600 seconds in total less 100 done leaves the 500 expected below.
    research->processedTime = 100.0;
    gameData->researchDataManager->machineResearchList.push_back(research);
    Load("Header;P1;;;1;1;LBLP0001;2;1000;0;60;500;5;0;0\n");
    const auto product = Product("1");
    ASSERT_NE(product, nullptr);
    auto productResearch = ProductResearchState::Construct(*product, 1);
    productResearch->processedTime = 10.0;
    gameData->researchDataManager->productResearchList.push_back(productResearch);
    HireCfo(1, true);
    HeadEmplState& cfo = *gameData->headEmplDataManager->GetHeadEmplState(HeadEmplDescription::HeadEmplType::CFO);
    cfo.SetPremiumTimer(100.0);
    auto building = WorkshopState::Construct(3, WorkshopDescription::Type::DefaultWorkshop);
    building->isConstructed = false;
    // 7200 seconds in total less 200 done leaves 7000.
    building->totalTime = 7200.0;
    building->processedTime = 200.0;
    gameData->workshopList.push_back(building);

    // The checks below go by position: machine research, product research, premium, then the
    // workshop from the second call. A change in the order of the builders moves the indexes.
    notif.AddHintResearches();
    notif.AddHintWorkshopCreated();
    ASSERT_EQ(service.scheduled.size(), 4u);
    const auto& machine = service.scheduled[0];
    EXPECT_EQ(machine.body, LangManager::Translate("LBLY0485") + model->TileTxt() + LangManager::Translate("LBLY0486") + ".");
    EXPECT_DOUBLE_EQ(Delay(machine), 500.0);
    const auto& productDone = service.scheduled[1];
    EXPECT_EQ(productDone.body,
              TextFormat::Format(LangManager::Translate("LBLW0158"), product->ExtendedDescription()));
    // The total comes from the product and is not set here, so it is first checked to be longer
    // than the 10 seconds already done.
    ASSERT_GT(productResearch->totalTime, 10.0);
    EXPECT_DOUBLE_EQ(Delay(productDone), productResearch->totalTime - 10.0);
    const auto& premium = service.scheduled[2];
    EXPECT_EQ(premium.body,
              LangManager::Translate("LBLY0487") + cfo.Description()->TileTxt() + LangManager::Translate("LBLY0488") + ".");
    EXPECT_NEAR(Delay(premium), cfo.PremiumTimeLeft(), 1e-3);
    const auto& built = service.scheduled[3];
    EXPECT_EQ(built.body, LangManager::Translate("LBLY0311") + " 3 " + LangManager::Translate("LBLY0489"));
    EXPECT_DOUBLE_EQ(Delay(built), 7000.0);
    for (const auto& n : service.scheduled) EXPECT_EQ(n.channelId, NotifController::CHANNEL_DEFAULT);
}

TEST_F(NotifControllerTest, ThePaydayReminderComesAtNineteenHoursLocalTime) {
    // 15:00 on the device, 12:00 UTC.
    EXPECT_DOUBLE_EQ(notif.AddPaySalaryNotification(), 4 * 3600.0);
    // From 15:00 to 19:00 is four hours. Counted from the UTC hour it would be seven.
    EXPECT_EQ(Delays(NotifController::SALARY_LABEL), std::vector<double>{4 * 3600.0});
    // At 20:00 today's payday hour is past, so the reminder moves to tomorrow: 4 hours to midnight
    // plus 19 make 23.
    AtLocal(20, 0);
    service.scheduled.clear();
    EXPECT_DOUBLE_EQ(notif.AddPaySalaryNotification(), 23 * 3600.0);
}

TEST_F(NotifControllerTest, TheStoreReminderComesOnlyBeforeThePayday) {
    auto order = Running(60, 1);
    // Room for less than one cycle's goods: the store fills at the first product.
    Store().productQty = Store().StoreSize() - 0.5f;
    // NO_TIME as the payday means that no payday limits the reminder.
    const double overflow = notif.AddFullProductStoreNotif(NotifController::NO_TIME);
    EXPECT_NEAR(overflow, order->TimeLeft(), 1e-3);
    EXPECT_EQ(Delays(NotifController::STORE_LABEL), std::vector<double>{overflow});
    // The comparison is strict: a payday at the same moment as the overflow already suppresses the
    // reminder, and so does one a second earlier.
    for (const double salary : {overflow, overflow - 1.0}) {
        service.scheduled.clear();
        EXPECT_DOUBLE_EQ(notif.AddFullProductStoreNotif(salary), overflow) << "the seconds come back all the same";
        EXPECT_TRUE(service.scheduled.empty());
    }
    // A store that never fills answers far beyond the year and schedules nothing.
    Store().productQty = 0.0f;
    Store().cellQty = ProductStoreDataManager::MAX_CELL_QTY;
    service.scheduled.clear();
    // With no payday to limit it, this reminder is held back by the bound of a year alone.
    EXPECT_GT(notif.AddFullProductStoreNotif(NotifController::NO_TIME), NotifController::MAX_DELAY_SECONDS);
    EXPECT_TRUE(service.scheduled.empty());
}

TEST_F(NotifControllerTest, TheLevelReminderComesOnlyBeforeBothThePaydayAndTheOverflow) {
    auto order = Running(60, 2);
    // Five units' worth missing: the fifth product completes the level.
    const std::int32_t unit = order->OrderDescription()->ExpValue();
    ASSERT_GT(unit, 0);
    wallet.SetExperience(wallet.GetExp4LvlUp() - 5 * unit);
    const double levelUp = notif.AddExpNextLvlNotif(NotifController::NO_TIME, NotifController::NO_TIME);
    // The first product needs only the rest of the running cycle; the other four need a full cycle
    // each.
    EXPECT_NEAR(levelUp, order->TimeLeft() + 4 * order->TotalTime(), 1e-3);
    EXPECT_EQ(Delays(NotifController::LEVEL_LABEL).size(), 1u);
    const struct {
        double salary;
        double overflow;
    } later[] = {{levelUp, NotifController::NO_TIME}, {NotifController::NO_TIME, levelUp}, {levelUp - 1, levelUp - 1}};
    // Either limit is enough to suppress the reminder, and an equal time counts as too late. The
    // forecast is still returned, so a caller can tell a suppressed reminder from a missing one.
    for (const auto& c : later) {
        service.scheduled.clear();
        EXPECT_NEAR(notif.AddExpNextLvlNotif(c.salary, c.overflow), levelUp, 1e-3);
        EXPECT_TRUE(service.scheduled.empty());
    }
    // Uncollected machine experience that already covers the level leaves nothing to foresee.
    order->MachineList()[0]->AddProfitExp(static_cast<float>(5 * unit));
    service.scheduled.clear();
    // Five units are pending and five are missing, so nothing is left to wait for. The answer is
    // NO_TIME and not 0, because a delay of 0 is a valid one and would be scheduled at once.
    EXPECT_EQ(notif.AddExpNextLvlNotif(NotifController::NO_TIME, NotifController::NO_TIME), NotifController::NO_TIME);
    EXPECT_TRUE(service.scheduled.empty());
}

TEST_F(NotifControllerTest, FortyMachinesAtTenPercentCallAtTheFourthBreakdown) {
    std::vector<std::shared_ptr<OrderActiveState>> orders;
    for (int i = 1; i <= 5; ++i) {
        auto order = Running(60, 1);
        // Breakdowns are set on the order's own processed time, so adding to what is already
        // processed places them 100, 200, 300, 400 and 500 seconds from now.
        order->minBrokenTime = order->ProcessedTime() + 100.0 * i;
        orders.push_back(order);
    }
    while (workshop->machinesInsideList.size() < 40) Machine();
    // Infinity as the time of the first stop means that no breakdown is cut off.
    const float never = std::numeric_limits<float>::infinity();
    EXPECT_DOUBLE_EQ(notif.AddBrokeMachineNotif(never), 400.0);
    EXPECT_EQ(Delays(NotifController::BROKEN_MACHINE_LABEL), std::vector<double>{400.0});

    // Breakdowns after the first stop do not count: three of forty fall short of ten percent.
    service.scheduled.clear();
    // With the stop at 350 only the breakdowns at 100, 200 and 300 count, and ten percent of forty
    // needs four.
    EXPECT_EQ(notif.AddBrokeMachineNotif(350.0f), NotifController::NO_TIME);
    EXPECT_TRUE(service.scheduled.empty());
    // The remote share decides, and a stopped order counts for nothing.
    config.SetBrokenMachineNotifPercent(5.0f);
    // Five percent of forty is two machines. Without the stopped order the times are 200, 300, 400
    // and 500, so the second is 300; had the order still counted, it would be 200.
    orders[0]->SetStatus(OrderActiveState::Status::WaitEmplSalary, false, false);
    EXPECT_DOUBLE_EQ(notif.AddBrokeMachineNotif(never), 300.0);
}

TEST_F(NotifControllerTest, TheBreakdownShareCountsOneBreakdownPerOrder) {
    const std::vector<double> times{10.0, 20.0, 30.0, 40.0};
    // Reaching the share exactly is enough: four of forty are ten percent, so the fourth time is
    // the answer. At 10.1 percent a fifth breakdown would be needed, and there is none.
    EXPECT_EQ(NotifController::BrokenMachineTime(times, 40, 10.0f), 40.0);
    EXPECT_EQ(NotifController::BrokenMachineTime(times, 40, 10.1f), std::nullopt);
    // 25 percent of ten machines is 2.5, so two breakdowns fall short and the third, at 30,
    // decides.
    EXPECT_EQ(NotifController::BrokenMachineTime(times, 10, 25.0f), 30.0);
    // Without machines there is no share to compute, so there is no answer rather than a division
    // by zero.
    EXPECT_EQ(NotifController::BrokenMachineTime(times, 0, 10.0f), std::nullopt);
    // A share of zero is met from the start, but without a breakdown there is no time to return.
    EXPECT_EQ(NotifController::BrokenMachineTime({}, 40, 0.0f), std::nullopt);
    // A percentage that is not a number must not pass as a share that is already reached.
    EXPECT_EQ(NotifController::BrokenMachineTime(times, 40, std::nanf("")), std::nullopt);
}

TEST_F(NotifControllerTest, TaskRemindersFollowTheLocalHour) {
    wallet.SetLvl(3);
    auto task = std::make_shared<PlayerTaskStateDoDaily>();
    task->Init();
    // Doing the full quantity while isRewarded is still unset leaves a reward waiting, which the
    // evening reminder depends on.
    task->AddDoneQty(task->RequiredQty());
    gameData->playerTaskManager->taskList.push_back(task);
    const struct {
        int hour;
        int minute;
        // The morning reminder aims at 9:00. Before 3:00 it is today's, so 2:30 gives 6.5 hours;
        // from 3:00 to 8:59 there is none; from 9:00 on it is tomorrow's, so 23:00 gives 10 hours.
        std::optional<double> morning;
        // The evening reminder aims at 21:00 of the same day, so 20:59 gives 60 seconds. From
        // 21:00 on there is none, and it does not move to the next day.
        std::optional<double> evening;
    } cases[] = {
        {0, 0, 9 * 3600.0, 21 * 3600.0},   {2, 30, 6.5 * 3600.0, 18.5 * 3600.0}, {3, 0, std::nullopt, 18 * 3600.0},
        {8, 59, std::nullopt, 12 * 3600.0 + 60.0}, {9, 0, 24 * 3600.0, 12 * 3600.0},  {20, 59, 12 * 3600.0 + 60.0, 60.0},
        {21, 0, 12 * 3600.0, std::nullopt}, {23, 0, 10 * 3600.0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hour << ":" << c.minute);
        // Each case moves the clock, so the list is emptied before the two builders run again from
        // the new hour.
        AtLocal(c.hour, c.minute);
        service.scheduled.clear();
        notif.AddPTaskMorning();
        notif.AddPTaskEvening();
        EXPECT_EQ(Delays(NotifController::TASK_MORNING_LABEL),
                  c.morning ? std::vector<double>{*c.morning} : std::vector<double>{});
        EXPECT_EQ(Delays(NotifController::TASK_EVENING_LABEL),
                  c.evening ? std::vector<double>{*c.evening} : std::vector<double>{});
    }
    // Without a reward waiting there is no evening reminder.
    task->isRewarded = true;
    // At noon the reminder would be due in nine hours, so an empty list can only come from the
    // missing reward.
    AtLocal(12, 0);
    service.scheduled.clear();
    notif.AddPTaskEvening();
    EXPECT_TRUE(service.scheduled.empty());
}

TEST_F(NotifControllerTest, DailyRewardAndSpeedUpReminders) {
    // A game without a daily reward calls nobody back for it.
    const auto reward = gameData->everyDayRewardState;
    gameData->everyDayRewardState.reset();
    notif.AddEverydayReward();
    EXPECT_TRUE(service.scheduled.empty());
    // With one, noon of the next three days.
    gameData->everyDayRewardState = reward ? reward : std::make_shared<EveryDayRewardState>();
    // At 15:00 today's noon is past. The next one is 9 + 12 = 21 hours away, and the two after it
    // follow at 45 and 69.
    AtLocal(15, 0);
    EXPECT_EQ(NotifController::EverydayRewardDelays(clock->Now()), (std::vector<double>{21 * 3600.0, 45 * 3600.0,
                                                                                          69 * 3600.0}));
    // The delays were checked alone above; this call shows that the same ones reach the service.
    notif.AddEverydayReward();
    EXPECT_EQ(Delays(NotifController::EVERYDAY_REWARD_LABEL),
              (std::vector<double>{21 * 3600.0, 45 * 3600.0, 69 * 3600.0}));
    service.scheduled.clear();
    notif.AddProductionSpeedUp();
    EXPECT_TRUE(service.scheduled.empty()) << "no speed-up running";
    // The remaining speed-up time, in seconds, is used directly as the delay.
    gameData->productionSpeedUpTime = 1800.0f;
    config.SetPlaySoundNotification(false);
    notif.AddProductionSpeedUp();
    EXPECT_EQ(Delays(NotifController::SPEED_UP_LABEL), std::vector<double>{1800.0});
    // Unlike the research reminders, this one follows the remote sound setting, which was switched
    // off above.
    EXPECT_EQ(service.scheduled[0].channelId, NotifController::CHANNEL_NOSOUND);
}

// The forecast alone, from t0.
class NotifLevelForecastTest : public ::testing::Test {
protected:
    using Forecast = NotifLevelForecast;
    // Every moment in these tests is an offset in seconds from the fixed start, so the real clock
    // plays no part.
    static engine::DateTime At(double seconds) { return t0.AddSeconds(seconds); }
    // Makes an order whose first completion comes at first and repeats every cycle seconds. The
    // default stop of 1e9 seconds lies far beyond the horizon of a year, so such an order never
    // stops within the walk. It is not over its quota, so the last date has no effect.
    static Forecast::Order Every(double first, double cycle, std::int32_t exp, double stop = 1e9) {
        return {At(first), cycle, exp, At(stop), false, engine::DateTime::MinValue()};
    }
    static Forecast::Facts Facts(std::vector<Forecast::Order> orders, std::int64_t pending, std::int64_t needed) {
        Forecast::Facts facts;
        facts.orders = std::move(orders);
        facts.pending = pending;
        facts.needed = needed;
        // The horizon is the controller's own longest delay, so a forecast never names a moment
        // that could not be scheduled.
        facts.horizon = At(NotifController::MAX_DELAY_SECONDS);
        return facts;
    }
    static inline const engine::DateTime t0{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Local};
};

TEST_F(NotifLevelForecastTest, CompletionsAreTakenInTimeOrderAcrossOrders) {
    // A: 1 at 10, 20, 30 ...; B: 2 at 15, 30, 45 ...
    const auto a = Every(10, 10, 1);
    const auto b = Every(15, 15, 2);
    const struct {
        std::int64_t pending;
        std::int64_t needed;
        std::optional<double> at;
    } cases[] = {
        {0, 1, 10}, {0, 3, 15}, {0, 4, 20}, {0, 7, 30}, {3, 5, 15}, {5, 5, std::nullopt}, {6, 5, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pending << " of " << c.needed);
        const auto expected = c.at ? std::optional(At(*c.at)) : std::nullopt;
        // Traced for 7 needed: 1 at 10, 3 at 15, 4 at 20, and at 30 both orders complete, which
        // makes 7. With 3 pending and 5 needed, 10 brings 4 and 15 brings 6, so a sum may
        // overshoot. Pending experience that already covers the need gives no forecast.
        EXPECT_EQ(Forecast::Forecast(Facts({a, b}, c.pending, c.needed)), expected);
    }
}

// In the first check the total is 4 at 20, 6 at 30 and 8 at 45, so 7 is passed at 45. Were the
// stop at 25 ignored, the first order's third completion would bring it to 7 at 30 already.
TEST_F(NotifLevelForecastTest, StopsQuotasTheHorizonAndTheCapEndTheWalk) {
    // A stops before 30: its 10 and 20 count, then only B.
    EXPECT_EQ(Forecast::Forecast(Facts({Every(10, 10, 1, 25), Every(15, 15, 2)}, 0, 7)), At(45));
    // An order over its quota counts only while the quota runs, here until 25. Its completions at
    // 10 and 20 are taken and the one at 30 is not, so two can be reached but three cannot.
    auto overQuota = Every(10, 10, 1);
    overQuota.overQuota = true;
    overQuota.quotaRunsUntil = At(25);
    EXPECT_EQ(Forecast::Forecast(Facts({overQuota}, 0, 2)), At(20));
    EXPECT_EQ(Forecast::Forecast(Facts({overQuota}, 0, 3)), std::nullopt);
    // One a day: a level a year and more away is no forecast.
    EXPECT_EQ(Forecast::Forecast(Facts({Every(Day, Day, 1)}, 0, 365)), At(365 * Day));
    // The completion at exactly 365 days still counts; the next one falls a day past the horizon.
    EXPECT_EQ(Forecast::Forecast(Facts({Every(Day, Day, 1)}, 0, 366)), std::nullopt);
    // The first completion at 10 would be enough for this need, but an order without a cycle is
    // left out altogether. Its time would never advance, and a walk over it could not end.
    EXPECT_EQ(Forecast::Forecast(Facts({Every(10, 0.0, 1)}, 0, 1)), std::nullopt) << "no cycle";
}

TEST_F(NotifLevelForecastTest, PastTheCapOfCompletionsThereIsNoForecast) {
    // The sink has to exist before the forecast runs, because the warning is written during the
    // walk.
    engine::CapturingSink log;
    // Each completion brings 1, so this need lies ten completions beyond what the walk may count.
    const auto needed = static_cast<std::int64_t>(Forecast::MAX_COMPLETIONS) + 10;
    EXPECT_EQ(Forecast::Forecast(Facts({Every(1, 1, 1)}, 0, needed)), std::nullopt);
    // Giving up at the cap is reported once, which tells it apart from a level that simply lies
    // out of reach.
    EXPECT_EQ(Lines(log, "no forecast", engine::LogLevel::Warning), 1);
    // The same order with a need below the cap gets its answer: one completion a second reaches
    // 1000 at second 1000.
    EXPECT_EQ(Forecast::Forecast(Facts({Every(1, 1, 1)}, 0, 1000)), At(1000));
}

}  // namespace
}  // namespace story::testing
