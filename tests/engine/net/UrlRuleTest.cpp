#include "engine/net/UrlRule.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UrlRuleTest, AllowsHttpsAnywhereAndPlainHttpOnlyToThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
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

}  // namespace
}  // namespace engine
