#include "engine/net/UrlRule.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace engine {
namespace {

using namespace std::string_view_literals;

struct Case {
    std::string_view url;
    bool allowed;
};

TEST(UrlRuleTest, AllowsHttpsAnywhereAndPlainHttpOnlyToThisMachine) {
    const Case cases[] = {
        {"https://game.example/datetime.php", true},
        {"HTTPS://Game.Example/", true},
        {"http://127.0.0.1:8080/datetime.php", true},
        {"http://localhost/", true},
        {"http://[::1]:9000/x", true},
        {"http://game.example/datetime.php", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://127.0.0.1@game.example/", false},
        {"http://localhost.example/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"", false},
        {"datetime.php", false},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlRule::IsAllowed(c.url), c.allowed) << c.url;
}

// libcurl reads a C string, so a NUL ends the address it sends to; other control bytes it may read otherwise
// than the rule.
TEST(UrlRuleTest, RefusesControlBytesAndOverlongAddresses) {
    const Case cases[] = {
        {"http://127.0.0.2:18182\0@localhost/"sv, false},
        {"http://game.example\0@127.0.0.1/"sv, false},
        {"https://game.example/\0"sv, false},
        {"http://127.0.0.1/\r\nHost: game.example", false},
        {"http://127.0.0.1\t/", false},
        {"https://game.example/\x7f", false},
        {"https://game.example/\x01", false},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlRule::IsAllowed(c.url), c.allowed) << UrlRule::Printable(c.url);

    const std::string longest = "https://game.example/" + std::string(ParsedUrl::MaxLength - 21, 'a');
    EXPECT_TRUE(UrlRule::IsAllowed(longest));
    EXPECT_FALSE(UrlRule::IsAllowed(longest + "a"));
}

// The host is judged as libcurl will reach it, and "this machine" stays the three hosts above.
TEST(UrlRuleTest, JudgesTheHostLibcurlReaches) {
    const Case cases[] = {
        {"http:/127.0.0.1/x", true},
        {"http://127.1/", true},
        {"http://2130706433/", true},
        {"http://%6cocalhost/", true},
        {"http://[0:0:0:0:0:0:0:1]/", true},
        {"http://game.example\\@127.0.0.1/", true},
        {"http://127.0.0.1#@game.example/", true},
        {"http:/game.example/", false},
        {"http://127.0.0.1\\@game.example/", false},
        {"http://127.0.0.2/", false},
        {"http://[::ffff:127.0.0.1]/", false},
        {"http://localhost./", false},
        {"http://%67ame.example/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlRule::IsAllowed(c.url), c.allowed) << c.url;
}

TEST(UrlRuleTest, LoopbackMeansTheHostWhateverTheScheme) {
    const Case cases[] = {
        {"https://127.0.0.1:8443/", true},
        {"http://LOCALHOST/", true},
        {"http://[::1]/", true},
        {"https://game.example/", false},
        {"https://127.0.0.1@game.example/", false},
    };
    for (const Case& c : cases) {
        const auto parsed = ParsedUrl::Parse(c.url);
        ASSERT_TRUE(parsed) << c.url;
        EXPECT_EQ(UrlRule::IsLoopback(*parsed), c.allowed) << c.url;
    }
}

TEST(UrlRuleTest, PrintsAnAddressForTheLogWithoutItsControlBytesOrItsLength) {
    EXPECT_EQ(UrlRule::Printable("http://a\0b/\x7f\n"sv), "http://a\\x00b/\\x7F\\x0A");
    EXPECT_EQ(UrlRule::Printable("https://game.example/ä"), "https://game.example/ä");
    const std::string printed = UrlRule::Printable(std::string(ParsedUrl::MaxLength, 'a'));
    EXPECT_LT(printed.size(), 300u);
    EXPECT_TRUE(printed.ends_with("..."));
}

}  // namespace
}  // namespace engine
