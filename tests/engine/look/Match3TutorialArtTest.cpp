// The match-3 tutorial's pages: each page's name paints a whole board picture of its own, and names past the pages
// or with arguments stay missing.
#include "engine/look/Match3TutorialArt.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/log/CapturingSink.h"
#include "engine/look/Match3Art.h"
#include "engine/look/ProceduralSprites.h"

namespace engine {
namespace {

TEST(Match3TutorialArtTest, EachPagePaintsAFullBoardOfItsOwn) {
    ProceduralSprites sprites;
    std::set<std::vector<std::uint8_t>> pages;
    for (int page = 1; page <= Match3TutorialArt::Pages; ++page) {
        const std::string name = Match3TutorialArt::PageName(page);
        EXPECT_EQ(name, "m3tutorial_" + std::to_string(page));
        const std::optional<Image> image = sprites.Find(name);
        ASSERT_TRUE(image.has_value()) << name;
        ASSERT_TRUE(image->IsValid()) << name;
        EXPECT_EQ(image->size, (PixelSize{Match3TutorialArt::Columns * Match3Art::Size, Match3TutorialArt::Rows * Match3Art::Size}));
        // The cells cover the picture to its corners: no hole shows the menu through it.
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{image->size.width - 1, image->size.height - 1}})
            EXPECT_GT(image->At(x, y).a, 200) << name;
        pages.insert(image->rgba);
    }
    EXPECT_EQ(pages.size(), static_cast<std::size_t>(Match3TutorialArt::Pages));
}

TEST(Match3TutorialArtTest, NamesOutsideThePagesStayMissing) {
    CapturingSink log;
    ProceduralSprites sprites;
    for (const char* name : {"m3tutorial_0", "m3tutorial_6", "m3tutorial_", "m3tutorial_1:x"})
        EXPECT_FALSE(sprites.Find(name).has_value()) << name;
}

}  // namespace
}  // namespace engine
