// Only web and mail links reach the desktop's programs, through the opener in force.
#include "engine/app/DesktopServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/CapturingSink.h"

namespace engine {
namespace {

// Stands in for the desktop: it notes each link and reports success, so a test sees exactly what
// got past the check.
class RecordingOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

TEST(DesktopServicesTest, OpensWebAndMailLinksOnly) {
    // The upper-case scheme shows that letter case does not matter.
    for (const char* url : {"https://example.org/page", "HTTP://example.org", "mailto:support@joinery.example"})
        EXPECT_TRUE(DesktopServices::IsOpenableUrl(url)) << url;
    // Near misses are refused like foreign schemes: a single slash, a leading space, a mail scheme
    // without its colon.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "", "https:/x",
                            " https://example.org", "mailto"})
        EXPECT_FALSE(DesktopServices::IsOpenableUrl(url)) << url;
}

TEST(DesktopServicesTest, ALinkGoesToTheBoundOpenerAndARefusedOneNowhere) {
    CapturingSink log;
    RecordingOpener opener;
    {
        // The opener is used only while the binding lives, so it is declared outside the block and
        // outlives it.
        DesktopServices::Binding binding = DesktopServices::Use(opener);
        EXPECT_TRUE(DesktopServices::OpenUrl("https://example.org/page"));
        EXPECT_FALSE(DesktopServices::OpenUrl("file:///etc/passwd"));
    }
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.org/page"});
    EXPECT_TRUE(log.Contains("file:///etc/passwd"));
}

TEST(DesktopServicesTest, WithoutAnOpenerTheLinkIsLoggedAndNothingOpens) {
    CapturingSink log;
    // This link is of an openable kind, so the false result comes from the lack of an opener
    // alone.
    EXPECT_FALSE(DesktopServices::OpenUrl("mailto:support@joinery.example"));
    EXPECT_TRUE(log.Contains("mailto:support@joinery.example"));
}

}  // namespace
}  // namespace engine
