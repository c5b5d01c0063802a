// The made-up flags: every design a whole, opaque picture of its own, nothing outside the designs, and the sprite
// name the painters read.
#include "engine/look/FlagArt.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/look/ProceduralSprites.h"

namespace engine {
namespace {

TEST(FlagArtTest, EveryDesignIsAnOpaquePictureOfItsOwn) {
    std::set<std::vector<std::uint8_t>> seen;
    for (int design = 1; design <= FlagArt::Designs; ++design) {
        const std::optional<Image> flag = FlagArt::Flag(design);
        ASSERT_TRUE(flag && flag->IsValid()) << design;
        EXPECT_EQ(flag->size, (PixelSize{FlagArt::Width, FlagArt::Height}));
        EXPECT_EQ(flag->At(0, 0).a, 255) << design;
        EXPECT_EQ(flag->At(FlagArt::Width - 1, FlagArt::Height - 1).a, 255) << design;
        EXPECT_TRUE(seen.insert(flag->rgba).second) << "design " << design << " repeats another";
    }
    EXPECT_FALSE(FlagArt::Flag(0));
    EXPECT_FALSE(FlagArt::Flag(FlagArt::Designs + 1));
}

TEST(FlagArtTest, TheSpritesPaintAFlagByItsName) {
    ProceduralSprites sprites;
    const std::optional<Image> painted = sprites.Find(FlagArt::SpriteName(108));
    ASSERT_TRUE(painted);
    EXPECT_EQ(painted->rgba, FlagArt::Flag(108)->rgba);
    EXPECT_FALSE(sprites.Find("flag:0"));
    EXPECT_FALSE(sprites.Find("flag:x"));
}

}  // namespace
}  // namespace engine
