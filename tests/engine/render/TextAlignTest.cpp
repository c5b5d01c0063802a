/*
 * Checks the position AlignInBox gives a block inside a box, for blocks smaller and larger than
 * the box.
 */
#include "engine/render/TextAlign.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct AlignCase {
    TextAlign align;
    Vector2 expected;
};

TEST(TextAlignTest, PlacesABlockInEveryCornerAndMiddle) {
    const Rect box{10, 20, 100, 50};
    const Vector2 size{40, 10};
    using H = HorizontalAlign;
    using V = VerticalAlign;
    // The block leaves 60 spare across and 40 down: centring adds half, 10 + 30 = 40 and 20 + 20 =
    // 40, the far edges add it all, 70 and 60.
    const AlignCase cases[] = {
        {{H::Left, V::Top}, {10, 20}},     {{H::Center, V::Top}, {40, 20}},     {{H::Right, V::Top}, {70, 20}},
        {{H::Left, V::Middle}, {10, 40}},  {{H::Center, V::Middle}, {40, 40}},  {{H::Right, V::Middle}, {70, 40}},
        {{H::Left, V::Bottom}, {10, 60}},  {{H::Center, V::Bottom}, {40, 60}},  {{H::Right, V::Bottom}, {70, 60}},
    };
    for (const AlignCase& c : cases) EXPECT_EQ(AlignInBox(size, box, c.align), c.expected);
}

TEST(TextAlignTest, ALargerBlockOverflowsEvenlyWhenCentred) {
    // The spare room is -20 each way, and half of it goes to each side.
    EXPECT_EQ(AlignInBox({120, 70}, {0, 0, 100, 50}, TextAlign::Centered()), (Vector2{-10, -10}));
    EXPECT_EQ(AlignInBox({120, 70}, {0, 0, 100, 50}, {}), (Vector2{0, 0}));
}

}  // namespace
}  // namespace engine
