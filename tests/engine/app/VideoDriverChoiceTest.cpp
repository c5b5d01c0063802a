// The drivers tried for a window meant to be seen: SDL's order kept, none that draws in memory, and Wayland only
// when it has a socket to find.
#include "engine/app/VideoDriverChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(VideoDriverChoiceTest, OnlyDriversThatShowAWindowAreTriedInSdlsOrder) {
    struct Case {
        std::vector<std::string> compiled;
        bool waylandReachable;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"}, true, "x11,wayland,KMSDRM"},
        {{"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"}, false, "x11,KMSDRM"},
        {{"wayland", "x11"}, true, "wayland,x11"},
        {{"offscreen", "dummy"}, true, ""},
        {{}, true, ""},
    };
    for (const Case& test : cases)
        EXPECT_EQ(OnScreenVideoDrivers(test.compiled, test.waylandReachable), test.expected)
            << test.expected << " (wayland reachable: " << test.waylandReachable << ")";
}

}  // namespace
}  // namespace engine
