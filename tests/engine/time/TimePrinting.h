/*
 * Prints the time types with their raw ticks, so that two values which look alike as text can
 * still be told apart in a failed comparison.
 */
#pragma once
// Readable test failures: gtest finds these through ADL instead of dumping the bytes.
#include <ostream>

#include "engine/time/DateTime.h"
#include "engine/time/DateTimeFormat.h"
#include "engine/time/DateTimeOffset.h"
#include "engine/time/TimeSpan.h"

namespace engine {

inline void PrintTo(DateTime value, std::ostream* os) {
    // Indexed by the numeric value of DateTimeKind, so the names must follow the order of its
    // enumerators.
    static constexpr const char* kinds[] = {"Unspecified", "Utc", "Local"};
    *os << DateTimeFormat::Format(value, "yyyy-MM-dd HH:mm:ss.fff") << " (" << value.Ticks() << " ticks, "
        << kinds[static_cast<int>(value.Kind())] << ")";
}

inline void PrintTo(TimeSpan value, std::ostream* os) { *os << value.Ticks() << " ticks"; }

inline void PrintTo(DateTimeOffset value, std::ostream* os) {
    PrintTo(value.ClockDateTime(), os);
    *os << " offset " << value.Offset().TotalMinutes() << " min";
}

}  // namespace engine
