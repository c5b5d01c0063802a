/*
 * Logs the time between two readings of the game's current time, with a single start shared by all
 * callers.
 */
#include "core/utils/ProfilerSimp.h"

#include <fmt/format.h>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"

void ProfilerSimp::Start() { startDateTime = Singleton::CurrentDateTime(); }

void ProfilerSimp::Finish() {
    // The span is negative when the time now reads earlier than the start, so the sign is printed
    // apart from the fields.
    const engine::TimeSpan span = Singleton::CurrentDateTime() - startDateTime;
    const engine::TimeSpan length = span.Duration();
    DebugQuor::Log(fmt::format("{}{:02}:{:02}:{:02}.{:07}", span < engine::TimeSpan::Zero() ? "-" : "",
                               static_cast<long long>(length.Ticks() / engine::TimeSpan::TicksPerHour),
                               length.Minutes(), length.Seconds(), length.Ticks() % engine::TimeSpan::TicksPerSecond));
}
