// Every window the demo registers, built at a small and a wide screen: ids unique, every part inside its window and
// the window inside the screen, no two parts side by side overlapping, and no name the theme lacks.
#include "app/demo/DemoWindows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/form/FormCheck.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/log/CapturingSink.h"
#include "engine/look/Theme.h"
#include "engine/routine/World.h"

namespace joinery::demo {
namespace {

using engine::form::WindowDescriptions;

const std::filesystem::path Assets = std::filesystem::path(JOINERY_SOURCE_DIR) / "assets";

TEST(DemoWindowsTest, EveryRegisteredWindowFitsEveryScreen) {
    engine::ResetWorld();
    WindowDescriptions::Clear();
    const engine::Theme theme = engine::Theme::Load(Assets / "theme.json");
    engine::CapturingSink log;
    RegisterDemoWindows();
    for (const char* name : {"Workshop", "Dialog", "Hud"}) EXPECT_NE(WindowDescriptions::Find(name), nullptr) << name;

    EXPECT_THAT(engine::form::FormCheck::Registered(theme), ::testing::IsEmpty());
    for (const engine::CapturingSink::Entry& entry : log.entries)
        EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.message;
    WindowDescriptions::Clear();
    engine::ResetWorld();
}

}  // namespace
}  // namespace joinery::demo
