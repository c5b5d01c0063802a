// Where requests may go: https anywhere, plain http only to this machine, nowhere without a base; each unusable base
// is reported once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "core/server/ServerAddress.h"
#include "engine/log/CapturingSink.h"
#include "tests/support/GameTest.h"

namespace core::testing {
namespace {

struct Base {
    const char* base;
    bool usable;
};

class ServerAddressRuleTest : public ::testing::TestWithParam<Base> {};

TEST_P(ServerAddressRuleTest, OnlyHttpsOrThisMachine) {
    EXPECT_EQ(ServerAddress::IsUsable(GetParam().base), GetParam().usable);
    EXPECT_EQ(ServerAddress::Join(GetParam().base, "user.php").empty(), !GetParam().usable);
}

INSTANTIATE_TEST_SUITE_P(Bases, ServerAddressRuleTest,
                         ::testing::Values(Base{"https://game.test/", true}, Base{"HTTPS://game.test/api/", true},
                                           Base{"http://127.0.0.1:8080/", true}, Base{"http://localhost/", true},
                                           Base{"http://[::1]:9000/", true}, Base{"", false},
                                           Base{"http://game.test/", false}, Base{"http://127.0.0.1@game.test/", false},
                                           Base{"ftp://game.test/", false}, Base{"game.test/", false}));

int Count(const engine::CapturingSink& log, std::string_view fragment) {
    return static_cast<int>(std::ranges::count_if(
        log.entries, [fragment](const auto& entry) { return entry.message.find(fragment) != std::string::npos; }));
}

// Nothing reported yet when a test starts.
class ServerAddressTest : public joinery::testing::GameTest {};

TEST_F(ServerAddressTest, JoinsTheScriptToTheBase) {
    EXPECT_EQ(ServerAddress::Join("https://game.test/", "datetime.php"), "https://game.test/datetime.php");
}

// A NUL from the remote configuration or the deployment file would end the address libcurl reads.
TEST_F(ServerAddressTest, ABaseWithAControlByteIsRefusedAndReportedReadably) {
    using namespace std::string_view_literals;
    const std::string_view base = "http://127.0.0.2:18182\0@localhost/"sv;
    EXPECT_FALSE(ServerAddress::IsUsable(base));
    EXPECT_EQ(ServerAddress::Join(base, "datetime.php"), "");
    EXPECT_EQ(ServerAddress::Join("https://game.test/\n", "datetime.php"), "");
    EXPECT_TRUE(log.Contains("this machine: http://127.0.0.2:18182\\x00@localhost/"));
}

TEST_F(ServerAddressTest, AnUnusableBaseIsReportedOnceUntilAnotherBaseIsInForce) {
    ServerAddress::Join("https://game.test/", "a.php");
    ServerAddress::Join("", "a.php");
    ServerAddress::Join("", "b.php");
    EXPECT_EQ(Count(log, "No server address is configured: online requests are off"), 1);

    ServerAddress::Join("http://game.test/", "a.php");
    ServerAddress::Join("http://game.test/", "b.php");
    EXPECT_EQ(Count(log, "Server address refused, requests go only to https:// or to this machine: http://game.test/"),
              1);

    ServerAddress::Join("https://game.test/", "a.php");
    ServerAddress::Join("", "a.php");
    EXPECT_EQ(Count(log, "No server address is configured"), 2);
}

}  // namespace
}  // namespace core::testing
