#pragma once
// What the game may tell about the machine it runs on.
#include <optional>
#include <string>

namespace engine {

class SystemInfo {
public:
    // The operating system's name and release as one line, e.g. "Linux 6.1.0-18-amd64" ("Unknown" when the system
    // will not say); the override when one is set.
    static std::string OperatingSystem();
    // Tests stand in for another device; nullopt restores the real reading.
    static void OverrideOperatingSystem(std::optional<std::string> text);
};

}  // namespace engine
