#pragma once
// The engine's byte buffer, and the plain conversion between text (already UTF-8) and its bytes.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

inline std::string ToText(ByteView bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace engine
