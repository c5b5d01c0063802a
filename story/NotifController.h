#pragma once
// Reminders while the game is away: when the game leaves the foreground every reminder is computed from the state
// of that moment and handed to the device's notification service (engine::LocalNotifications); when it returns,
// all of them are withdrawn. needSendNotif lets one stay in the background build them once, however many leave
// events arrive. Without a service (the desktop) the reminders are still computed and go nowhere. Nothing is saved.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/time/DateTime.h"

namespace engine {
class LocalNotificationService;
}

class NotifController : public engine::Component {
public:
    static constexpr double DELAY_HOURS_NEED_RETURN_NOTIF = 10800.0;
    static constexpr std::string_view SMALL_ICON = "notify_icon_small";
    static constexpr std::string_view CHANNEL_DEFAULT = "ANDROID_CHANNEL_DEFAULT";
    static constexpr std::string_view CHANNEL_NOSOUND = "ANDROID_CHANNEL_NOSOUND";
    // Nothing further ahead is scheduled.
    static constexpr double MAX_DELAY_SECONDS = 31536000.0;
    static constexpr int RETURN_NOTIF_DAYS = 15;
    static constexpr int EVERYDAY_REWARD_DAYS = 3;
    // What a builder answers with no game state or no forecast.
    static constexpr double NO_TIME = std::numeric_limits<double>::max();

    static constexpr std::string_view TITLE_LABEL = "LBLY0491";
    static constexpr std::string_view RETURN_LABEL = "LBLY0484";
    static constexpr std::string_view MACHINE_RESEARCH_LABEL = "LBLY0485";
    static constexpr std::string_view MACHINE_RESEARCH_END_LABEL = "LBLY0486";
    static constexpr std::string_view PRODUCT_RESEARCH_LABEL = "LBLW0158";
    static constexpr std::string_view PREMIUM_LABEL = "LBLY0487";
    static constexpr std::string_view PREMIUM_END_LABEL = "LBLY0488";
    static constexpr std::string_view WORKSHOP_LABEL = "LBLY0311";
    static constexpr std::string_view WORKSHOP_BUILT_LABEL = "LBLY0489";
    static constexpr std::string_view SALARY_LABEL = "LBLY0490";
    static constexpr std::string_view STORE_LABEL = "LBLW0142";
    static constexpr std::string_view LEVEL_LABEL = "LBLW0328";
    static constexpr std::string_view BROKEN_MACHINE_LABEL = "LBLW0257";
    static constexpr std::string_view TASK_MORNING_LABEL = "LBLW0403";
    static constexpr std::string_view TASK_EVENING_LABEL = "LBLW0404";
    static constexpr std::string_view EVERYDAY_REWARD_LABEL = "LBLW0459";
    static constexpr std::string_view SPEED_UP_LABEL = "LBWW0004";
    static constexpr std::string_view NO_SERVICE_WARNING =
        "No phone notification service on this device: reminders are not scheduled";

    // The scene's one controller; nullptr outside the main scene.
    static NotifController* Instance();

    bool needSendNotif = true;

    void Awake() override { needSendNotif = true; }
    void Start() override { needSendNotif = true; }

    // Builds every reminder once per stay in the background.
    void AddAllNotifs();
    // Withdraws every scheduled and shown reminder; the next leave builds them again.
    void ClearNotifList();
    // Schedules one reminder `seconds` from now; `repeat` and `sendLog` do nothing.
    void CreateHint(double seconds, const std::string& message, bool playSound, bool repeat = false,
                    bool sendLog = false);
    // Empty on this platform.
    void ResetAppBadgeIcon() {}
    void RegisterForNotificationsIOS(bool /*force*/) {}

    void AddHintReturnToGame();
    void AddHintResearches();
    void AddHintWorkshopCreated();
    // Seconds from now to the next payday moment.
    static double CalcPaySalaryTime();
    double AddPaySalaryNotification();
    double AddFullProductStoreNotif(double salaryNotifTime);
    double AddExpNextLvlNotif(double salaryNotifTime, double storeOverflowNotifTime);
    double AddBrokeMachineNotif(float minStopTime);
    void AddPTaskMorning();
    void AddPTaskEvening();
    void AddEverydayReward();
    void AddProductionSpeedUp();
    // The moment the running orders bring the next level; nullopt when none is foreseen.
    static std::optional<engine::DateTime> CalcExpNextLvlDateTime(bool recalcOverflowStore);

    // The rules the builders apply, apart from the game state.
    // The reminder time among the sorted seconds to each order's breakdown: the breakdown at which as many orders
    // have broken as make `percent` of all machines; nullopt when fewer ever will.
    static std::optional<double> BrokenMachineTime(const std::vector<double>& sortedTimes, std::size_t machineCount,
                                                   float percent);
    // Seconds to the next 09:00, nullopt from 03:00 to 08:59.
    static std::optional<double> MorningTaskDelay(engine::DateTime now);
    // Seconds to today's 21:00, nullopt from then on.
    static std::optional<double> EveningTaskDelay(engine::DateTime now);
    // Seconds to 12:00 of each of the next three days.
    static std::vector<double> EverydayRewardDelays(engine::DateTime now);

    // No warning given yet this run; the story reset calls it.
    static void ResetStatics() { warnedNoService_ = false; }

private:
    // The service, with the two channels registered on its first use.
    engine::LocalNotificationService* Service();
    static bool RemoteSound();
    // Whether the game gives a daily reward to be called back for.
    static bool HasEverydayReward();

    engine::LocalNotificationService* channelsRegisteredWith_ = nullptr;
    static inline bool warnedNoService_ = false;
};
