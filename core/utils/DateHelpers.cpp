/*
 * Reads the time from the current clock and turns failed date arithmetic into an empty result.
 */
#include "core/utils/DateHelpers.h"

#include <stdexcept>

#include "engine/time/Clock.h"

engine::DateTime DateHelpers::CurrentDateTime() { return engine::Clock::Current().Now(); }

std::optional<engine::DateTime> DateHelpers::AfterSeconds(engine::DateTime from, double seconds) {
    try {
        // Conversion and addition both stand inside the try, so either may throw.
        return from + engine::TimeSpan::FromSeconds(seconds);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    } catch (const std::overflow_error&) {
        return std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}
