#pragma once
// The frame every stored copy of a state carries (the files, the mirror, the cloud text): a magic prefix, the CRC-32
// of everything after it, big-endian, then the save time the copy was written with (a flag byte, the ticks and the
// kind) and the state's bytes, raw-DEFLATE compressed. The save time lets a load choose among copies without
// decoding them, and the checksum proves a copy whole without inflating it. Copies of the earlier frames still
// read: the second ("JS2": the same header around the state uncompressed), the first ("JS1": the checksum and the
// state) without a save time, and one written before frames as a bare graph, a CBOR map of definite length (first
// byte 0xA0-0xBB). The prefix starts with 0xFF, the CBOR "break" code, which no CBOR data item starts with, and no
// single flipped bit turns one kind into another. A build that knows only the earlier frames refuses this one by its
// prefix instead of misreading it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/platform/Bytes.h"
#include "engine/serial/ReadLimits.h"
#include "engine/time/DateTime.h"

class SaveFrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveFrame {
public:
    // What the reader takes at most.
    static constexpr std::size_t DEFAULT_MAX_STATE_BYTES = engine::serial::ReadLimits{}.maxBytes;
    // '4' rather than '3': two bits away from both earlier prefixes.
    static constexpr std::array<std::uint8_t, 4> MAGIC = {0xFF, 'J', 'S', '4'};
    static constexpr std::array<std::uint8_t, 4> MAGIC_V2 = {0xFF, 'J', 'S', '2'};
    static constexpr std::array<std::uint8_t, 4> MAGIC_V1 = {0xFF, 'J', 'S', '1'};
    static constexpr std::size_t HEADER_SIZE_V1 = MAGIC_V1.size() + 4;
    // The prefix, the checksum, the save time's flag, ticks and kind; the same in the second frame.
    static constexpr std::size_t HEADER_SIZE = MAGIC.size() + 4 + 1 + 8 + 1;

    // What a copy's header says, its checksum proved.
    struct Header {
        // False for a copy written before frames: read, but unchecked.
        bool checked = false;
        // As the frame holds it; none for older frames and for states framed without one.
        std::optional<engine::DateTime> saveTime;
    };

    // The state of a copy, viewing into the stored bytes or, for a compressed one, into `inflated`: moved, it
    // stays valid; it is not copied.
    struct Unwrapped : Header {
        Unwrapped() = default;
        Unwrapped(Unwrapped&&) = default;
        Unwrapped& operator=(Unwrapped&&) = default;
        engine::ByteView state;
        engine::Bytes inflated;
    };

    static engine::Bytes Wrap(engine::ByteView state, std::optional<engine::DateTime> saveTime = std::nullopt);
    // The header alone: throws SaveFrameError as Unwrap does for a frame cut short, a checksum that does not match
    // and bytes that are neither a frame nor a bare graph; inflates nothing.
    static Header Check(engine::ByteView stored);
    // The save time in the header of a copy of this build's own, its checksum unproved: none for a copy without one
    // or too short to hold one.
    static std::optional<engine::DateTime> UncheckedSaveTime(engine::ByteView stored);
    // The state's bytes; a compressed state inflating past `maxStateBytes` (or not one whole stream) is refused
    // with SaveFrameError as well.
    static Unwrapped Unwrap(engine::ByteView stored, std::size_t maxStateBytes = DEFAULT_MAX_STATE_BYTES);
};
