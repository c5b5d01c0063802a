#include "engine/platform/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace engine {

std::uint32_t Crc32::Of(ByteView bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib counts input in 32-bit units; hand it large inputs in slices.
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t slice = std::min<std::size_t>(bytes.size() - done, UINT_MAX);
        crc = crc32(crc, bytes.data() + done, static_cast<uInt>(slice));
        done += slice;
    }
    return static_cast<std::uint32_t>(crc);
}

}  // namespace engine
