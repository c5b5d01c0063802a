/*
 * Each builder turns one piece of game state into a delay in seconds and a translated text, and
 * hands both to CreateHint, the one place that schedules. AddAllNotifs runs the builders in a
 * fixed order, because the payday and store-overflow delays returned by earlier ones limit what
 * later ones may announce. A finished run clears needSendNotif and ClearNotifList sets it again.
 * Every builder catches its own exceptions, so a failing subject does not stop the ones after it.
 * The clock rules and the breakdown share are static functions of their arguments alone.
 */
#include "story/NotifController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/TextFormat.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "engine/app/LocalNotifications.h"
#include "factory/MachineDescription.h"
#include "factory/MachineManager.h"
#include "factory/ProductStoreDataManager.h"
#include "factory/ProductionSpeedUpManager.h"
#include "factory/ResearchDataManager.h"
#include "factory/WorkshopState.h"
#include "online/diagnostics/TarvDiagnostic.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplDataManager.h"
#include "personnel/HeadEmplDescription.h"
#include "personnel/HeadEmplState.h"
#include "story/NotifLevelForecast.h"
#include "story/tasks/PlayerTaskManager.h"

namespace {

std::string T(std::string_view label) { return LangManager::Translate(label); }

// Negative once the moment has passed; the callers use the sign to drop such reminders.
double SecondsUntil(engine::DateTime moment, engine::DateTime now) { return (moment - now).TotalSeconds(); }

// Past the float range (the largest double of "no time") the answer is infinity, which every breakdown is before.
float NarrowToFloat(double seconds) {
    // Casting a double outside the float range is undefined in C++, so both ends are tested before
    // the cast. NaN fails both tests and stays NaN.
    if (seconds > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (seconds < std::numeric_limits<float>::lowest()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(seconds);
}

void LogBuilderError(std::string_view builder, const std::exception& error) {
    DebugQuor::LogError(fmt::format("NotifController.{0}() | {1}", builder, error.what()));
}

}  // namespace

NotifController* NotifController::Instance() { return SceneService<NotifController>::Find(); }

// Without a config instance the built-in initial value decides, so a reminder can be built before
// the remote settings exist.
bool NotifController::RemoteSound() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    return config ? config->PlaySoundNotification() : RemoteConfigManager::InitialPlaySoundNotification();
}

bool NotifController::HasEverydayReward() {
    // The reminders call the player back only for a reward the game gives.
    const GameDataManager* gameData = GameDataManager::Instance();
    // A missing game state counts as no reward.
    return gameData && gameData->everyDayRewardState;
}

engine::LocalNotificationService* NotifController::Service() {
    engine::LocalNotificationService* service = engine::LocalNotifications::Current();
    // The pointer of the last registered service is compared, not a flag, so a replaced service
    // object gets its channels too while the same one is not registered twice.
    if (service && service != channelsRegisteredWith_) {
        service->RegisterChannel({std::string(CHANNEL_DEFAULT), "Default Game Channel", "Generic notifications", true});
        service->RegisterChannel(
            {std::string(CHANNEL_NOSOUND), "Reminder Channel no sound", "Reminder notifications", false});
        // Set after both registrations: if one of them throws, the next call tries again.
        channelsRegisteredWith_ = service;
    }
    // May be null when the device has no service; callers must check.
    return service;
}

void NotifController::AddAllNotifs() {
    try {
        if (!needSendNotif) return;
        // The missing service is logged once, since the flag is static and outlives the
        // controller. The builders below still run, and CreateHint drops their results.
        if (!engine::LocalNotifications::Current() && !warnedNoService_) {
            warnedNoService_ = true;
            DebugQuor::LogWarning(NO_SERVICE_WARNING);
        }
        AddHintReturnToGame();
        AddHintResearches();
        AddHintWorkshopCreated();
        // Payday comes first because it bounds the two builders after it, and the overflow delay
        // in turn bounds the level-up and the breakdown. Moving these lines apart from that order
        // would leave the later ones without their limits.
        const double salary = AddPaySalaryNotification();
        const double overflow = AddFullProductStoreNotif(salary);
        AddExpNextLvlNotif(salary, overflow);
        // The earlier of the two stops is the limit. If both are NO_TIME, the narrowed value is
        // infinity and limits nothing.
        AddBrokeMachineNotif(NarrowToFloat(std::min(salary, overflow)));
        AddPTaskMorning();
        AddPTaskEvening();
        AddEverydayReward();
        AddProductionSpeedUp();
        // Builders swallow their own failures, so the flag is cleared even if one of them failed;
        // that reminder is not retried until ClearNotifList has run.
        needSendNotif = false;
    } catch (const std::exception& error) {
        LogBuilderError("AddAllNotifs", error);
    }
}

void NotifController::ClearNotifList() {
    try {
        // Scheduled reminders are cancelled first, and dismissing the shown ones has its own try,
        // so a failure there cannot undo or skip the cancelling.
        if (engine::LocalNotificationService* service = Service()) {
            service->CancelAllScheduled();
            try {
                service->DismissAllShown();
            } catch (const std::exception& error) {
                // Shown reminders left standing harm nothing; the game goes on.
                DebugQuor::Log(fmt::format("NotifController.ClearNotifList() | dismiss: {0}", error.what()));
            }
        }
    } catch (const std::exception& error) {
        LogBuilderError("ClearNotifList", error);
    }
    // Outside the try, so the next leave rebuilds the reminders even if there was no service or
    // the cancelling threw.
    needSendNotif = true;
}

// The last gate for every delay: 0 and 31536000 (365 days) are accepted, anything outside is
// dropped without a log. Builders may therefore pass a raw time left, such as -5 for something
// already finished.
void NotifController::CreateHint(double seconds, const std::string& message, bool playSound, bool /*repeat*/,
                                 bool /*sendLog*/) {
    try {
        // Also keeps the largest double and NaN from the date arithmetic.
        if (!(seconds >= 0.0 && seconds <= MAX_DELAY_SECONDS)) return;
        engine::LocalNotificationService* service = Service();
        if (!service) return;
        engine::LocalNotification notification;
        notification.title = T(TITLE_LABEL);
        notification.body = message;
        notification.smallIcon = std::string(SMALL_ICON);
        // The sound choice is carried by the channel, one of the two that Service registers; the
        // notification itself has no sound field set here.
        notification.channelId = std::string(playSound ? CHANNEL_DEFAULT : CHANNEL_NOSOUND);
        // The delay becomes an absolute moment, counted from the game's own clock as read here.
        notification.deliveryTime = Singleton::CurrentDateTime().AddSeconds(seconds);
        service->Schedule(notification);
    } catch (const std::exception& error) {
        LogBuilderError("CreateHint", error);
    }
}

void NotifController::AddHintReturnToGame() {
    try {
        const std::string text = T(RETURN_LABEL);
        const bool sound = RemoteSound();
        // The constant is in seconds: 10800 is three hours.
        CreateHint(DELAY_HOURS_NEED_RETURN_NOTIF, text, sound);
        // Fifteen more reminders with the same text follow, a day apart and counted from now
        // rather than from midnight, so with the first one a long absence brings sixteen.
        for (int day = 1; day <= RETURN_NOTIF_DAYS; ++day) CreateHint(Singleton::SEC_IN_DAY * day, text, sound);
    } catch (const std::exception& error) {
        LogBuilderError("AddHintReturnToGame", error);
    }
}

void NotifController::AddHintResearches() {
    try {
        if (const ResearchDataManager* research = ResearchDataManager::Instance()) {
            // States that are null or have no description are skipped, as there would be no name
            // to put in the text. Finished research needs no test here, because CreateHint drops a
            // negative time left.
            for (const auto& state : research->MachineResearchList()) {
                const auto machine = state ? state->MachineDescription() : nullptr;
                if (!machine) continue;
                CreateHint(state->TimeLeft(),
                           fmt::format("{0}{1}{2}.", T(MACHINE_RESEARCH_LABEL), machine->TileTxt(),
                                       T(MACHINE_RESEARCH_END_LABEL)),
                           true);
            }
            for (const auto& state : research->ProductResearchList()) {
                const auto product = state ? state->OrderDescription() : nullptr;
                if (!product) continue;
                // This label is a pattern that takes the product's description, while the machine
                // text above is joined from a prefix and an ending.
                CreateHint(state->TimeLeft(),
                           TextFormat::Format(T(PRODUCT_RESEARCH_LABEL), product->ExtendedDescription()), true);
            }
        }
        if (const HeadEmplDataManager* heads = HeadEmplDataManager::Instance()) {
            for (const auto& head : heads->headEmplStateList) {
                const HeadEmplDescription* description = head ? head->Description() : nullptr;
                // The time left is asked only of an active premium; the others get no reminder.
                if (!description || !head->IsPremiumActive()) continue;
                CreateHint(head->PremiumTimeLeft(),
                           fmt::format("{0}{1}{2}.", T(PREMIUM_LABEL), description->TileTxt(), T(PREMIUM_END_LABEL)),
                           true);
            }
        }
    } catch (const std::exception& error) {
        LogBuilderError("AddHintResearches", error);
    }
}

void NotifController::AddHintWorkshopCreated() {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData) return;
        for (const auto& workshop : gameData->workshopList) {
            // Only workshops still being built have an end to announce.
            if (!workshop || workshop->IsConstructed()) continue;
            const std::string name = fmt::format("{0} {1}", T(WORKSHOP_LABEL), workshop->WorkshopId());
            CreateHint(workshop->TimeLeft(), fmt::format("{0} {1}", name, T(WORKSHOP_BUILT_LABEL)), true);
        }
    } catch (const std::exception& error) {
        LogBuilderError("AddHintWorkshopCreated", error);
    }
}

double NotifController::CalcPaySalaryTime() {
    // One reading of the clock serves both the lookup and the subtraction, so the delay matches
    // the moment the payday was searched from.
    const engine::DateTime now = Singleton::CurrentDateTime();
    return SecondsUntil(HRManager::GetNextSalaryTime(now), now);
}

double NotifController::AddPaySalaryNotification() {
    try {
        const double seconds = CalcPaySalaryTime();
        if (seconds > 0.0) CreateHint(seconds, T(SALARY_LABEL), true);
        // The delay is returned whether or not a reminder was scheduled, since the later builders
        // compare against it. On failure NO_TIME stands in, and every real delay is earlier than
        // that.
        return seconds;
    } catch (const std::exception& error) {
        LogBuilderError("AddPaySalaryNotification", error);
        return NO_TIME;
    }
}

double NotifController::AddFullProductStoreNotif(double salaryNotifTime) {
    try {
        ProductStoreDataManager* store = ProductStoreDataManager::Instance();
        if (!store) return NO_TIME;
        // CalcOverflowTime runs here, before AddExpNextLvlNotif, which passes false and reads the
        // store's OverflowDateTime without calling it again.
        const double seconds = SecondsUntil(store->CalcOverflowTime(true), Singleton::CurrentDateTime());
        // Only an overflow strictly before payday is announced. With payday in 3600 seconds, an
        // overflow in 1800 is scheduled and one in 5400 is not, though 5400 is still returned as a
        // limit for the next builders.
        if (seconds < salaryNotifTime && seconds > 0.0 && seconds < MAX_DELAY_SECONDS)
            CreateHint(seconds, T(STORE_LABEL), RemoteSound());
        return seconds;
    } catch (const std::exception& error) {
        LogBuilderError("AddFullProductStoreNotif", error);
        return NO_TIME;
    }
}

double NotifController::AddExpNextLvlNotif(double salaryNotifTime, double storeOverflowNotifTime) {
    try {
        if (!GameDataManager::Instance()) return NO_TIME;
        const std::optional<engine::DateTime> levelUp = CalcExpNextLvlDateTime(false);
        // With no level-up foreseen the answer is NO_TIME, the same as with no game state.
        if (!levelUp) return NO_TIME;
        const double seconds = SecondsUntil(*levelUp, Singleton::CurrentDateTime());
        // The level-up must come before both limits. With payday in 7200 seconds and overflow in
        // 5400, a level-up in 3600 is scheduled and one in 6000 is not.
        if (seconds < storeOverflowNotifTime && seconds < salaryNotifTime && seconds > 0.0 &&
            seconds < MAX_DELAY_SECONDS)
            CreateHint(seconds, T(LEVEL_LABEL), RemoteSound());
        return seconds;
    } catch (const std::exception& error) {
        LogBuilderError("AddExpNextLvlNotif", error);
        return NO_TIME;
    }
}

// Needs sortedTimes in ascending order: the i-th entry is then the moment at which i orders have
// broken. With 10 machines, 25 percent and times 100, 200, 300, 400, the shares are 10, 20, 30,
// and the answer is 300.
std::optional<double> NotifController::BrokenMachineTime(const std::vector<double>& sortedTimes,
                                                         std::size_t machineCount, float percent) {
    // No machines would mean a division by zero in the share below.
    if (machineCount == 0 || sortedTimes.empty()) return std::nullopt;
    const auto share = [machineCount](std::size_t count) {
        return static_cast<double>(count) / static_cast<double>(machineCount) * 100.0;
    };
    // The share grows with the count, so if all the times together fall short, no smaller number
    // can reach the percentage. The negated form also turns a NaN percentage into no answer.
    if (!(share(sortedTimes.size()) >= percent)) return std::nullopt;
    for (std::size_t i = 1; i <= sortedTimes.size(); ++i)
        if (share(i) >= percent) return sortedTimes[i - 1];
    return std::nullopt;
}

double NotifController::AddBrokeMachineNotif(float minStopTime) {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData) return NO_TIME;
        // All machines are counted, including those with no running order, so idle ones make the
        // percentage harder to reach.
        const std::size_t machines = MachineManager::GetMachineList().size();
        const engine::DateTime now = Singleton::CurrentDateTime();
        std::vector<double> times;
        for (const auto& order : gameData->orderActiveList) {
            if (!order || order->CurStatus() != OrderActiveState::Status::Process) continue;
            const engine::DateTime broken = order->MinBrokenDateTime();
            // Orders whose breakdown is already due are left out; only coming breakdowns count
            // toward the share.
            if (!(broken > now)) continue;
            const double seconds = SecondsUntil(broken, now);
            // Breakdowns after the limit are not collected at all, so the percentage has to be
            // reached by payday or overflow for a reminder to appear. A breakdown exactly at the
            // limit still counts.
            if (seconds <= minStopTime) times.push_back(seconds);
        }
        // BrokenMachineTime reads the entries by rank, and the orders come in list order.
        std::ranges::sort(times);
        const RemoteConfigManager* config = RemoteConfigManager::Instance();
        const float percent =
            config ? config->BrokenMachineNotifPercent() : RemoteConfigManager::InitialBrokenMachineNotifPercent();
        const std::optional<double> t = BrokenMachineTime(times, machines, percent);
        if (!t) return NO_TIME;
        if (*t > 0.0 && *t <= minStopTime) CreateHint(*t, T(BROKEN_MACHINE_LABEL), RemoteSound());
        return *t;
    } catch (const std::exception& error) {
        LogBuilderError("AddBrokeMachineNotif", error);
        return NO_TIME;
    }
}

std::optional<double> NotifController::MorningTaskDelay(engine::DateTime now) {
    const int hour = now.Hour();
    // In these hours nine o'clock is six hours away or less, and no reminder is given, not even
    // for the next day.
    if (hour >= 3 && hour < 9) return std::nullopt;
    const engine::DateTime nine = now.Date().AddHours(9);
    // Before 03:00 the target is today's nine, from 09:00 on tomorrow's. At 01:30 the delay is
    // 27000 seconds, at 22:00 it is 39600, and at exactly 09:00 a full day.
    return SecondsUntil(hour < 3 ? nine : nine.AddDays(1), now);
}

std::optional<double> NotifController::EveningTaskDelay(engine::DateTime now) {
    if (now.Hour() >= 21) return std::nullopt;
    // Unlike the morning rule this does not roll over to tomorrow. At 20:30 the delay is 1800
    // seconds; at 21:00 the check above has already answered nullopt.
    return SecondsUntil(now.Date().AddHours(21), now);
}

std::vector<double> NotifController::EverydayRewardDelays(engine::DateTime now) {
    std::vector<double> delays;
    const engine::DateTime noon = now.Date().AddHours(12);
    // Counting starts at tomorrow, so today's noon is skipped even when it is still ahead. At
    // 10:00 the delays are 93600, 180000 and 266400 seconds.
    for (int day = 1; day <= EVERYDAY_REWARD_DAYS; ++day) delays.push_back(SecondsUntil(noon.AddDays(day), now));
    return delays;
}

void NotifController::AddPTaskMorning() {
    try {
        if (const auto delay = MorningTaskDelay(Singleton::CurrentDateTime()))
            CreateHint(*delay, T(TASK_MORNING_LABEL), RemoteSound());
    } catch (const std::exception& error) {
        DebugQuor::LogError(error.what());
    }
}

void NotifController::AddPTaskEvening() {
    try {
        const auto delay = EveningTaskDelay(Singleton::CurrentDateTime());
        PlayerTaskManager* tasks = PlayerTaskManager::Instance();
        // The evening text goes out only when at least one task is counted as done.
        if (delay && tasks && tasks->CountDoneTaskAll() > 0) CreateHint(*delay, T(TASK_EVENING_LABEL), RemoteSound());
    } catch (const std::exception& error) {
        DebugQuor::LogError(error.what());
    }
}

void NotifController::AddEverydayReward() {
    try {
        if (!HasEverydayReward()) return;
        const std::string text = T(EVERYDAY_REWARD_LABEL);
        for (const double delay : EverydayRewardDelays(Singleton::CurrentDateTime()))
            CreateHint(delay, text, RemoteSound());
    } catch (const std::exception& error) {
        DebugQuor::LogError(error.what());
    }
}

void NotifController::AddProductionSpeedUp() {
    try {
        const float left = ProductionSpeedUpManager::GetSpeedUpTime();
        // Zero or less means there is no speed-up to announce the end of.
        if (left > 0.0f) CreateHint(left, T(SPEED_UP_LABEL), RemoteSound());
    } catch (const std::exception& error) {
        DebugQuor::LogError(error.what());
    }
}

std::optional<engine::DateTime> NotifController::CalcExpNextLvlDateTime(bool recalcOverflowStore) {
    ProductStoreDataManager* store = ProductStoreDataManager::Instance();
    if (recalcOverflowStore && store) store->CalcOverflowTime(true);
    // Without a store the overflow is the end of time, so it stops no order in the forecast.
    const engine::DateTime overflow = store ? store->OverflowDateTime() : engine::DateTime::MaxValue();
    TarvDiagnostic::IStartKey("NotifController.CalcExpNextLvl");
    const NotifLevelForecast::Facts facts = NotifLevelForecast::Gather(Singleton::CurrentDateTime(), overflow);
    const std::optional<engine::DateTime> levelUp = NotifLevelForecast::Forecast(facts);
    // The key must match the one given to IStartKey above, which it closes.
    TarvDiagnostic::IEndKey("NotifController.CalcExpNextLvl",
                            fmt::format("ActiveOrderQty = {0} | MachineQty = {1}", facts.orders.size(), facts.machineQty));
    return levelUp;
}
