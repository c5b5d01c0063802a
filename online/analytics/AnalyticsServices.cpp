/*
 * Holds one program-wide pointer to the bound services, null until one is set.
 */
#include "online/analytics/AnalyticsServices.h"

namespace {

// A platform binding: it outlives the game's resets.
AnalyticsServices*& Slot() {
    static AnalyticsServices* services = nullptr;
    return services;
}

}  // namespace

AnalyticsServices* AnalyticsServices::Current() { return Slot(); }

AnalyticsServices::Binding AnalyticsServices::Use(AnalyticsServices& services) {
    // The binding must take the previous pointer before the slot is overwritten; otherwise it
    // would receive the new one.
    Binding binding(Slot());
    Slot() = &services;
    return binding;
}

void AnalyticsServices::Set(AnalyticsServices* services) { Slot() = services; }
