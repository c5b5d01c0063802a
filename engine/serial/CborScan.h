#pragma once
// The pass over CBOR bytes that runs before the CBOR library sees them. The library recurses once per nesting
// level (for containers and for the chunks of indefinite-length strings alike) and allocates whatever the bytes
// announce, so the pass walks the bytes with an explicit stack instead, admits only the items that Cbor::Encode
// writes, and bounds depth, count, lengths and the memory of the tree the library will build.
//
// Admitted: integers (negative ones within 64 bits), text strings, lists, records with text keys, all of definite
// length; false, true and null; half, single and double floats; the graph format's own tags, each on one item
// that is not a tag, a text reference only to a text already read. Refused: indefinite lengths and the break
// mark, byte strings, other tags, every other simple value and the reserved heads.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/serial/MemoryBudget.h"
#include "engine/serial/ReadLimits.h"

namespace engine::serial {

// Throws SerialError naming the first refused item and its byte offset; spends the decoded tree's estimated
// memory from `budget` as it goes, so an oversized tree is refused before anything is built. Returns the texts
// that text references may name (StringRefs), in the order they were numbered, viewing into `bytes`.
std::vector<std::string_view> ScanCbor(std::span<const std::uint8_t> bytes, const ReadLimits& limits,
                                       MemoryBudget& budget);

}  // namespace engine::serial
