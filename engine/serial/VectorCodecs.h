/*
 * Float vectors become a tag and an array of numbers, and come back coordinate by coordinate
 * through the float codec. Writing and reading each state the coordinate order on their own, so
 * the Double calls, Keys and parts of one codec must keep the same order.
 */
#pragma once
// The engine's float vectors, saved as their coordinates under their tags (the first format version: records
// with the fields "V2x", "V2y" and "V3x", "V3y", "V3z").
#include <string>

#include "engine/math/Vector.h"
#include "engine/serial/GraphFormat.h"
#include "engine/serial/ScalarCodecs.h"

namespace engine::serial {

template <>
struct Codec<Vector2> {
    static std::string Describe() { return "Vector2"; }
    static void Write(const Vector2& value, CborOut& out, WriteContext&) {
        out.Tag(GraphFormat::Vector2Tag);
        out.Array(2);
        out.Double(value.x);
        out.Double(value.y);
    }
    static void Read(Vector2& value, CborIn& in, ReadContext& context) {
        static constexpr std::array<std::string_view, 2> Keys{"V2x", "V2y"};
        // ReadParts passes an index into Keys, and this array turns it into the matching member:
        // part 1 goes to y. The floats are filled in place, so an error partway leaves those
        // already read changed.
        float* parts[] = {&value.x, &value.y};
        ReadParts(in, GraphFormat::Vector2Tag, Keys, Describe(),
                  [&](std::size_t part) { Codec<float>::Read(*parts[part], in, context); });
    }
    static bool IsBlank(const Vector2& value) { return value == Vector2{}; }
    static Vector2 Sample(SampleContext&) { return {1.25f, -2.5f}; }
};

template <>
struct Codec<Vector3> {
    static std::string Describe() { return "Vector3"; }
    static void Write(const Vector3& value, CborOut& out, WriteContext&) {
        out.Tag(GraphFormat::Vector3Tag);
        out.Array(3);
        out.Double(value.x);
        out.Double(value.y);
        out.Double(value.z);
    }
    static void Read(Vector3& value, CborIn& in, ReadContext& context) {
        static constexpr std::array<std::string_view, 3> Keys{"V3x", "V3y", "V3z"};
        float* parts[] = {&value.x, &value.y, &value.z};
        ReadParts(in, GraphFormat::Vector3Tag, Keys, Describe(),
                  [&](std::size_t part) { Codec<float>::Read(*parts[part], in, context); });
    }
    static bool IsBlank(const Vector3& value) { return value == Vector3{}; }
    // The coordinates differ, so a mix-up between writing and reading shows.
    static Vector3 Sample(SampleContext&) { return {1.25f, -2.5f, 0.1f}; }
};

}  // namespace engine::serial
