#include "core/save/SaveFrame.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/Crc32.h"

namespace {

// Major type 5 (map) with the length in the head or in 1, 2, 4 or 8 following bytes; 0xBF, the indefinite map, is
// left out: it is a one-bit flip of the frame's first byte, and the graph writer never makes it.
constexpr std::uint8_t BARE_GRAPH_FIRST = 0xA0;
constexpr std::uint8_t BARE_GRAPH_LAST = 0xBB;

}  // namespace

engine::Bytes SaveFrame::Wrap(engine::ByteView state) {
    const std::uint32_t crc = engine::Crc32::Of(state);
    engine::Bytes stored(MAGIC.begin(), MAGIC.end());
    stored.reserve(HEADER_SIZE + state.size());
    for (int shift = 24; shift >= 0; shift -= 8) stored.push_back(static_cast<std::uint8_t>(crc >> shift));
    stored.insert(stored.end(), state.begin(), state.end());
    return stored;
}

SaveFrame::Unwrapped SaveFrame::Unwrap(engine::ByteView stored) {
    if (stored.empty()) throw SaveFrameError("the copy is empty");
    if (stored[0] != MAGIC[0]) {
        if (stored[0] < BARE_GRAPH_FIRST || stored[0] > BARE_GRAPH_LAST)
            throw SaveFrameError(fmt::format("the copy starts with 0x{0:02X}: neither a frame nor a saved graph",
                                             stored[0]));
        return {stored, false};
    }
    if (stored.size() < HEADER_SIZE || !std::equal(MAGIC.begin(), MAGIC.end(), stored.begin()))
        throw SaveFrameError("the copy's frame is cut short or damaged");
    std::uint32_t expected = 0;
    for (std::size_t i = MAGIC.size(); i < HEADER_SIZE; ++i) expected = expected << 8 | stored[i];
    const engine::ByteView state = stored.subspan(HEADER_SIZE);
    const std::uint32_t actual = engine::Crc32::Of(state);
    if (actual != expected)
        throw SaveFrameError(fmt::format("the copy's checksum {0:08x} does not match its contents ({1:08x})",
                                         expected, actual));
    return {state, true};
}
