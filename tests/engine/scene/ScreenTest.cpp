// The screen's settings: density and safe area.
#include "engine/scene/Screen.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace engine {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    ~ScreenTest() override { Screen::Reset(); }
};

TEST_F(ScreenTest, TheSafeAreaIsTheScreenLessItsInsetsFromTheBottomLeft) {
    Screen::SetSize({2400, 1080});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 2400, 1080}));
    Screen::SetSafeAreaInsets({.left = 90, .right = 30, .top = 0, .bottom = 24});
    EXPECT_EQ(Screen::SafeArea(), (Rect{90, 24, 2280, 1056}));

    Screen::SetSize({100, 100});  // insets wider than the screen leave nothing
    EXPECT_EQ(Screen::SafeArea(), Rect{});

    EXPECT_THROW(Screen::SetSafeAreaInsets({.left = -1}), std::invalid_argument);
    EXPECT_THROW(Screen::SetDpi(0), std::invalid_argument);
    EXPECT_THROW(Screen::SetDpi(std::numeric_limits<float>::infinity()), std::invalid_argument);
    EXPECT_EQ(Screen::SafeAreaInsets().left, 90);  // a refused setting changes nothing
}

}  // namespace
}  // namespace engine
