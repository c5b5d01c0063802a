#pragma once
// The device's date and time as the game reads it, and the calendar steps built on it.
#include <optional>

#include "engine/time/DateTime.h"

class DateHelpers {
public:
    // The device's local date and time; every in-game time stamp uses it.
    static engine::DateTime CurrentDateTime();
    // The midnight that starts the day after the given date.
    static engine::DateTime CalcMidNightDateTime(engine::DateTime dateTime) { return dateTime.Date().AddDays(1); }
    // Both on the same calendar day.
    static bool CompareDayOfYear(engine::DateTime a, engine::DateTime b) { return a.Date() == b.Date(); }
    // `from` plus `seconds`; nullopt past the calendar or for seconds that are no number.
    static std::optional<engine::DateTime> AfterSeconds(engine::DateTime from, double seconds);
};
