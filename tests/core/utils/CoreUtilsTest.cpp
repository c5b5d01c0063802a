// The internet setting, the caller's name, the integer bytes and the upper-case ASCII digest.
#include "core/utils/CoreUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/utils/CryptoStr.h"
#include "tests/support/GameTest.h"

namespace core::testing {
namespace {

using ::testing::HasSubstr;
using Zorv::Core::CoreUtils;

class CoreUtilsTest : public joinery::testing::GameTest {};

TEST_F(CoreUtilsTest, TheDesktopIsOnlineUnlessTheSettingSaysOtherwise) {
    EXPECT_TRUE(CoreUtils::HasInternet());
    engine::Preferences::SetInt(CoreUtils::HAS_INTERNET_PREFS_NAME, 0);
    EXPECT_FALSE(CoreUtils::HasInternet());
}

std::string NameOfThisFunction() { return CoreUtils::GetCaller(); }

TEST_F(CoreUtilsTest, GetCallerNamesTheCallingFunctionUnlessGivenAName) {
    EXPECT_THAT(NameOfThisFunction(), HasSubstr("NameOfThisFunction"));
    EXPECT_EQ(CoreUtils::GetCaller("InitPurchase"), "InitPurchase");
}

TEST_F(CoreUtilsTest, IntegerBytesRoundTripAndNoBytesReadAsZero) {
    EXPECT_EQ(CoreUtils::Byte2Int(CoreUtils::Int2Byte(-2)), -2);
    EXPECT_EQ(CoreUtils::Byte2Int({}), 0);
}

TEST(CryptoStrTest, DigestsTheAsciiFormInUpperCase) {
    EXPECT_EQ(CryptoStr::CreateMD5Str("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(CryptoStr::CreateMD5Str(""), "D41D8CD98F00B204E9800998ECF8427E");
    // Every character outside ASCII counts as a question mark, whatever its length in UTF-8.
    EXPECT_EQ(CryptoStr::CreateMD5Str("Игрок 7"), CryptoStr::CreateMD5Str("????? 7"));
    EXPECT_EQ(CryptoStr::CreateMD5Str("a€b"), CryptoStr::CreateMD5Str("a?b"));
}

}  // namespace
}  // namespace core::testing
