#pragma once
// Bounds on what reading may cost, so corrupted or hostile data fails with an error instead of exhausting memory
// or the stack. The defaults leave a wide margin over the largest game state.
#include <cstddef>

namespace engine::serial {

struct ReadLimits {
    std::size_t maxBytes = 16u << 20;
    // Encoded values of every kind, record keys included.
    std::size_t maxValues = 4u << 20;
    std::size_t maxStringLength = 1u << 20;
    // Lists and records inside one another.
    std::size_t maxDepth = 32;
    std::size_t maxObjects = 1u << 20;
    // The blank objects' own size, before their strings and lists are filled.
    std::size_t maxObjectBytes = 256u << 20;
};

}  // namespace engine::serial
