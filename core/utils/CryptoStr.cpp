/*
 * Hashes text after reducing it to ASCII, so "é" and "?" share a digest.
 */
#include "core/utils/CryptoStr.h"

#include "engine/platform/Md5.h"
#include "engine/platform/Utf.h"

std::string CryptoStr::CreateMD5Str(std::string_view input) {
    return engine::Md5::HexUpper(engine::Utf::ToAscii(input));
}
