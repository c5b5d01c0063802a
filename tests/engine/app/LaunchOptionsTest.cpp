/*
 * Checks the command line parser, which gives either a set of options or an empty result with the
 * reason in the error string. Options that take a value stay empty when not given, so a caller can
 * tell absence from any real value. The usage text is checked by searching it for the option
 * names.
 */
#include "engine/app/LaunchOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// The vector gives a braced list storage for the length of the call. The views in it point at
// string literals, which outlive the parse.
std::optional<LaunchOptions> Parse(std::vector<std::string_view> arguments, std::string& error) {
    return LaunchOptions::Parse(arguments, error);
}

TEST(LaunchOptionsTest, NoArgumentsOpenTheWindowAndRunUntilClosed) {
    std::string error;
    const auto options = Parse({}, error);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->headless);
    EXPECT_FALSE(options->help);
    EXPECT_FALSE(options->frames);
    EXPECT_FALSE(options->screenshot);
    EXPECT_FALSE(options->dataFolder);
    EXPECT_FALSE(options->demo);
    EXPECT_FALSE(options->remoteConfig);
    EXPECT_FALSE(options->deployment);
}

TEST(LaunchOptionsTest, ReadsEveryOption) {
    std::string error;
    // Arguments arrive already split, so the space in the folder name must survive as part of one
    // value.
    const auto options = Parse({"--headless", "--frames", "30", "--data-dir", "/tmp/j data", "--help"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_TRUE(options->help);
    EXPECT_EQ(options->frames, 30);
    EXPECT_EQ(options->dataFolder, std::filesystem::path("/tmp/j data"));

    const auto shot = Parse({"--demo", "ui", "--screenshot", "shot.png", "-h"}, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->screenshot, std::filesystem::path("shot.png"));
    EXPECT_EQ(shot->demo, "ui");
    EXPECT_TRUE(shot->help);

    const auto configured = Parse({"--remote-config", "tuning.json", "--deployment", "/etc/joinery/site.json"}, error);
    ASSERT_TRUE(configured) << error;
    EXPECT_EQ(configured->remoteConfig, std::filesystem::path("tuning.json"));
    EXPECT_EQ(configured->deployment, std::filesystem::path("/etc/joinery/site.json"));

    const auto fresh = Parse({"--headless", "--new-game", "--accept-privacy-policy"}, error);
    ASSERT_TRUE(fresh) << error;
    EXPECT_TRUE(fresh->newGame);
    EXPECT_TRUE(fresh->acceptPrivacyPolicy);
    // The first command line named neither flag, so both have to be off there: starting anew and
    // accepting the policy happen only on request.
    EXPECT_FALSE(options->newGame);
    EXPECT_FALSE(options->acceptPrivacyPolicy);
}

TEST(LaunchOptionsTest, RejectsMistakesWithAReason) {
    // The reason is only a part of the expected message, so the wording around it may change
    // without breaking the case.
    struct Case {
        std::vector<std::string_view> arguments;
        std::string_view reason;
    };
    // The frame counts cover zero, a negative, trailing letters and 99999999999, which is beyond
    // the 32-bit limit of 2147483647; all four give the same reason. In the last case both options
    // are valid alone and refused only together.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"headless"}, "unknown option"},
        {{"--frames"}, "--frames needs a value"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--demo"}, "--demo needs a value"},
        {{"--remote-config"}, "--remote-config needs a value"},
        {{"--deployment"}, "--deployment needs a value"},
        {{"--frames", "0"}, "above 0"},
        {{"--frames", "-3"}, "above 0"},
        {{"--frames", "12x"}, "above 0"},
        {{"--frames", "99999999999"}, "above 0"},
        {{"--headless", "--screenshot", "a.png"}, "--headless"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps an earlier message from satisfying the search.
        std::string error;
        EXPECT_FALSE(Parse(c.arguments, error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(LaunchOptionsTest, UsageNamesTheProgramAndEveryOption) {
    const std::string usage = LaunchOptions::Usage("joinery");
    // The placeholders are part of the search, so the usage must also show which options take a
    // value.
    for (const char* word : {"Usage: joinery", "--headless", "--frames N", "--screenshot FILE", "--data-dir DIR",
                             "--demo NAME", "--remote-config FILE", "--deployment FILE", "--help"})
        EXPECT_NE(usage.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace engine
