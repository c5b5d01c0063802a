#pragma once
// Raw DEFLATE streams (no zlib or gzip header or trailer), as the cloud save stores them.
#include <cstddef>
#include <stdexcept>

#include "engine/platform/Bytes.h"

namespace engine {

class DeflateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Deflate {
public:
    // Data is streamed through a buffer of this size in both directions.
    static constexpr std::size_t ChunkSize = 4096;

    // zlib's levels: the default, and the fastest (for data written often, where time counts more than bytes).
    static constexpr int DefaultLevel = -1;
    static constexpr int FastestLevel = 1;

    static Bytes Compress(ByteView input, int level = DefaultLevel);
    // Throws DeflateError when the input is not one complete raw stream (nothing may follow it) or when the
    // inflated data would be larger than maxSize bytes.
    static Bytes Decompress(ByteView input, std::size_t maxSize);
};

}  // namespace engine
