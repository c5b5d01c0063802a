#pragma once
// CRC-32 (the one of zlib, gzip and PNG) over bytes, for telling a damaged copy from a whole one; not for security.
#include <cstdint>

#include "engine/platform/Bytes.h"

namespace engine {

class Crc32 {
public:
    static std::uint32_t Of(ByteView bytes);
};

}  // namespace engine
