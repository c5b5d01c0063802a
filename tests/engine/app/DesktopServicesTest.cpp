// Only web and mail links reach the desktop's programs.
#include "engine/app/DesktopServices.h"

#include <gtest/gtest.h>

#include "engine/log/CapturingSink.h"

namespace engine {
namespace {

TEST(DesktopServicesTest, OpensWebAndMailLinksOnly) {
    for (const char* url : {"https://example.org/page", "HTTP://example.org", "mailto:support@joinery.example"})
        EXPECT_TRUE(DesktopServices::IsOpenableUrl(url)) << url;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "", "https:/x",
                            " https://example.org", "mailto"})
        EXPECT_FALSE(DesktopServices::IsOpenableUrl(url)) << url;
}

TEST(DesktopServicesTest, ARefusedLinkIsLoggedAndNotOpened) {
    CapturingSink log;
    EXPECT_FALSE(DesktopServices::OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains("file:///etc/passwd"));
}

}  // namespace
}  // namespace engine
