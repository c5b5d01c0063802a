// Countdowns, currency amounts and colour tags as the player reads them, per language where the language matters.
#include <gtest/gtest.h>

#include <string>

#include "core/lang/LangManager.h"
#include "core/settings/SettingManager.h"
#include "tests/support/GameTest.h"
#include "windows/UIManager.h"

namespace windows::testing {
namespace {

// Checks the texts UIManager builds for the player: countdowns with and without days, amounts with
// a currency name, and colour tags, along with the choice of counter for a currency. The countdown
// and currency tables have fixtures of their own, and only the currency one sets a language. The
// functions are static, so no hub is created.
class UIManagerTextTest : public joinery::testing::GameTest {};

struct Countdown {
    int seconds;
    const char* withSeconds;
    const char* withoutSeconds;
    const char* withDays;
};

// No language is chosen here, and the expected day mark is the Russian one.
class CountdownTest : public joinery::testing::GameTest, public ::testing::WithParamInterface<Countdown> {};

TEST_P(CountdownTest, DaysFoldIntoTheHoursOrStandApart) {
    const Countdown& c = GetParam();
    // The same seconds go through all three forms. 93784 is 86400 + 7384, one day and 02:03:04;
    // without days the 24 hours are added to the 2, giving 26:03:04.
    EXPECT_EQ(UIManager::Int2TimeStrWithNoDays(c.seconds, true), c.withSeconds);
    EXPECT_EQ(UIManager::Int2TimeStrWithNoDays(c.seconds, false), c.withoutSeconds);
    EXPECT_EQ(UIManager::Int2TimeStr(c.seconds), c.withDays);
}

// Leaving the seconds out cuts them off and does not round: 59 seconds read "00:00". 360000
// seconds are 100 hours, so the hours may grow to three digits, or split into 4 days and 4 hours.
INSTANTIATE_TEST_SUITE_P(
    Times, CountdownTest,
    ::testing::Values(Countdown{0, "00:00:00", "00:00", "00:00:00"}, Countdown{59, "00:00:59", "00:00", "00:00:59"},
                      Countdown{3725, "01:02:05", "01:02", "01:02:05"},
                      Countdown{86400, "24:00:00", "24:00", "1д. 00:00:00"},
                      Countdown{93784, "26:03:04", "26:03", "1д. 02:03:04"},
                      Countdown{360000, "100:00:00", "100:00", "4д. 04:00:00"},
                      // A countdown that ran past its end shows nothing left rather than negative parts.
                      Countdown{-61, "00:00:00", "00:00", "00:00:00"}));

TEST_F(UIManagerTextTest, TimePartsHaveTwoDigitsAtLeast) {
    EXPECT_EQ(UIManager::TimePartStr(0), "00");
    EXPECT_EQ(UIManager::TimePartStr(5), "05");
    EXPECT_EQ(UIManager::TimePartStr(12), "12");
    // Two digits are a minimum, not a width to cut to; folded hours from 100 up depend on it.
    EXPECT_EQ(UIManager::TimePartStr(123), "123");
}

struct Amount {
    SystemLanguage language;
    Currency currency;
    int value;
    bool withPlus;
    const char* text;
};

class CurrencyTextTest : public joinery::testing::GameTest, public ::testing::WithParamInterface<Amount> {
protected:
    // Setting the language is enough here. The expected English comma, where unloaded languages
    // would give a dot, shows that the languages are available by the time the text is built.
    CurrencyTextTest() { SettingManager::SetCurrentLanguage(static_cast<std::int32_t>(GetParam().language)); }
};

TEST_P(CurrencyTextTest, TheGroupedAmountTakesTheLanguagesSeparatorAndCurrencyName) {
    const Amount& a = GetParam();
    EXPECT_EQ(UIManager::BuildCurrencyStr(a.currency, a.value, a.withPlus), a.text);
}

// The literals are split after \xA0 because a hex escape takes in all hex digits that follow, and
// "234" would become part of it. French and Japanese expect the English word Silver. A minus stays
// in front of the first group, and the plus appears only when asked for.
INSTANTIATE_TEST_SUITE_P(
    Languages, CurrencyTextTest,
    ::testing::Values(Amount{SystemLanguage::German, Currency::Gold, 1500, true, "+1.500 Gold"},
                      Amount{SystemLanguage::English, Currency::Gold, 1500, true, "+1,500 Gold"},
                      Amount{SystemLanguage::English, Currency::Rb, 7, false, "7 Rubies"},
                      Amount{SystemLanguage::Russian, Currency::RUB, 1234567, false,
                             "1\xC2\xA0" "234\xC2\xA0" "567 Серебро"},
                      Amount{SystemLanguage::French, Currency::RUB, -1234, false, "-1\xC2\xA0" "234 Silver"},
                      Amount{SystemLanguage::Japanese, Currency::RUB, 999, true, "+999 Silver"}));

TEST_F(UIManagerTextTest, AColourTagWrapsTheTextOnlyWhenAsked) {
    // The colour is passed without the hash sign; the function adds it inside the tag.
    EXPECT_EQ(UIManager::BuildTextColor("1.200", "98E261FF", true), "<color=#98E261FF>1.200</color>");
    EXPECT_EQ(UIManager::BuildTextColor("1.200", "98E261FF", false), "1.200");
}

TEST_F(UIManagerTextTest, EachCurrencyFliesToItsOwnCounter) {
    using Type = UIManager::RewardAnimationType;
    EXPECT_EQ(UIManager::GetRewardAnimationTypeByCurrency(Currency::RUB), Type::Ag);
    EXPECT_EQ(UIManager::GetRewardAnimationTypeByCurrency(Currency::Gold), Type::Au);
    EXPECT_EQ(UIManager::GetRewardAnimationTypeByCurrency(Currency::Rb), Type::Rb);
    // A currency value without a counter gives None instead of falling through to one of the real
    // counters.
    EXPECT_EQ(UIManager::GetRewardAnimationTypeByCurrency(static_cast<Currency>(7)), Type::None);
}

}  // namespace
}  // namespace windows::testing
