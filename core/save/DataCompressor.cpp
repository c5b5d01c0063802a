/*
 * Passes both directions to the engine's Deflate and adds only a size cap, on the inflating side.
 */
#include "core/save/DataCompressor.h"

#include "engine/platform/Deflate.h"

engine::Bytes DataCompressor::ZipByte2Byte(engine::ByteView input) { return engine::Deflate::Compress(input); }

engine::Bytes DataCompressor::UnZipByte2Byte(engine::ByteView input) {
    return engine::Deflate::Decompress(input, MAX_UNZIPPED_BYTES);
}
