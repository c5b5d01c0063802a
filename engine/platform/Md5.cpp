/*
 * Computes MD5 digests with OpenSSL's one-shot EVP call and spells them as hexadecimal; both
 * spellings share one routine and differ only in the digit table they pass to it.
 */
#include "engine/platform/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {
namespace {

std::string Hex(const Md5Digest& digest, const char* digits) {
    std::string text;
    text.reserve(digest.size() * 2);
    for (std::uint8_t byte : digest) {
        // High half first: the byte 0x3A gives '3', then 'a' or 'A' by the table.
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0F]);
    }
    return text;
}

}  // namespace

Md5Digest Md5::Digest(ByteView bytes) {
    Md5Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size())
        throw std::runtime_error("Md5: the digest is not available");
    return digest;
}

std::string Md5::HexLower(ByteView bytes) { return Hex(Digest(bytes), "0123456789abcdef"); }

std::string Md5::HexUpper(ByteView bytes) { return Hex(Digest(bytes), "0123456789ABCDEF"); }

}  // namespace engine
