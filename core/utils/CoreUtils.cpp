/*
 * Answers small platform questions from preferences and the operating-system text, and converts
 * integers to and from little-endian bytes. The API level is cached in a static string without a
 * lock.
 */
#include "core/utils/CoreUtils.h"

#include "core/utils/DebugQuor.h"
#include "core/utils/LittleEndian.h"
#include "engine/platform/SystemInfo.h"
#include "engine/prefs/Preferences.h"

namespace Zorv::Core {

bool CoreUtils::HasInternet() { return engine::Preferences::GetInt(HAS_INTERNET_PREFS_NAME, 1) != 0; }

engine::Bytes CoreUtils::Int2Byte(std::int32_t value) { return LittleEndian::Write(value); }

std::int32_t CoreUtils::Byte2Int(engine::ByteView value) { return LittleEndian::Read<std::int32_t>(value); }

std::string CoreUtils::AndroidApiLvl() {
    if (androidApilVL != ANDROID_API_LVL_NOT_INITIALIZED_VALUE) return androidApilVL;
    const std::string system = engine::SystemInfo::OperatingSystem();
    const std::size_t marker = system.find(ANDROID_API_SUBSTR);
    // When the marker is missing this sum wraps round to a small number, so the npos test below
    // must stay. For "API-30" the marker is 0, start is 4, and 4 + 2 fits the size of 6, giving
    // "30".
    const std::size_t start = marker + ANDROID_API_SUBSTR.size();
    if (marker == std::string::npos || start + ANDROID_API_LVL_STR_LEN > system.size()) {
        // Desktops have no API level; this is the usual case there, not an error.
        DebugQuor::Log("No API level in the operating-system text: " + system);
        androidApilVL.clear();
    } else {
        androidApilVL = system.substr(start, ANDROID_API_LVL_STR_LEN);
    }
    return androidApilVL;
}

}  // namespace Zorv::Core
