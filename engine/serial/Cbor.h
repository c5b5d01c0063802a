#pragma once
// The byte encoding of saved graphs: CBOR (RFC 8949), written and read through nlohmann-json. It is binary and
// self-describing (every value carries its kind, records carry their key names), so data can be checked against
// the classes as they are now, and it is a published standard with no schema to keep in step. Decoding first
// checks the bytes without recursion (ScanCbor), so a hostile item, length, nesting or size is refused before it
// costs memory or stack.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/serial/Codec.h"
#include "engine/serial/MemoryBudget.h"
#include "engine/serial/ReadLimits.h"

namespace engine::serial {

class Cbor {
public:
    static std::vector<std::uint8_t> Encode(const Json& value);
    // Throws SerialError when the bytes are not one well-formed value of the kinds Encode writes, within the
    // limits (trailing bytes included). The decoded tree's memory is spent from `budget`.
    static Json Decode(std::span<const std::uint8_t> bytes, const ReadLimits& limits, MemoryBudget& budget);
};

}  // namespace engine::serial
