// The digit-group separator follows the current language once the languages are loaded.
#include <gtest/gtest.h>

#include <string>

#include "core/lang/LangManager.h"
#include "core/settings/SettingManager.h"
#include "tests/support/GameTest.h"
#include "windows/UIManager.h"

namespace windows::testing {
namespace {

// Runs the number grouping once per language and compares the separator itself and a grouped
// negative number with the expected text. The fixture picks the language before it touches
// LangManager, and both checks then read the separator through UIManager's static functions.
struct Separator {
    SystemLanguage language;
    const char* separator;
};

class UIManagerDelimiterTest : public joinery::testing::GameTest, public ::testing::WithParamInterface<Separator> {
protected:
    UIManagerDelimiterTest() {
        // The language must be current before the next line brings the languages up; while they
        // are not loaded the separator is a plain dot, and the comma and no-break space cases
        // would fail.
        SettingManager::SetCurrentLanguage(static_cast<std::int32_t>(GetParam().language));
        LangManager::Instance();
    }
};

TEST_P(UIManagerDelimiterTest, EachLanguageGroupsDigitsWithItsOwnSeparator) {
    const std::string separator = GetParam().separator;
    EXPECT_EQ(UIManager::GetDelimiter(), separator);
    EXPECT_EQ(UIManager::AmountDelimiterStr("-1234567"), "-1" + separator + "234" + separator + "567");
}

// "\xC2\xA0" is the no-break space in UTF-8, two bytes long, so the Russian and French results
// have more bytes than the others.
INSTANTIATE_TEST_SUITE_P(
    Languages, UIManagerDelimiterTest,
    ::testing::Values(Separator{SystemLanguage::Russian, "\xC2\xA0"}, Separator{SystemLanguage::French, "\xC2\xA0"},
                      Separator{SystemLanguage::English, ","}, Separator{SystemLanguage::Chinese, ","},
                      Separator{SystemLanguage::ChineseSimplified, ","},
                      Separator{SystemLanguage::ChineseTraditional, ","}, Separator{SystemLanguage::Japanese, ","},
                      Separator{SystemLanguage::Korean, ","}, Separator{SystemLanguage::German, "."},
                      Separator{SystemLanguage::Spanish, "."}, Separator{SystemLanguage::Italian, "."}));

}  // namespace
}  // namespace windows::testing
