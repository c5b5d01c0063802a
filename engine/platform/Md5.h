#pragma once
// MD5 digests (RFC 1321), for the server's request keys and account digests; not for security.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/Bytes.h"

namespace engine {

using Md5Digest = std::array<std::uint8_t, 16>;

class Md5 {
public:
    static Md5Digest Digest(ByteView bytes);
    static Md5Digest Digest(std::string_view text) { return Digest(ToBytes(text)); }

    // 32 hexadecimal digits, two per byte in byte order.
    static std::string HexLower(ByteView bytes);
    static std::string HexLower(std::string_view text) { return HexLower(ToBytes(text)); }
    static std::string HexUpper(ByteView bytes);
    static std::string HexUpper(std::string_view text) { return HexUpper(ToBytes(text)); }
};

}  // namespace engine
