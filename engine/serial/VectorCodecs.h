#pragma once
// The engine's float vectors, saved as records with the fields "V2x", "V2y" and "V3x", "V3y", "V3z".
#include <string>

#include "engine/math/Vector.h"
#include "engine/serial/ScalarCodecs.h"

namespace engine::serial {

template <>
struct Codec<Vector2> {
    static std::string Describe() { return "Vector2"; }
    static Json Write(const Vector2& value, WriteContext&) { return {{"V2x", value.x}, {"V2y", value.y}}; }
    static void Read(Vector2& value, const Json& json, ReadContext& context) {
        const Json& record = ExpectRecord(json, {"V2x", "V2y"}, Describe());
        Codec<float>::Read(value.x, record.at("V2x"), context);
        Codec<float>::Read(value.y, record.at("V2y"), context);
    }
    static bool IsBlank(const Vector2& value) { return value == Vector2{}; }
    static Vector2 Sample(SampleContext&) { return {1.25f, -2.5f}; }
};

template <>
struct Codec<Vector3> {
    static std::string Describe() { return "Vector3"; }
    static Json Write(const Vector3& value, WriteContext&) {
        return {{"V3x", value.x}, {"V3y", value.y}, {"V3z", value.z}};
    }
    static void Read(Vector3& value, const Json& json, ReadContext& context) {
        const Json& record = ExpectRecord(json, {"V3x", "V3y", "V3z"}, Describe());
        Codec<float>::Read(value.x, record.at("V3x"), context);
        Codec<float>::Read(value.y, record.at("V3y"), context);
        Codec<float>::Read(value.z, record.at("V3z"), context);
    }
    static bool IsBlank(const Vector3& value) { return value == Vector3{}; }
    static Vector3 Sample(SampleContext&) { return {1.25f, -2.5f, 0.1f}; }
};

}  // namespace engine::serial
