#pragma once
// The device's local-notification service as the game sees it: channels registered by id, notifications scheduled
// for a moment on the device clock, and the two clean-ups (cancel what is scheduled, dismiss what is shown). A
// phone binds its provider; the desktop has none, since reminders are for while the game is closed.
#include <string>

#include "engine/object/ScopedBinding.h"
#include "engine/time/DateTime.h"

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool sound = true;
};

struct LocalNotification {
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string channelId;
    // Local time on the device clock.
    DateTime deliveryTime;
};

class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;
    // Registering an id again replaces its channel.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    // May throw when the system refuses; callers decide whether that matters.
    virtual void DismissAllShown() = 0;
};

class LocalNotifications {
public:
    using Binding = ScopedBinding<LocalNotifications, LocalNotificationService*>;

    // The bound service, none on the desktop.
    static LocalNotificationService* Current() { return bound_; }
    // The service must outlive the binding.
    [[nodiscard]] static Binding Use(LocalNotificationService& service);

private:
    friend Binding;
    static void Set(LocalNotificationService* service) { bound_ = service; }

    static inline LocalNotificationService* bound_ = nullptr;
};

}  // namespace engine
