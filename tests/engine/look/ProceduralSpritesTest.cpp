/*
 * Checks the path from a sprite's name to its picture: the text is split into a kind and
 * arguments, the painter registered for that kind draws it, and the outcome is kept under the full
 * name. A counting painter shows when drawing really happens and when a kept result is returned.
 * The names built by SpriteName are run through the built-in painters, so the builders and the
 * painters must agree on one spelling. Malformed names must give no image.
 */
#include "engine/look/ProceduralSprites.h"

#include <gtest/gtest.h>

#include "engine/log/CapturingSink.h"
#include "engine/look/HexColor.h"
#include "engine/look/SpriteName.h"

namespace engine {
namespace {

// Parsed while the program's globals are initialised, before any test runs, so the text must be a
// valid eight-digit colour or the dereference has nothing to read.
const Color Wood = *HexColor::Parse("#8B5A2BFF");

class ProceduralSpritesTest : public ::testing::Test {
protected:
    // A painter that counts its calls and paints a 1x1 image whose red channel is the call number.
    void RegisterCounter(std::string kind) {
        // The lambda keeps a pointer to the fixture, which owns sprites_, so the painter is not
        // called after the counter is gone.
        sprites_.Register(std::move(kind), [this](std::span<const std::string> arguments) -> std::optional<Image> {
            ++paints_;
            // The call is counted before this refusal, so a failed paint also shows in paints_.
            if (!arguments.empty() && arguments[0] == "bad") return std::nullopt;
            return Image{{1, 1}, {static_cast<std::uint8_t>(paints_), 0, 0, 255}};
        });
    }

    ProceduralSprites sprites_;
    // Each test gets a new fixture, so counting starts again from zero.
    int paints_ = 0;
};

TEST_F(ProceduralSpritesTest, PaintsEachNameOnceAndKeepsIt) {
    RegisterCounter("count");
    const std::optional<Image> first = sprites_.Find("count:a");
    ASSERT_TRUE(first);
    // If this second Find painted again, the red channel would be 2 and differ from the first
    // picture.
    EXPECT_EQ(sprites_.Find("count:a")->rgba, first->rgba);
    EXPECT_EQ(paints_, 1);
    EXPECT_EQ(sprites_.Find("count:b")->At(0, 0).r, 2);  // another name is another picture
    EXPECT_EQ(paints_, 2);
    EXPECT_EQ(sprites_.CachedCount(), 2u);

    // A new painter for the kind serves new names only; what was painted stays.
    CapturingSink log;
    sprites_.Register("count", [](std::span<const std::string>) { return std::optional<Image>(); });
    EXPECT_EQ(sprites_.Find("count:a")->rgba, first->rgba);
    // "count:c" was not painted before, so it reaches the new painter, which returns nothing.
    EXPECT_FALSE(sprites_.Find("count:c"));
}

TEST_F(ProceduralSpritesTest, MissingSpritesAreLoggedOnceAndStayMissing) {
    RegisterCounter("count");
    CapturingSink log;
    // Both kinds of miss are repeated: a painter that refuses its arguments, and a kind that has
    // no painter.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(sprites_.Find("count:bad"));
        EXPECT_FALSE(sprites_.Find("nothing:#8B5A2BFF"));
    }
    // Three lookups cost one paint, so a failure is remembered just like a picture.
    EXPECT_EQ(paints_, 1);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_TRUE(log.Contains("\"count:bad\""));
    EXPECT_TRUE(log.Contains("\"nothing:#8B5A2BFF\""));
}

TEST_F(ProceduralSpritesTest, EveryBuiltNameIsDrawnByTheBuiltInPainters) {
    // The labels cover Latin, Cyrillic and empty text, and the footprints cover the default,
    // several sizes and an explicit third value.
    const std::vector<std::string> names{
        SpriteName::IsoTile(Wood),
        SpriteName::IsoWall(Wood, WallSide::Left),
        SpriteName::IsoWall(Wood, WallSide::Right),
        SpriteName::Machine(Wood, "Sa"),
        SpriteName::Machine(Wood, "", {3, 2}),
        SpriteName::Machine(Wood, "Фр", {2, 1}),
        SpriteName::Machine(Wood, "DS", {3, 11, 90}),
        SpriteName::Employee(Wood),
        SpriteName::Icon(IconKind::RUB, 32),
        SpriteName::Icon(IconKind::Gold, 32),
        SpriteName::Icon(IconKind::Rb, 32),
        SpriteName::Icon(IconKind::Xp, 32),
        SpriteName::Icon(IconKind::Check, 32),
        SpriteName::Icon(IconKind::Close, 32),
        SpriteName::Icon(IconKind::Pointer, 32),
        SpriteName::Panel(Wood, 18),
        SpriteName::Rounded(Wood, 0),
        SpriteName::Button(Wood),
        SpriteName::Button(Wood, true),
    };
    CapturingSink log;
    for (const std::string& name : names) {
        const std::optional<Image> image = sprites_.Find(name);
        ASSERT_TRUE(image) << name;
        EXPECT_TRUE(image->IsValid()) << name;
    }
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(sprites_.Find("icon:Gold")->size, (PixelSize{64, 64}));  // the size may be left out
    // The short spelling and the one the builder writes must give the same pixels, whether or not
    // the builder spells out the default footprint.
    EXPECT_EQ(sprites_.Find("machine:#8B5A2BFF:Sa")->rgba, sprites_.Find(SpriteName::Machine(Wood, "Sa"))->rgba);
}

TEST_F(ProceduralSpritesTest, RejectsNamesWithWrongArguments) {
    CapturingSink log;
    // These names go wrong in the number of arguments, the colour, a word, or a number that is out
    // of range or not a number at all.
    for (const char* name : {"iso_tile", "iso_tile:#8B5A2B", "iso_tile:#8B5A2BFF:extra", "iso_wall:#8B5A2BFF:up",
                             "machine:#8B5A2BFF", "machine:#8B5A2BFF:ABCD", "machine:#8B5A2BFF:A:0x1",
                             "machine:#8B5A2BFF:A:13x1", "machine:#8B5A2BFF:A:9x8", "machine:#8B5A2BFF:A:2x1:9", "machine:#8B5A2BFF:A:2by1", "icon:Coin", "icon:Gold:4",
                             "icon:Gold:big", "panel:#8B5A2BFF", "panel:#8B5A2BFF:-1", "round:#8B5A2BFF:999",
                             "button:#8B5A2BFF:down", "employee:", ""}) {
        EXPECT_FALSE(sprites_.Find(name)) << '"' << name << '"';
    }
}

TEST(SpriteNameTest, SplitsKindAndArgumentsKeepingEmptyOnes) {
    // The double colon leaves an empty label between the colour and the footprint; dropping it
    // would shift "2x1" into the label's place.
    const SpriteName name = SpriteName::Parse("machine:#8B5A2BFF::2x1");
    EXPECT_EQ(name.kind, "machine");
    EXPECT_EQ(name.arguments, (std::vector<std::string>{"#8B5A2BFF", "", "2x1"}));
    EXPECT_TRUE(SpriteName::Parse("plain").arguments.empty());
    // A trailing colon means one empty argument, while a name without a colon has none.
    EXPECT_EQ(SpriteName::Parse("icon:").arguments, (std::vector<std::string>{""}));
    EXPECT_EQ(SpriteName::Machine(Wood, "S", {2, 1}), "machine:#8B5A2BFF:S:2x1");
    EXPECT_EQ(SpriteName::Machine(Wood, "S", {2, 1, 80}), "machine:#8B5A2BFF:S:2x1:80");
    EXPECT_EQ(SpriteName::Button(Wood, true), "button:#8B5A2BFF:pressed");
    for (IconKind icon : {IconKind::RUB, IconKind::Gold, IconKind::Rb, IconKind::Xp, IconKind::Check, IconKind::Close})
        EXPECT_EQ(SpriteName::ParseIcon(SpriteName::IconText(icon)), icon);
    EXPECT_EQ(SpriteName::ParseFootprint("3x2"), (Footprint{3, 2}));
    // A lenient number reader would accept a sign, a space or a trailing part, so each of these is
    // tried.
    for (const char* bad : {"", "x", "3x", "x2", "3x2x1", "+3x2", "3 x2"})
        EXPECT_FALSE(SpriteName::ParseFootprint(bad)) << bad;
}

}  // namespace
}  // namespace engine
