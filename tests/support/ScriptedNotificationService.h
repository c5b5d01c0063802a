#pragma once
// A notification service played by the test: it records the channels registered, every notification scheduled
// and every cancel and dismiss, and can refuse a dismiss as a system may. Cancelling drops what is scheduled, as
// the device would. Header-only: it needs nothing of the game's library.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/LocalNotifications.h"

namespace joinery::testing {

class ScriptedNotificationService final : public engine::LocalNotificationService {
public:
    std::vector<engine::NotificationChannel> channels;
    std::vector<engine::LocalNotification> scheduled;
    // Everything ever scheduled, cancels notwithstanding.
    std::vector<engine::LocalNotification> history;
    int cancels = 0;
    int dismisses = 0;
    bool failDismiss = false;

    void RegisterChannel(const engine::NotificationChannel& channel) override {
        std::erase_if(channels, [&](const auto& kept) { return kept.id == channel.id; });
        channels.push_back(channel);
    }
    void Schedule(const engine::LocalNotification& notification) override {
        scheduled.push_back(notification);
        history.push_back(notification);
    }
    void CancelAllScheduled() override {
        ++cancels;
        scheduled.clear();
    }
    void DismissAllShown() override {
        ++dismisses;
        if (failDismiss) throw std::runtime_error("dismiss refused");
    }

    std::vector<engine::LocalNotification> WithBody(const std::string& body) const {
        std::vector<engine::LocalNotification> found;
        std::ranges::copy_if(scheduled, std::back_inserter(found), [&](const auto& n) { return n.body == body; });
        return found;
    }
};

}  // namespace joinery::testing
