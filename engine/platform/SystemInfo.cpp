/*
 * Describes the system from uname, unless an override is set, which is returned as given.
 */
#include "engine/platform/SystemInfo.h"

#include <sys/utsname.h>

#include <utility>

namespace engine {
namespace {

std::optional<std::string>& Override() {
    // Built on first use, so it is ready even for a call made during static initialization.
    static std::optional<std::string> text;
    return text;
}

}  // namespace

std::string SystemInfo::OperatingSystem() {
    if (Override()) return *Override();
    utsname names{};
    if (::uname(&names) != 0) return "Unknown";
    return std::string(names.sysname) + " " + names.release;
}

void SystemInfo::OverrideOperatingSystem(std::optional<std::string> text) { Override() = std::move(text); }

}  // namespace engine
