/*
 * Derives production rates from the time of one unit at the player's level: 10 seconds at factor 2
 * become 5, so a weight of 3 gives 0.6 per second.
 */
#include "factory/ProduceDescription.h"

#include "economy/OrderDescription.h"

float ProduceDescription::TimeOnCreate() const { return timeOnCreate / OrderDescription::GetPlayrLvlSpeedFactor(); }

float ProduceDescription::ProductPerSec() const { return PerSec(weight); }

float ProduceDescription::TrashPerSec() const { return PerSec(trashWeight); }

float ProduceDescription::PerSec(float amount) const {
    // A unit of no time would divide by zero.
    const float time = TimeOnCreate();
    return time > 0.0f ? amount / time : 0.0f;
}
