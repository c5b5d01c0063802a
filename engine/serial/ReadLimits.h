#pragma once
// Bounds on what reading may cost, so corrupted or hostile data fails with an error instead of exhausting memory
// or the stack. The bounds on bytes, values, strings, depth and the tree's memory are checked before the decoder
// allocates or recurses (ScanCbor), those on objects before any object is made.
//
// The figures are set against a large late-game save: thousands of machines, orders and employees and their log
// entries come to a few MB and 10^5 to 10^6 encoded values, whose decoded tree takes about 50 bytes per value
// (5 to 15 per byte of data): some 50 MB for a million values.
#include <cstddef>

namespace engine::serial {

struct ReadLimits {
    // The encoded data, after any inflation; the main copy of such a save is a few MB.
    std::size_t maxBytes = 16u << 20;
    // Encoded values of every kind, record keys included: four times the largest save's.
    std::size_t maxValues = 4u << 20;
    // One string; a save's longest are ids and names.
    std::size_t maxStringLength = 1u << 20;
    // Lists and records inside one another; a saved graph nests about seven deep.
    std::size_t maxDepth = 32;
    // Saved objects; such a save has some 10^4 to 10^5.
    std::size_t maxObjects = 1u << 20;
    // The decoded tree's estimated memory and the blank objects' together: about 2.5 times the largest save's.
    // The fields filled from the tree afterwards take about as much again at most, so no data under maxBytes can
    // make a read cost more than some 256 MB, however cheap each of its values is to encode (an empty list is one
    // byte and would take 48 in the tree).
    std::size_t maxMemory = 128u << 20;
};

}  // namespace engine::serial
