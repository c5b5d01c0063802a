#pragma once
// Frames made by hand, as earlier builds wrote theirs, for the tests that read such copies.
#include <array>
#include <cstdint>

#include "engine/platform/Bytes.h"
#include "engine/platform/Crc32.h"
#include "engine/time/DateTime.h"

namespace core::testing {

// `magic`, the CRC-32 of what follows, big-endian, then `header` and `state`.
inline engine::Bytes FrameByHand(const std::array<std::uint8_t, 4>& magic, const engine::Bytes& header,
                                 engine::ByteView state) {
    engine::Bytes checked = header;
    checked.insert(checked.end(), state.begin(), state.end());
    engine::Bytes framed(magic.begin(), magic.end());
    const std::uint32_t crc = engine::Crc32::Of(checked);
    for (int shift = 24; shift >= 0; shift -= 8) framed.push_back(static_cast<std::uint8_t>(crc >> shift));
    framed.insert(framed.end(), checked.begin(), checked.end());
    return framed;
}

// The second frame's header after the checksum: the flag of a save time, its ticks (big-endian) and kind.
inline engine::Bytes SaveTimeHeader(engine::DateTime saveTime) {
    engine::Bytes header{1};
    for (int shift = 56; shift >= 0; shift -= 8)
        header.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(saveTime.Ticks()) >> shift));
    header.push_back(static_cast<std::uint8_t>(saveTime.Kind()));
    return header;
}

}  // namespace core::testing
