#pragma once
// Small static helpers shared by the core, the online code and the purchase code.
#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/platform/Bytes.h"

namespace Zorv::Core {

class CoreUtils {
public:
    static constexpr int SEC_IN_MIN = 60;
    static constexpr std::string_view ANDROID_API_SUBSTR = "API-";
    static constexpr std::size_t ANDROID_API_LVL_STR_LEN = 2;
    static constexpr std::string_view ANDROID_API_LVL_NOT_INITIALIZED_VALUE = "XX";
    // The desktop has no network state to ask, so a setting tells: 1 (the default) online, 0 offline.
    static constexpr std::string_view HAS_INTERNET_PREFS_NAME = "HAS_INTERNET_PREFS_NAME";

    // The API level once looked up; "" after a failed look-up, which stays for the rest of the run.
    static inline std::string androidApilVL{ANDROID_API_LVL_NOT_INITIALIZED_VALUE};
    // Not looked up yet, as at start-up; ResetCoreState calls it.
    static void ResetStatics() { androidApilVL = ANDROID_API_LVL_NOT_INITIALIZED_VALUE; }

    static bool HasInternet();

    // Left to its default, the name of the calling function.
    static std::string GetCaller(std::string_view memberName = std::source_location::current().function_name()) {
        return std::string(memberName);
    }

    static engine::Bytes Int2Byte(std::int32_t value);
    // 0 for no bytes.
    static std::int32_t Byte2Int(engine::ByteView value);

    // The two characters after "API-" in the operating-system text, looked up once.
    static std::string AndroidApiLvl();
};

}  // namespace Zorv::Core
