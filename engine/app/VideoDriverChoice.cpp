#include "engine/app/VideoDriverChoice.h"

namespace engine {

bool DrawsOffScreen(std::string_view driver) {
    // "evdev" is SDL's dummy driver that still reads input devices.
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

std::string OnScreenVideoDrivers(std::span<const std::string> compiled, bool waylandReachable) {
    std::string list;
    for (const std::string& driver : compiled) {
        if (DrawsOffScreen(driver) || (driver == "wayland" && !waylandReachable)) continue;
        if (!list.empty()) list += ',';
        list += driver;
    }
    return list;
}

}  // namespace engine
