#pragma once
// The frame every stored copy of a state carries (the files, the mirror, the cloud text): a magic prefix, the CRC-32
// of everything after it, big-endian, then the save time the copy was written with (a flag byte, the ticks and the
// kind) and the state's bytes. The save time lets a load choose among copies without decoding them. A copy of the
// first frame ("JS1": the checksum and the state) still reads, without a save time; one written before frames is
// a bare graph, a CBOR map of definite length (first byte 0xA0-0xBB). The prefix starts with 0xFF, the CBOR
// "break" code, which no CBOR data item starts with, and no single flipped bit turns one kind into another. A
// build that knows only the first frame refuses this one by its prefix instead of misreading it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/platform/Bytes.h"
#include "engine/time/DateTime.h"

class SaveFrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveFrame {
public:
    static constexpr std::array<std::uint8_t, 4> MAGIC = {0xFF, 'J', 'S', '2'};
    static constexpr std::array<std::uint8_t, 4> MAGIC_V1 = {0xFF, 'J', 'S', '1'};
    static constexpr std::size_t HEADER_SIZE_V1 = MAGIC_V1.size() + 4;
    // The prefix, the checksum, the save time's flag, ticks and kind.
    static constexpr std::size_t HEADER_SIZE = MAGIC.size() + 4 + 1 + 8 + 1;

    struct Unwrapped {
        engine::ByteView state;
        // False for a copy written before frames: read, but unchecked.
        bool checked = false;
        // As the frame holds it; none for older frames and for states framed without one.
        std::optional<engine::DateTime> saveTime;
    };

    static engine::Bytes Wrap(engine::ByteView state, std::optional<engine::DateTime> saveTime = std::nullopt);
    // The state's bytes, viewing into `stored`. Throws SaveFrameError for a frame that is cut short or whose
    // checksum does not match, and for bytes that are neither a frame nor a bare graph.
    static Unwrapped Unwrap(engine::ByteView stored);
};
