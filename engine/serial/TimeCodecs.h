#pragma once
// Date-times saved as records of their ticks and kind, {"ticks", "kind"}, and date-times with offset as records of
// the clock reading's ticks and the offset's, {"ticks", "offset"}.
#include <string>

#include "engine/serial/ScalarCodecs.h"
#include "engine/time/DateTime.h"
#include "engine/time/DateTimeOffset.h"

namespace engine::serial {

template <>
struct Codec<DateTime> {
    static std::string Describe() { return "date-time"; }
    static Json Write(const DateTime& value, WriteContext&) {
        return {{"ticks", value.Ticks()}, {"kind", static_cast<std::uint8_t>(value.Kind())}};
    }
    // Throws std::out_of_range for ticks outside the calendar, reported with the field.
    static void Read(DateTime& value, const Json& json, ReadContext& context) {
        const Json& record = ExpectRecord(json, {"ticks", "kind"}, Describe());
        std::int64_t ticks = 0;
        std::uint8_t kind = 0;
        Codec<std::int64_t>::Read(ticks, record.at("ticks"), context);
        Codec<std::uint8_t>::Read(kind, record.at("kind"), context);
        if (kind > static_cast<std::uint8_t>(DateTimeKind::Local))
            throw SerialError("date-time kind " + std::to_string(kind) + " is none of 0, 1 and 2");
        value = DateTime(ticks, static_cast<DateTimeKind>(kind));
    }
    static bool IsBlank(const DateTime& value) {
        return value.Ticks() == 0 && value.Kind() == DateTimeKind::Unspecified;
    }
    // A moment with a fraction of a second, so truncation shows.
    static DateTime Sample(SampleContext&) { return DateTime(638'000'000'001'234'567, DateTimeKind::Utc); }
};

// The clock reading and its offset; the clock's kind means nothing here and is not kept.
template <>
struct Codec<DateTimeOffset> {
    static std::string Describe() { return "date-time with offset"; }
    static Json Write(const DateTimeOffset& value, WriteContext&) {
        return {{"ticks", value.ClockDateTime().Ticks()}, {"offset", value.Offset().Ticks()}};
    }
    // Throws std::out_of_range or std::invalid_argument for an impossible value, reported with the field.
    static void Read(DateTimeOffset& value, const Json& json, ReadContext& context) {
        const Json& record = ExpectRecord(json, {"ticks", "offset"}, Describe());
        std::int64_t ticks = 0;
        std::int64_t offset = 0;
        Codec<std::int64_t>::Read(ticks, record.at("ticks"), context);
        Codec<std::int64_t>::Read(offset, record.at("offset"), context);
        value = DateTimeOffset(DateTime(ticks), TimeSpan(offset));
    }
    static bool IsBlank(const DateTimeOffset& value) { return value.UtcTicks() == 0 && value.Offset().Ticks() == 0; }
    static DateTimeOffset Sample(SampleContext& context) {
        return DateTimeOffset(Codec<DateTime>::Sample(context), TimeSpan(3 * TimeSpan::TicksPerHour));
    }
};

}  // namespace engine::serial
