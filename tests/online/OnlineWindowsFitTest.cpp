// Every online window fits every screen the game is checked at, each view of the sync dialog alone.
#include "online/OnlineWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/AssetFolder.h"
#include "engine/form/FormCheck.h"
#include "engine/look/Theme.h"
#include "tests/support/GameTest.h"
#include "ui/UiWindows.h"

namespace online::testing {
namespace {

using OnlineWindowsFitTest = joinery::testing::GameTest;

TEST_F(OnlineWindowsFitTest, TheLoginWindowTheSyncDialogAndThePromoCodeWindowFit) {
    const engine::Theme theme = engine::Theme::Load(AssetFolder::Path() / "theme.json");
    UiWindows::Register(theme);
    OnlineWindows::Register();
    const std::vector<std::string> faults = engine::form::FormCheck::Registered(theme);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace online::testing
