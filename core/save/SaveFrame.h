#pragma once
// The frame every stored copy of a state carries (the files, the mirror, the cloud text): a magic prefix, the CRC-32
// of the state's bytes, big-endian, then the bytes. The prefix starts with 0xFF, the CBOR "break" code, which no
// CBOR data item starts with; a copy written before frames is a bare graph, a CBOR map of definite length (first
// byte 0xA0-0xBB). No single flipped bit turns one kind into the other: a flip in the first byte of a frame gives
// neither kind.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "engine/platform/Bytes.h"

class SaveFrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveFrame {
public:
    static constexpr std::array<std::uint8_t, 4> MAGIC = {0xFF, 'J', 'S', '1'};
    static constexpr std::size_t HEADER_SIZE = MAGIC.size() + 4;

    struct Unwrapped {
        engine::ByteView state;
        // False for a copy written before frames: read, but unchecked.
        bool checked = false;
    };

    static engine::Bytes Wrap(engine::ByteView state);
    // The state's bytes, viewing into `stored`. Throws SaveFrameError for a frame that is cut short or whose
    // checksum does not match, and for bytes that are neither a frame nor a bare graph.
    static Unwrapped Unwrap(engine::ByteView stored);
};
