#pragma once
// Numbers as their little-endian bytes, the form the catalogue keeps prices and times in.
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

#include "engine/platform/Bytes.h"

template <class T>
concept FourOrEightBytes = std::is_arithmetic_v<T> && (sizeof(T) == 4 || sizeof(T) == 8);

class LittleEndian {
public:
    template <class T>
        requires FourOrEightBytes<T>
    static engine::Bytes Write(T value) {
        auto bits = std::bit_cast<Unsigned<T>>(value);
        engine::Bytes bytes(sizeof(T));
        for (std::uint8_t& byte : bytes) {
            byte = static_cast<std::uint8_t>(bits & 0xFF);
            bits = static_cast<Unsigned<T>>(bits >> 8);
        }
        return bytes;
    }

    // Reads from the first byte. No bytes at all (a value never written) reads as 0; fewer bytes than the number
    // needs throws std::invalid_argument.
    template <class T>
        requires FourOrEightBytes<T>
    static T Read(engine::ByteView bytes) {
        if (bytes.empty()) return T{};
        if (bytes.size() < sizeof(T)) throw std::invalid_argument("Too few bytes for the number");
        Unsigned<T> bits = 0;
        for (std::size_t index = sizeof(T); index-- > 0;) bits = static_cast<Unsigned<T>>((bits << 8) | bytes[index]);
        return std::bit_cast<T>(bits);
    }

private:
    template <class T>
    using Unsigned = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
};
