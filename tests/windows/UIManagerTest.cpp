// Digit grouping of number texts.
#include "windows/UIManager.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameTest.h"

namespace windows::testing {
namespace {

// Checks how UIManager groups the digits of a number given as text, without loading any language.
// A table covers the empty text, a lone sign and the lengths around a multiple of three, and
// separate tests cover the default separator and the upper limit on groups.
struct Grouping {
    const char* amount;
    const char* grouped;
};

// Before the languages load, so the separator is ".".
class AmountDelimiterTest : public joinery::testing::GameTest, public ::testing::WithParamInterface<Grouping> {};

// Plain tests need a fixture of their own, because a parameterised one has a value only under
// TEST_P.
class UIManagerTest : public joinery::testing::GameTest {};

TEST_P(AmountDelimiterTest, SeparatesGroupsOfThreeFromTheRightAndKeepsTheSignInFront) {
    EXPECT_EQ(UIManager::AmountDelimiterStr(GetParam().amount), GetParam().grouped);
}

// The sign must not count as a digit: "-123" has four characters, and counting all of them would
// give "-.123".
INSTANTIATE_TEST_SUITE_P(Texts, AmountDelimiterTest,
                         ::testing::Values(Grouping{"", ""}, Grouping{"7", "7"}, Grouping{"12", "12"},
                                           Grouping{"123", "123"}, Grouping{"1234", "1.234"},
                                           Grouping{"123456", "123.456"}, Grouping{"1234567", "1.234.567"},
                                           Grouping{"-", "-"}, Grouping{"-123", "-123"}, Grouping{"-1234", "-1.234"},
                                           Grouping{"-123456", "-123.456"}));

TEST_F(UIManagerTest, TheSeparatorIsADotBeforeTheLanguagesLoad) { EXPECT_EQ(UIManager::GetDelimiter(), "."); }

TEST_F(UIManagerTest, ATextNeedingTooManyGroupsComesBackAsItIs) {
    // Three digits per group fill the limit exactly, and 101 groups have 100 separators between
    // them. One digit more opens another group, and the text is then returned whole, sign
    // included, not partly grouped.
    const std::string longest(3 * UIManager::MAX_DELIMITED_GROUPS, '9');  // 100 separators
    const std::string tooLong = longest + "9";                           // 101
    EXPECT_EQ(UIManager::AmountDelimiterStr(longest).size(), longest.size() + 100);
    EXPECT_EQ(UIManager::AmountDelimiterStr(tooLong), tooLong);
    EXPECT_EQ(UIManager::AmountDelimiterStr("-" + tooLong), "-" + tooLong);
}

}  // namespace
}  // namespace windows::testing
