/*
 * Compresses and inflates whole buffers by pumping them through zlib in a loop: feed input when
 * the last slice is used up, run one step into a fixed chunk, append what it produced. The stream
 * classes tie zlib's internal state to a scope, so a throw from inside either loop still frees it.
 * Both loops end only when zlib reports the end of the stream, or by throwing.
 */
#include "engine/platform/Deflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>

namespace engine {
namespace {

// Negative window bits select a raw stream: no header, no checksum trailer.
constexpr int RawWindowBits = -15;
constexpr int DefaultMemLevel = 8;

std::string ZlibMessage(const z_stream& stream, int code) {
    return stream.msg ? std::string(stream.msg) : "zlib error " + std::to_string(code);
}

// zlib counts input in 32-bit units; hand it large inputs in slices.
void FeedInput(z_stream& stream, ByteView input, std::size_t& consumed) {
    // Input still pending in the stream must not be overwritten, so a new slice is set only once
    // the previous one is used up.
    if (stream.avail_in != 0 || consumed == input.size()) return;
    const std::size_t slice = std::min<std::size_t>(input.size() - consumed, UINT_MAX);
    // zlib's input pointer may be declared non-const, but the input is only read.
    stream.next_in = const_cast<Bytef*>(input.data() + consumed);
    stream.avail_in = static_cast<uInt>(slice);
    consumed += slice;
}

// Not copyable, because zlib's internal state belongs to this one z_stream and a copy would free
// it twice.
class DeflateStream {
public:
    explicit DeflateStream(int level) {
        if (deflateInit2(&stream_, level, Z_DEFLATED, RawWindowBits, DefaultMemLevel,
                         Z_DEFAULT_STRATEGY) != Z_OK)
            throw DeflateError("Deflate: cannot start the compressor");
    }
    ~DeflateStream() { deflateEnd(&stream_); }
    DeflateStream(const DeflateStream&) = delete;
    DeflateStream& operator=(const DeflateStream&) = delete;
    z_stream& Get() { return stream_; }

private:
    // The zeroed fields make zlib use its default allocators.
    z_stream stream_{};
};

class InflateStream {
public:
    InflateStream() {
        if (inflateInit2(&stream_, RawWindowBits) != Z_OK) throw DeflateError("Deflate: cannot start the inflater");
    }
    ~InflateStream() { inflateEnd(&stream_); }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
    z_stream& Get() { return stream_; }

private:
    z_stream stream_{};
};

}  // namespace

Bytes Deflate::Compress(ByteView input, int level) {
    static_assert(DefaultLevel == Z_DEFAULT_COMPRESSION && FastestLevel == Z_BEST_SPEED);
    DeflateStream deflater(level);
    z_stream& stream = deflater.Get();
    std::array<Bytef, ChunkSize> chunk;
    std::size_t consumed = 0;
    Bytes output;
    // Only a first guess at the compressed size; the vector grows when the data packs less well.
    output.reserve(input.size() / 4 + ChunkSize);
    int code = Z_OK;
    while (code != Z_STREAM_END) {
        FeedInput(stream, input, consumed);
        // Once the last slice is handed over, this stays Z_FINISH until the stream ends, as zlib
        // requires. Empty input starts with Z_FINISH and still yields a valid short stream.
        const int flush = consumed == input.size() ? Z_FINISH : Z_NO_FLUSH;
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        code = deflate(&stream, flush);
        if (code == Z_STREAM_ERROR) throw DeflateError("Deflate: " + ZlibMessage(stream, code));
        output.insert(output.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
    }
    return output;
}

Bytes Deflate::Decompress(ByteView input, std::size_t maxSize) {
    InflateStream inflater;
    z_stream& stream = inflater.Get();
    std::array<Bytef, ChunkSize> chunk;
    std::size_t consumed = 0;
    Bytes output;
    int code = Z_OK;
    while (code != Z_STREAM_END) {
        FeedInput(stream, input, consumed);
        // Running out of input is not enough to fail, since inflated bytes may still wait inside
        // zlib after a full chunk. Only a step that made no progress, with nothing left to feed,
        // proves the stream is cut short; empty input fails this way on the second round.
        if (stream.avail_in == 0 && code == Z_BUF_ERROR)
            throw DeflateError("Deflate: the compressed data ends before the end of its stream");
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        code = inflate(&stream, Z_NO_FLUSH);
        if (code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR)
            throw DeflateError("Deflate: corrupt data: " + ZlibMessage(stream, code));
        const std::size_t produced = chunk.size() - stream.avail_out;
        // Output never exceeds maxSize, so the subtraction cannot wrap, while adding the sizes
        // could. With a limit of 5000, a first chunk of 4096 leaves room for 904 more bytes.
        if (produced > maxSize - output.size())
            throw DeflateError("Deflate: the inflated data exceeds " + std::to_string(maxSize) + " bytes");
        output.insert(output.end(), chunk.data(), chunk.data() + produced);
    }
    // Leftovers can sit in the current slice or in slices not yet fed, so both are checked.
    if (stream.avail_in != 0 || consumed != input.size())
        throw DeflateError("Deflate: unexpected data after the end of the compressed stream");
    return output;
}

}  // namespace engine
