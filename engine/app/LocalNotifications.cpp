/*
 * Makes a service current; the binding receives the earlier pointer before Set replaces it.
 */
#include "engine/app/LocalNotifications.h"

namespace engine {

LocalNotifications::Binding LocalNotifications::Use(LocalNotificationService& service) {
    Binding binding(bound_);
    Set(&service);
    return binding;
}

}  // namespace engine
