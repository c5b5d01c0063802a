#pragma once
// Codecs of booleans, integers, scoped enums, floating-point numbers and strings.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/serial/Codec.h"
#include "engine/serial/SerialError.h"

namespace engine::serial {

template <>
struct Codec<bool> {
    static std::string Describe() { return "boolean"; }
    static void Write(bool value, CborOut& out, WriteContext&) { out.Bool(value); }
    static void Read(bool& value, CborIn& in, ReadContext&) {
        if (in.Peek() != CborIn::Kind::Boolean) ThrowMismatch(Describe(), in);
        value = in.Bool();
    }
    static bool IsBlank(bool value) { return !value; }
    static bool Sample(SampleContext&) { return true; }
};

// Any integer width; a stored value that does not fit the member is an error, not a silent wrap.
template <class M>
struct Codec<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
    static std::string Describe() { return (std::is_signed_v<M> ? "int" : "uint") + std::to_string(8 * sizeof(M)); }
    static void Write(M value, CborOut& out, WriteContext&) {
        if constexpr (std::is_signed_v<M>)
            out.Int(value);
        else
            out.UInt(value);
    }
    static void Read(M& value, CborIn& in, ReadContext&) {
        if (in.Peek() == CborIn::Kind::Unsigned)
            value = Narrow(in.Unsigned());
        else if (in.Peek() == CborIn::Kind::Negative)
            value = Narrow(in.Negative());
        else
            ThrowMismatch(Describe(), in);
    }
    static bool IsBlank(M value) { return value == 0; }
    // The extreme of the type, so a round trip proves the whole width survives.
    static M Sample(SampleContext&) {
        return std::is_signed_v<M> ? std::numeric_limits<M>::min() : std::numeric_limits<M>::max();
    }

private:
    template <class Wide>
    static M Narrow(Wide wide) {
        if (!std::in_range<M>(wide)) throw SerialError(std::to_string(wide) + " is out of range for " + Describe());
        return static_cast<M>(wide);
    }
};

// Scoped enums only: their underlying type is fixed, so any stored value of that type is a valid enum value.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static_assert(!std::is_convertible_v<E, std::underlying_type_t<E>>, "saved enums must be scoped (enum class)");
    using Underlying = std::underlying_type_t<E>;

    static std::string Describe() { return "enum of " + Codec<Underlying>::Describe(); }
    static void Write(E value, CborOut& out, WriteContext& context) {
        Codec<Underlying>::Write(static_cast<Underlying>(value), out, context);
    }
    static void Read(E& value, CborIn& in, ReadContext& context) {
        Underlying raw{};
        Codec<Underlying>::Read(raw, in, context);
        value = static_cast<E>(raw);
    }
    static bool IsBlank(E value) { return static_cast<Underlying>(value) == 0; }
    static E Sample(SampleContext&) { return static_cast<E>(1); }
};

// Floats and doubles share one stored kind: the encoding keeps a double's width only when it needs it.
template <class M>
struct Codec<M, std::enable_if_t<std::is_floating_point_v<M>>> {
    static std::string Describe() { return sizeof(M) == sizeof(float) ? "float" : "double"; }
    static void Write(M value, CborOut& out, WriteContext&) { out.Double(static_cast<double>(value)); }
    static void Read(M& value, CborIn& in, ReadContext&) {
        if (in.Peek() != CborIn::Kind::Float) ThrowMismatch(Describe(), in);
        const double wide = in.Float();
        if (std::isfinite(wide) && std::fabs(wide) > std::numeric_limits<M>::max())
            throw SerialError("a number out of range for " + Describe());
        value = static_cast<M>(wide);
    }
    static bool IsBlank(M value) { return value == 0; }
    // Not a short binary fraction, so a lost width shows.
    static M Sample(SampleContext&) { return static_cast<M>(0.1); }
};

template <>
struct Codec<std::string> {
    static std::string Describe() { return "string"; }
    static void Write(const std::string& value, CborOut& out, WriteContext&) { out.Text(value); }
    static void Read(std::string& value, CborIn& in, ReadContext&) {
        if (in.Peek() != CborIn::Kind::Text) ThrowMismatch(Describe(), in);
        value = in.Text();
    }
    static bool IsBlank(const std::string& value) { return value.empty(); }
    static std::string Sample(SampleContext&) { return "sample text"; }
};

}  // namespace engine::serial
