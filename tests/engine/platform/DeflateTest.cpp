/*
 * Runs data through Deflate in both directions and uses zlib directly as the second opinion on the
 * format. Round trips show that the two directions agree, while a stream made elsewhere and a size
 * comparison with zlib's wrapped output pin the format to raw deflate. The remaining tests cover
 * the cap on the inflated size and input that is not exactly one whole stream.
 */
#include "engine/platform/Deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>

namespace engine {
namespace {

// 64 MiB, far above the largest input here (1 MiB), so a DeflateError under this cap has some
// cause other than the size.
constexpr std::size_t NoCap = 64u << 20;

// Deterministic bytes that do not compress, so streams span many chunks both ways.
Bytes NoiseBytes(std::size_t count) {
    Bytes bytes(count);
    std::uint32_t state = 12345;
    for (auto& b : bytes) {
        // Unsigned arithmetic wraps modulo 2^32. The top byte is taken because the low bits of
        // such a generator repeat quickly; the lowest one merely alternates, which would compress.
        state = state * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

Bytes AllByteValues() {
    Bytes bytes;
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the
    // loop.
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
    return bytes;
}

TEST(DeflateTest, RoundTripsEveryKindOfInput) {
    const struct {
        const char* name;
        Bytes input;
    } cases[] = {
        {"empty", {}},
        {"one byte", {0x00}},
        {"text", ToBytes("Joinery planks, planks, planks and more planks!")},
        {"every byte value", AllByteValues()},
        {"large and repetitive", Bytes(1 << 20, 0x5A)},
        {"large and incompressible", NoiseBytes(300'000)},
    };
    for (const auto& c : cases) {
        const Bytes compressed = Deflate::Compress(c.input);
        EXPECT_EQ(Deflate::Decompress(compressed, NoCap), c.input) << c.name;
    }
}

TEST(DeflateTest, ReadsARawStreamFromAnotherCompressor) {
    // zlib.compressobj(wbits=-15) of the text below, made once with another program.
    const Bytes foreign = {0xf3, 0xca, 0xcf, 0xcc, 0x4b, 0x2d, 0xaa, 0x54, 0x28, 0xc8, 0x49, 0xcc, 0xcb, 0x2e, 0xd6,
                           0x41, 0xa3, 0x15, 0x12, 0xf3, 0x52, 0x14, 0x72, 0xf3, 0x8b, 0x52, 0xa1, 0x7c, 0x45, 0x00};
    EXPECT_EQ(ToText(Deflate::Decompress(foreign, NoCap)), "Joinery planks, planks, planks and more planks!");
}

TEST(DeflateTest, WritesNoZlibWrapper) {
    const Bytes input = ToBytes("a stream without header or checksum, a stream without header or checksum");
    const Bytes compressed = Deflate::Compress(input);

    Bytes out(input.size());
    // Holds the capacity going in and the size written coming out. The buffer has room for the
    // whole text, so the failure cannot be blamed on lack of space.
    uLongf outSize = out.size();
    EXPECT_NE(uncompress(out.data(), &outSize, compressed.data(), compressed.size()), Z_OK);

    // The same data with the zlib wrapper is two header bytes and a four-byte checksum longer.
    Bytes wrapped(compressBound(input.size()));
    uLongf wrappedSize = wrapped.size();
    ASSERT_EQ(compress(wrapped.data(), &wrappedSize, input.data(), input.size()), Z_OK);
    // Holds only while both calls produce a deflate body of the same length, which leaves the
    // wrapper as the whole difference.
    EXPECT_EQ(compressed.size() + 6, wrappedSize);
}

TEST(DeflateTest, CapsTheInflatedSize) {
    const Bytes input(10'000, 0x01);
    const Bytes compressed = Deflate::Compress(input);
    EXPECT_EQ(Deflate::Decompress(compressed, input.size()), input);
    // The cap is inclusive: 10,000 bytes pass under a cap of 10,000 and throw under 9,999.
    EXPECT_THROW(Deflate::Decompress(compressed, input.size() - 1), DeflateError);
    EXPECT_EQ(Deflate::Decompress(Deflate::Compress({}), 0), Bytes{});
}

TEST(DeflateTest, RejectsDataThatIsNotOneCompleteRawStream) {
    const Bytes good = Deflate::Compress(NoiseBytes(20'000));
    Bytes truncated(good.begin(), good.end() - 10);
    Bytes trailing = good;
    trailing.push_back(0x00);
    Bytes zlibWrapped(compressBound(5));
    uLongf zlibSize = zlibWrapped.size();
    ASSERT_EQ(compress(zlibWrapped.data(), &zlibSize, ToBytes("hello").data(), 5), Z_OK);
    // Cut to what compress wrote; the spare bytes of the bound would otherwise make this a case of
    // trailing data as well.
    zlibWrapped.resize(zlibSize);

    // No bytes at all is an error, although compressing empty input gives a stream that inflates
    // to nothing: even that stream has an end to mark.
    const struct {
        const char* name;
        Bytes input;
    } cases[] = {
        {"empty", {}},
        {"truncated", truncated},
        {"trailing data", trailing},
        {"garbage", {0xff, 0xff, 0xff, 0xff}},
        {"zlib wrapper", zlibWrapped},
    };
    for (const auto& c : cases) EXPECT_THROW(Deflate::Decompress(c.input, NoCap), DeflateError) << c.name;
}

}  // namespace
}  // namespace engine
