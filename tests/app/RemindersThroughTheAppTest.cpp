// Reminders as the app leaves and comes back: the platform's pause and focus events of a started game schedule the
// reminders once per stay away, translated, and the return withdraws them; on the desktop, with no notification
// service, a leave says so once in the log and the game goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/lang/LangManager.h"
#include "engine/app/LocalNotifications.h"
#include "engine/app/PlatformEvent.h"
#include "story/NotifController.h"
#include "tests/app/PlayedGameFixture.h"
#include "tests/support/ScriptedNotificationService.h"

namespace joinery::testing {
namespace {

using engine::LifecycleEvent;

class RemindersThroughTheAppTest : public PlayedGameFixture {
protected:
    void Raise(std::initializer_list<LifecycleEvent> events) {
        for (const LifecycleEvent event : events) backend->Queue(event);
        Frames(2);
    }
};

TEST_F(RemindersThroughTheAppTest, LeavingSchedulesTranslatedRemindersOnceAndReturningWithdrawsThem) {
    ScriptedNotificationService service;
    const auto binding = engine::LocalNotifications::Use(service);
    Start(true);
    // The start clears what an earlier run left, registering the two channels on the way.
    EXPECT_EQ(service.channels.size(), 2u);
    EXPECT_EQ(service.cancels, 1);

    Raise({LifecycleEvent::FocusLost, LifecycleEvent::Pause});
    const std::size_t built = service.history.size();
    ASSERT_GE(built, 16u);
    const std::string comeBack = LangManager::Translate(NotifController::RETURN_LABEL);
    EXPECT_NE(comeBack, NotifController::RETURN_LABEL) << "texts reach the service translated";
    EXPECT_EQ(service.WithBody(comeBack).size(), 16u);
    EXPECT_EQ(service.scheduled.front().title, LangManager::Translate(NotifController::TITLE_LABEL));
    EXPECT_NE(service.scheduled.front().title, NotifController::TITLE_LABEL);

    Raise({LifecycleEvent::Resume, LifecycleEvent::FocusGained});
    EXPECT_TRUE(service.scheduled.empty());
    EXPECT_EQ(service.cancels, 3);
    EXPECT_EQ(service.dismisses, 3);

    Raise({LifecycleEvent::Pause});
    EXPECT_EQ(service.history.size(), 2 * built);
}

TEST_F(RemindersThroughTheAppTest, OnTheDesktopALeaveSaysOnceThatNothingIsScheduled) {
    Start(true);
    Raise({LifecycleEvent::Pause});
    Raise({LifecycleEvent::Resume});
    Raise({LifecycleEvent::FocusLost});
    const auto lines = std::ranges::count_if(log.entries, [](const auto& e) {
        return e.level == engine::LogLevel::Warning && e.message.find(NotifController::NO_SERVICE_WARNING) != std::string::npos;
    });
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(Frames(10), 10) << "the game goes on";
}

}  // namespace
}  // namespace joinery::testing
