// The server request address and the support mail link.
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "core/settings/RemoteConfigManager.h"
#include "tests/core/lang/LangTest.h"
#include "tests/core/settings/RemoteConfigTest.h"

namespace core::testing {
namespace {

class BuildRequestUrlTest : public RemoteConfigTest {};

// Until a manager exists the deployment's address is used. After that the scene's own address
// decides, even when it is unusable: neither a refused nor an empty one falls back to the
// deployment's.
TEST_F(BuildRequestUrlTest, TheBaseInForceIsTheSceneConfigurationsElseTheDeploymentsAndAnUnusableOneGivesNothing) {
    EXPECT_EQ(Singleton::BuildRequestURL("message.php"), "https://main.test/message.php");

    RemoteConfigManager& config = MakeManager(service);
    config.SetServerNameURL("http://127.0.0.1:8080/");
    EXPECT_EQ(Singleton::BuildRequestURL("user.php"), "http://127.0.0.1:8080/user.php");

    // Plain http was accepted for the loopback address above but is refused for another host.
    config.SetServerNameURL("http://game.test/");
    EXPECT_EQ(Singleton::BuildRequestURL("user.php"), "");
    EXPECT_TRUE(log.Contains("Server address refused"));

    config.SetServerNameURL("");
    EXPECT_EQ(Singleton::BuildRequestURL("user.php"), "");
    EXPECT_TRUE(log.Contains("online requests are off"));
}

class SupportEmailTest : public LangTest {};

TEST_F(SupportEmailTest, TheLinkGoesToTheDeploymentsAddressWithTheTranslatedSubjectEscaped) {
    WriteTable("XFont2", "LBLY0286;Joinery support & help\n");
    DeploymentSettings deployment;
    deployment.supportEmail = "help@joinery.test";
    DeploymentSettings::Install(deployment);
    // The subject is escaped here, so its & becomes %26 and cannot begin a new mail field. The
    // body is expected to be escaped already and passes unchanged; escaping it again would turn
    // each % into %25.
    EXPECT_EQ(Singleton::SupportEmailUrl("Hello%0D%0AWorld"),
              "mailto:help@joinery.test?subject=Joinery%20support%20%26%20help%20&body=Hello%0D%0AWorld");
}

}  // namespace
}  // namespace core::testing
