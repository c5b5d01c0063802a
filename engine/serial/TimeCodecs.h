#pragma once
// Date-times saved as their ticks and kind, and date-times with offset as the clock reading's ticks and the
// offset's, each under its tag (the first format version: the records {"ticks", "kind"} and {"ticks", "offset"}).
#include <string>

#include "engine/serial/GraphFormat.h"
#include "engine/serial/ScalarCodecs.h"
#include "engine/time/DateTime.h"
#include "engine/time/DateTimeOffset.h"

namespace engine::serial {

template <>
struct Codec<DateTime> {
    static std::string Describe() { return "date-time"; }
    static void Write(const DateTime& value, CborOut& out, WriteContext&) {
        out.Tag(GraphFormat::DateTimeTag);
        out.Array(2);
        out.Int(value.Ticks());
        out.UInt(static_cast<std::uint8_t>(value.Kind()));
    }
    // Throws std::out_of_range for ticks outside the calendar, reported with the field.
    static void Read(DateTime& value, CborIn& in, ReadContext& context) {
        static constexpr std::array<std::string_view, 2> Keys{"ticks", "kind"};
        std::int64_t ticks = 0;
        std::uint8_t kind = 0;
        ReadParts(in, GraphFormat::DateTimeTag, Keys, Describe(), [&](std::size_t part) {
            if (part == 0)
                Codec<std::int64_t>::Read(ticks, in, context);
            else
                Codec<std::uint8_t>::Read(kind, in, context);
        });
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
    static void Write(const DateTimeOffset& value, CborOut& out, WriteContext&) {
        out.Tag(GraphFormat::DateTimeOffsetTag);
        out.Array(2);
        out.Int(value.ClockDateTime().Ticks());
        out.Int(value.Offset().Ticks());
    }
    // Throws std::out_of_range or std::invalid_argument for an impossible value, reported with the field.
    static void Read(DateTimeOffset& value, CborIn& in, ReadContext& context) {
        static constexpr std::array<std::string_view, 2> Keys{"ticks", "offset"};
        std::int64_t parts[2] = {0, 0};
        ReadParts(in, GraphFormat::DateTimeOffsetTag, Keys, Describe(),
                  [&](std::size_t part) { Codec<std::int64_t>::Read(parts[part], in, context); });
        const std::int64_t ticks = parts[0];
        const std::int64_t offset = parts[1];
        value = DateTimeOffset(DateTime(ticks), TimeSpan(offset));
    }
    static bool IsBlank(const DateTimeOffset& value) { return value.UtcTicks() == 0 && value.Offset().Ticks() == 0; }
    static DateTimeOffset Sample(SampleContext& context) {
        return DateTimeOffset(Codec<DateTime>::Sample(context), TimeSpan(3 * TimeSpan::TicksPerHour));
    }
};

}  // namespace engine::serial
