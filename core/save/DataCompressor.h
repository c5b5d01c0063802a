#pragma once
// Raw DEFLATE of the cloud-save bytes: no zlib or gzip header or trailer, at the default level.
#include <cstddef>

#include "engine/platform/Bytes.h"

class DataCompressor {
public:
    // Inflated data past this size is refused: no real save comes near it, and a hostile string must not exhaust
    // memory.
    static constexpr std::size_t MAX_UNZIPPED_BYTES = 64u << 20;

    static engine::Bytes ZipByte2Byte(engine::ByteView input);
    // Throws engine::DeflateError for data that is not one complete raw stream or inflates past MAX_UNZIPPED_BYTES.
    static engine::Bytes UnZipByte2Byte(engine::ByteView input);
};
