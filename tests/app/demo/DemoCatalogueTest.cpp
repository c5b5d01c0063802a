/*
 * Checks the demo catalogue's number formatting against fixed texts and its entries against the
 * sprite provider.
 */
#include "app/demo/DemoCatalogue.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/look/ProceduralSprites.h"

namespace joinery::demo {
namespace {

TEST(DemoCatalogueTest, GroupsThousandsWithSpaces) {
    // The cases sit on both sides of the first separator, 999 and 1000, and cover zeros inside
    // groups and a leading minus. LLONG_MIN is there because its magnitude does not fit in a long
    // long, so an implementation that simply negated the amount would overflow.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},         {999, "999"},           {1000, "1 000"},
        {12450, "12 450"}, {1000000, "1 000 000"}, {-1250, "-1 250"},
        {LLONG_MIN, "-9 223 372 036 854 775 808"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(DemoCatalogue::Grouped(amount), text) << amount;
}

// Every row of every tab names a picture the sprite provider can draw, at the size the entry gives.
TEST(DemoCatalogueTest, EveryEntryShowsADrawablePictureOfItsSize) {
    engine::ProceduralSprites sprites;
    for (DemoTab tab : {DemoTab::Machines, DemoTab::Staff, DemoTab::Orders}) {
        for (int i = 0; i < DemoCatalogue::EntryCount; ++i) {
            const DemoEntry entry = DemoCatalogue::Entry(tab, i);
            const std::optional<engine::Image> picture = sprites.Find(entry.sprite);
            // Must be fatal: the next line dereferences the optional.
            ASSERT_TRUE(picture) << entry.sprite;
            ASSERT_EQ(picture->size, entry.spritePixels) << entry.sprite;
            ASSERT_FALSE(entry.title.empty());
            ASSERT_FALSE(entry.action.empty());
        }
    }
}

}  // namespace
}  // namespace joinery::demo
