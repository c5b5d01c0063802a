#pragma once
// The byte encoding of saved graphs is CBOR (RFC 8949): binary and self-describing (every value carries its kind),
// so data can be checked against the classes as they are now, and a published standard with no schema to keep in
// step. The writer and the reader stream it (CborOut, CborIn); this is the same data as a tree, for tests, tools
// and measures. Decoding first checks the bytes without recursion (ScanCbor), so a hostile item, length, nesting
// or size is refused before it costs memory or stack.
#include <cstdint>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/serial/MemoryBudget.h"
#include "engine/serial/ReadLimits.h"

namespace engine::serial {

using Json = nlohmann::json;

class Cbor {
public:
    // The tree as plain CBOR, as the first format version wrote graphs.
    static std::vector<std::uint8_t> Encode(const Json& value);
    // Throws SerialError when the bytes are not one well-formed value of the kinds the writer makes, within the
    // limits (trailing bytes included). The graph format's tagged values come out as the records the first format
    // version wrote ({"ref": n}, {"ticks", "kind"}, ...) and text references as their texts. The decoded tree's
    // memory is spent from `budget`.
    static Json Decode(std::span<const std::uint8_t> bytes, const ReadLimits& limits, MemoryBudget& budget);
};

}  // namespace engine::serial
