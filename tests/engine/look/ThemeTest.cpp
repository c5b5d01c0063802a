#include "engine/look/Theme.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/log/CapturingSink.h"
#include "engine/look/HexColor.h"

namespace engine {
namespace {

// Reports the parser's own reason when valid text is refused. It returns a value, so it can't use
// ASSERT; callers must check the result before dereferencing it.
std::optional<Theme> Parse(std::string_view json) {
    std::string error;
    std::optional<Theme> theme = Theme::Parse(json, error);
    EXPECT_TRUE(theme) << error;
    return theme;
}

TEST(ThemeTest, ReadsColoursFontSizesAndSpacing) {
    const std::optional<Theme> theme = Parse(R"({
        "colors": {"panel": "#F6EFE4FF", "overlay": "#00000099"},
        "fontSizes": {"body": 21.5},
        "spacing": {"padding": 24, "none": 0}
    })");
    ASSERT_TRUE(theme);
    // Created after parsing, so it holds only what the lookups log.
    CapturingSink log;
    EXPECT_EQ(theme->ColorOf("panel"), HexColor::Parse("#F6EFE4FF"));
    EXPECT_FLOAT_EQ(theme->ColorOf("overlay").a, 0x99 / 255.0f);
    EXPECT_FLOAT_EQ(theme->FontSizeOf("body"), 21.5f);
    EXPECT_FLOAT_EQ(theme->SpacingOf("padding"), 24.0f);
    // Zero is a valid spacing, although a font size of zero is refused.
    EXPECT_FLOAT_EQ(theme->SpacingOf("none"), 0.0f);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(Parse("{}"));
}

TEST(ThemeTest, MissingNamesAreLoggedOnceEachAndStandOut) {
    const std::optional<Theme> theme = Parse(R"({"colors": {"panel": "#F6EFE4FF"}})");
    ASSERT_TRUE(theme);
    CapturingSink log;
    // The misspelt name gets opaque magenta.
    EXPECT_EQ(theme->ColorOf("pnael"), (Color{1, 0, 1, 1}));
    // Asked again only to show that the same name is not logged twice.
    theme->ColorOf("pnael");
    EXPECT_GT(theme->FontSizeOf("panel"), 0.0f);  // a colour's name is not a font size's
    theme->FontSizeOf("panel");
    EXPECT_EQ(theme->SpacingOf("gap"), 0.0f);
    ASSERT_EQ(log.entries.size(), 3u);
    EXPECT_TRUE(log.Contains("colors.pnael"));
    EXPECT_TRUE(log.Contains("fontSizes.panel"));
    EXPECT_TRUE(log.Contains("spacing.gap"));
}

TEST(ThemeTest, RejectsTextThatIsNotATheme) {
    // Each text is paired with a fragment its error must contain, mostly the path of the bad
    // entry. 1e39 fits a double but not a float, whose largest value is about 3.4e38; 1e400
    // doesn't fit a double either. The 10,000 brackets must hit a depth limit.
    const std::pair<std::string, const char*> cases[] = {
        {"", "JSON"},
        {"[1, 2]", "JSON"},
        {R"({"colors": {"panel": "#F6EFE4"}})", "colors.panel"},
        {R"({"colors": {"panel": 7}})", "colors.panel"},
        {R"({"colors": ["#F6EFE4FF"]})", "\"colors\""},
        {R"({"fontSizes": {"body": 0}})", "fontSizes.body"},
        {R"({"fontSizes": {"body": "21"}})", "fontSizes.body"},
        {R"({"spacing": {"gap": -1}})", "spacing.gap"},
        {R"({"colours": {}})", "colours"},
        {R"({"fontSizes": {"body": 1e39}})", "fontSizes.body"},
        {R"({"spacing": {"gap": 1e400}})", "overflow"},
        {R"({"colors": )" + std::string(10'000, '[') + std::string(10'000, ']') + "}", "nested deeper than"},
    };
    for (const auto& [json, reason] : cases) {
        std::string error;
        EXPECT_FALSE(Theme::Parse(json, error)) << json;
        EXPECT_NE(error.find(reason), std::string::npos) << json << " gave: " << error;
    }
}

TEST(ThemeTest, ANameGivenTwiceIsLoggedAndTheLastOneCounts) {
    // Needed before parsing here, because the repeated key is reported while the text is read.
    CapturingSink log;
    const std::optional<Theme> theme = Parse(R"({"fontSizes": {"body": 20, "body": 22}})");
    ASSERT_TRUE(theme);
    EXPECT_FLOAT_EQ(theme->FontSizeOf("body"), 22.0f);
    EXPECT_TRUE(log.Contains("Theme: keys that come more than once (the last of each counts): fontSizes.body"));
}

TEST(ThemeTest, AnUnreadableFileGivesAnEmptyThemeAndAnError) {
    CapturingSink log;
    const Theme theme = Theme::Load("/nonexistent/theme.json");
    EXPECT_TRUE(log.Contains("/nonexistent/theme.json"));
    EXPECT_EQ(theme.ColorOf("panel"), (Color{1, 0, 1, 1}));
}

TEST(ThemeTest, TheGamesThemeFileReadsAndHoldsTheDialogColours) {
    // The path starts from a source folder set at build time, so the working directory doesn't
    // matter.
    const std::filesystem::path file = std::filesystem::path(JOINERY_SOURCE_DIR) / "assets/theme.json";
    CapturingSink log;
    const Theme theme = Theme::Load(file);
    EXPECT_EQ(HexColor::Format(theme.ColorOf("buttonBlue")), "#3E99F1FF");
    EXPECT_EQ(HexColor::Format(theme.ColorOf("buttonGreen")), "#7AC343FF");
    EXPECT_EQ(HexColor::Format(theme.ColorOf("buttonRed")), "#F14444FF");
    EXPECT_GT(theme.FontSizeOf("body"), 0.0f);
    // The message after << is evaluated only if the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(log.entries.empty()) << log.entries.front().message;
}

}  // namespace
}  // namespace engine
