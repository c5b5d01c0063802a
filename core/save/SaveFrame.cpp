/*
 * Builds the stored form of a state and takes it apart again. Wrap compresses the state, lays out
 * the header and fills in the checksum last. Check and Unwrap both go through FrameOf, which tells
 * the kind of copy and proves its checksum before HeaderOf reads a field. Unwrap then gives the
 * state as a view and inflates only the newest frame. UncheckedSaveTime is the one reader that
 * skips the checksum, so its answer is no proof that the copy is whole.
 */
#include "core/save/SaveFrame.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "engine/platform/Crc32.h"
#include "engine/platform/Deflate.h"

namespace {

// Major type 5 (map) with the length in the head or in 1, 2, 4 or 8 following bytes; 0xBF, the indefinite map, is
// left out: it is a one-bit flip of the frame's first byte, and the graph writer never makes it.
constexpr std::uint8_t BARE_GRAPH_FIRST = 0xA0;
constexpr std::uint8_t BARE_GRAPH_LAST = 0xBB;
constexpr std::uint8_t HAS_SAVE_TIME = 1;
// Offset 8: the checksum covers everything from here on, and its own four bytes just before are
// left out.
constexpr std::size_t CHECKED_FROM = SaveFrame::MAGIC.size() + 4;

// The first byte ends up highest: 01 02 gives 258. More than eight bytes would push the first ones
// out; the callers pass four or eight.
std::uint64_t BigEndian(engine::ByteView bytes) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

// Needs at least `magicSize` + 4 bytes, which Starts has made sure of.
void CheckSum(engine::ByteView stored, std::size_t magicSize) {
    const auto expected = static_cast<std::uint32_t>(BigEndian(stored.subspan(magicSize, 4)));
    const std::uint32_t actual = engine::Crc32::Of(stored.subspan(magicSize + 4));
    if (actual != expected)
        throw SaveFrameError(fmt::format("the copy's checksum {0:08x} does not match its contents ({1:08x})",
                                         expected, actual));
}

// Takes the ten bytes after the checksum: flags at 0, ticks at 1 to 8, kind at 9.
std::optional<engine::DateTime> SaveTimeOf(engine::ByteView header) {
    if (header[0] & ~HAS_SAVE_TIME) throw SaveFrameError("the copy's frame has unknown flags");
    const std::uint8_t kind = header[9];
    if (!(header[0] & HAS_SAVE_TIME)) return std::nullopt;
    // Checked before the cast, so that no value outside the enum reaches DateTime.
    if (kind > static_cast<std::uint8_t>(engine::DateTimeKind::Local))
        throw SaveFrameError("the copy's frame holds a save time of no known kind");
    try {
        return engine::DateTime(static_cast<std::int64_t>(BigEndian(header.subspan(1, 8))),
                                static_cast<engine::DateTimeKind>(kind));
    } catch (const std::exception&) {
        throw SaveFrameError("the copy's frame holds a save time outside the calendar");
    }
}

bool Starts(engine::ByteView stored, const std::array<std::uint8_t, 4>& magic, std::size_t headerSize) {
    // The size is tested first, which keeps the comparison within the bytes and lets the callers
    // cut the header out without further checks.
    return stored.size() >= headerSize && std::equal(magic.begin(), magic.end(), stored.begin());
}

// The frame a copy carries, its checksum proved: 0 for a bare graph, else its version.
int FrameOf(engine::ByteView stored) {
    if (stored.empty()) throw SaveFrameError("the copy is empty");
    if (stored[0] != SaveFrame::MAGIC[0]) {
        if (stored[0] < BARE_GRAPH_FIRST || stored[0] > BARE_GRAPH_LAST)
            throw SaveFrameError(fmt::format("the copy starts with 0x{0:02X}: neither a frame nor a saved graph",
                                             stored[0]));
        return 0;
    }
    for (const auto& [magic, headerSize, version] :
         {std::tuple{SaveFrame::MAGIC, SaveFrame::HEADER_SIZE, 3}, std::tuple{SaveFrame::MAGIC_V2, SaveFrame::HEADER_SIZE, 2},
          std::tuple{SaveFrame::MAGIC_V1, SaveFrame::HEADER_SIZE_V1, 1}}) {
        // A current frame of 12 bytes has the right prefix but not the 18 of the header, so it
        // matches no row and ends in the error below.
        if (!Starts(stored, magic, headerSize)) continue;
        CheckSum(stored, magic.size());
        return version;
    }
    throw SaveFrameError("the copy's frame is cut short or damaged");
}

SaveFrame::Header HeaderOf(engine::ByteView stored, int frame) {
    // Kinds 0 and 1 have no time field; only the bare graph, 0, is reported as unchecked.
    if (frame < 2) return {frame > 0, std::nullopt};
    return {true, SaveTimeOf(stored.subspan(CHECKED_FROM, SaveFrame::HEADER_SIZE - CHECKED_FROM))};
}

}  // namespace

engine::Bytes SaveFrame::Wrap(engine::ByteView state, std::optional<engine::DateTime> saveTime) {
    // Saves are written often and read once a run: the fastest level already takes most of the bytes away.
    const engine::Bytes deflated = engine::Deflate::Compress(state, engine::Deflate::FastestLevel);
    engine::Bytes stored(MAGIC.begin(), MAGIC.end());
    stored.reserve(HEADER_SIZE + deflated.size());
    // Leaves four zero bytes after the prefix as room for the checksum, which can only be computed
    // once the rest is in place.
    stored.resize(CHECKED_FROM);
    stored.push_back(saveTime ? HAS_SAVE_TIME : 0);
    const auto ticks = static_cast<std::uint64_t>(saveTime ? saveTime->Ticks() : 0);
    // Highest byte first, as BigEndian reads it: ticks of 258 are written as six zeros, 01, 02.
    for (int shift = 56; shift >= 0; shift -= 8) stored.push_back(static_cast<std::uint8_t>(ticks >> shift));
    stored.push_back(saveTime ? static_cast<std::uint8_t>(saveTime->Kind()) : 0);
    stored.insert(stored.end(), deflated.begin(), deflated.end());
    const std::uint32_t crc = engine::Crc32::Of(engine::ByteView(stored).subspan(CHECKED_FROM));
    // The shifts run 24, 16, 8, 0. Filling these bytes does not alter the checksum, as they lie
    // before CHECKED_FROM.
    for (std::size_t i = 0; i < 4; ++i) stored[MAGIC.size() + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return stored;
}

SaveFrame::Header SaveFrame::Check(engine::ByteView stored) { return HeaderOf(stored, FrameOf(stored)); }

std::optional<engine::DateTime> SaveFrame::UncheckedSaveTime(engine::ByteView stored) {
    if (!Starts(stored, MAGIC, HEADER_SIZE) && !Starts(stored, MAGIC_V2, HEADER_SIZE)) return std::nullopt;
    try {
        return SaveTimeOf(stored.subspan(CHECKED_FROM, HEADER_SIZE - CHECKED_FROM));
    } catch (const SaveFrameError&) {
        // Since nothing here is proved, a malformed header means no known time rather than an
        // error.
        return std::nullopt;
    }
}

SaveFrame::Unwrapped SaveFrame::Unwrap(engine::ByteView stored, std::size_t maxStateBytes) {
    const int frame = FrameOf(stored);
    Unwrapped unwrapped;
    static_cast<Header&>(unwrapped) = HeaderOf(stored, frame);
    if (frame == 0) {
        // This view and those of the two older frames point into `stored`, which must outlive the
        // result.
        unwrapped.state = stored;
    } else if (frame == 1) {
        unwrapped.state = stored.subspan(HEADER_SIZE_V1);
    } else if (frame == 2) {
        unwrapped.state = stored.subspan(HEADER_SIZE);
    } else {
        try {
            unwrapped.inflated = engine::Deflate::Decompress(stored.subspan(HEADER_SIZE), maxStateBytes);
        } catch (const engine::DeflateError& error) {
            // Rethrown as the frame's own error, so a caller handles one type for every kind of
            // bad copy.
            throw SaveFrameError(fmt::format("the copy's state does not inflate: {0}", error.what()));
        }
        unwrapped.state = unwrapped.inflated;
    }
    return unwrapped;
}
