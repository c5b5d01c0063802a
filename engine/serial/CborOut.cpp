/*
 * Appends CBOR items to one growing byte buffer. Head writes the type and argument that start
 * integers, texts, containers and tags, while floats and open-ended arrays write their initial
 * bytes themselves. Text also keeps the table of numbered texts, which ScanCbor rebuilds on
 * reading by the same rule, so the two must agree on the minimum length and on the order of
 * numbering.
 */
#include "engine/serial/CborOut.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "engine/serial/GraphFormat.h"

namespace engine::serial {
namespace {

// The half-precision bits of `value` when they hold it exactly; 0xFFFFFFFF otherwise.
std::uint32_t ExactHalf(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const std::uint32_t sign = (bits >> 16) & 0x8000;
    // Every NaN becomes this one pattern, losing its sign and payload.
    if (std::isnan(value)) return 0x7E00;
    if (std::isinf(value)) return sign | 0x7C00;
    if (value == 0.0f) return sign;
    const int exponent = static_cast<int>((bits >> 23) & 0xFF) - 127;
    const std::uint32_t mantissa = bits & 0x7FFFFF;
    if (exponent >= -14 && exponent <= 15) {
        // A half keeps 10 of the 23 mantissa bits, so the low 13 must be zero. 1.5 passes and
        // becomes 0x3E00; 0.1 doesn't.
        if (mantissa & 0x1FFF) return 0xFFFFFFFF;
        return sign | static_cast<std::uint32_t>(exponent + 15) << 10 | mantissa >> 13;
    }
    // Subnormal halves: 2^-24 steps below 2^-14.
    if (exponent >= -24 && exponent < -14) {
        // Subnormal halves have no implicit leading 1, so it is made explicit before shifting. For
        // 2^-24 the shift is 23 and the result 1.
        const std::uint32_t full = mantissa | 0x800000;
        const int shift = 13 + (-14 - exponent);
        if (full & ((1u << shift) - 1)) return 0xFFFFFFFF;
        return sign | full >> shift;
    }
    return 0xFFFFFFFF;
}

}  // namespace

void CborOut::Head(int major, std::uint64_t argument) {
    const auto initial = static_cast<std::uint8_t>(major << 5);
    // Arguments below 24 fit in the initial byte. Larger ones take the smallest of 1, 2, 4 or 8
    // bytes, so an unsigned 500 becomes 0x19 0x01 0xF4.
    if (argument < 24) {
        bytes_.push_back(initial | static_cast<std::uint8_t>(argument));
        return;
    }
    int size = 8;
    std::uint8_t info = 27;
    if (argument <= 0xFF) {
        size = 1;
        info = 24;
    } else if (argument <= 0xFFFF) {
        size = 2;
        info = 25;
    } else if (argument <= 0xFFFFFFFF) {
        size = 4;
        info = 26;
    }
    bytes_.push_back(initial | info);
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) bytes_.push_back(static_cast<std::uint8_t>(argument >> shift));
}

void CborOut::Int(std::int64_t value) {
    if (value >= 0)
        Head(0, static_cast<std::uint64_t>(value));
    else
        Head(1, static_cast<std::uint64_t>(-(value + 1)));
}

void CborOut::Double(double value) {
    const auto narrow = static_cast<float>(value);
    // NaN never equals itself, so it needs its own test to get the short form.
    if (static_cast<double>(narrow) == value || std::isnan(value)) {
        if (const std::uint32_t half = ExactHalf(narrow); half != 0xFFFFFFFF) {
            bytes_.push_back(0xF9);
            bytes_.push_back(static_cast<std::uint8_t>(half >> 8));
            bytes_.push_back(static_cast<std::uint8_t>(half));
            return;
        }
        bytes_.push_back(0xFA);
        const auto bits = std::bit_cast<std::uint32_t>(narrow);
        for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
        return;
    }
    bytes_.push_back(0xFB);
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 56; shift >= 0; shift -= 8) bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void CborOut::Text(std::string_view text) {
    if (text.size() >= StringRefs::MinLength) {
        const auto known = numbered_.find(text);
        if (known != numbered_.end()) {
            Tag(GraphFormat::StringTag);
            UInt(known->second);
            return;
        }
        // The size before insertion is the next number, so the first long text is 0. The table
        // owns a copy, since the caller's view may not last.
        numbered_.emplace(std::string(text), numbered_.size());
    }
    Head(3, text.size());
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    bytes_.insert(bytes_.end(), data, data + text.size());
}

std::size_t CborOut::BeginArray() {
    // An offset and not a pointer, because later writes may reallocate the buffer.
    const std::size_t at = bytes_.size();
    // The head of a list with an 8-byte count, which leaves room for whatever count EndArray
    // brings.
    bytes_.push_back(0x9B);
    bytes_.resize(bytes_.size() + 8);
    return at;
}

void CborOut::EndArray(std::size_t at, std::uint64_t count) {
    // Fills the eight bytes after the initial one, most significant first. Until this runs, they
    // hold a count of zero.
    for (int i = 0; i < 8; ++i) bytes_[at + 1 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(count >> (56 - 8 * i));
}

}  // namespace engine::serial
