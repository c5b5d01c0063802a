#include "engine/platform/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace engine {
namespace {

// OpenSSL takes int lengths; large buffers go through in slices of whole groups.
constexpr std::size_t BytesPerSlice = 3 * 16384;
constexpr std::size_t CharsPerSlice = 4 * 16384;

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::size_t CountPadding(std::string_view text) {
    if (text.size() % 4 != 0) throw Base64Error("Base64: the length is not a multiple of 4");
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const auto body = text.substr(0, text.size() - padding);
    if (!std::all_of(body.begin(), body.end(), IsAlphabet))
        throw Base64Error("Base64: a character outside the alphabet, or misplaced padding");
    return padding;
}

}  // namespace

std::string Base64::Encode(ByteView bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < bytes.size(); offset += BytesPerSlice) {
        const auto slice = bytes.subspan(offset, std::min(BytesPerSlice, bytes.size() - offset));
        // The block encoder ends its output with a NUL; the slice before the last fills whole groups, so the
        // NUL lands where the next slice starts writing and the last one on the string's own terminator.
        written += EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + written), slice.data(),
                                   static_cast<int>(slice.size()));
    }
    return text;
}

Bytes Base64::Decode(std::string_view text) {
    const std::size_t padding = CountPadding(text);
    Bytes bytes(text.size() / 4 * 3);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += CharsPerSlice) {
        const auto slice = text.substr(offset, CharsPerSlice);
        const auto* chars = reinterpret_cast<const unsigned char*>(slice.data());
        const int decoded = EVP_DecodeBlock(bytes.data() + written, chars, static_cast<int>(slice.size()));
        if (decoded < 0) throw Base64Error("Base64: the text cannot be decoded");
        written += static_cast<std::size_t>(decoded);
    }
    // The block decoder counts the padded group as three bytes.
    bytes.resize(written - padding);
    return bytes;
}

}  // namespace engine
