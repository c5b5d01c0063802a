// The moving window of live tiles of a vertical list: the window it starts with, the tiles made and destroyed by
// whole tile steps of scrolling (lagging one step at the list's ends), the removal of one tile, and the bounds of
// scrolling to a tile.
#include <gtest/gtest.h>

#include "tests/ui/content/ScrollListTest.h"

namespace ui::testing {
namespace {

using WindowContentScrollTest = ScrollListTest;

// A shortListLen of 0 with the short list on means the default window of 14 tiles; liveTiles is
// the number expected right after opening.
struct StartCase {
    int entries;
    bool useShortList;
    int shortListLen;
    std::vector<int> hidden;
    int liveTiles;
};

TEST_F(WindowContentScrollTest, AListStartsWithItsWindowOfVisibleEntriesOrAllOfThem) {
    // 16 entries with 3 hidden leave 13, fewer than 14, so all of those are live. 30 entries give
    // 14, or all 30 when the short list is off.
    const StartCase cases[] = {
        {10, true, 0, {}, 10}, {30, true, 0, {}, 14}, {17, true, 7, {}, 7},
        {12, true, 8, {}, 8},  {30, false, 0, {}, 30}, {16, true, 0, {0, 3, 9}, 13},
    };
    for (const StartCase& c : cases) {
        Open(c.entries, c.useShortList, c.shortListLen, c.hidden);
        EXPECT_EQ(static_cast<int>(panel->uiTileList.size()), c.liveTiles) << c.entries << " entries";
        EXPECT_EQ(panel->scrollItemListTmp->Count(), c.entries - static_cast<int>(c.hidden.size()));
        // Room for every visible entry, however few tiles are live.
        EXPECT_EQ(Content().SizeDelta().y, TileHeight * static_cast<float>(panel->scrollItemListTmp->Count()));
    }
}

TEST_F(WindowContentScrollTest, HiddenEntriesTakeNoPlaceAndTilesStandByTheirPosition) {
    Open(5, false, 0, {1});
    EXPECT_EQ(Live(), (std::vector<int>{0, 2, 3, 4}));
    // Places are counted over visible entries: with entry 1 hidden, entry 2 takes the second place
    // at -100 and entry 4 the fourth at -300.
    EXPECT_EQ(TileY(0), 0.0f);
    EXPECT_EQ(TileY(2), -TileHeight);
    EXPECT_EQ(TileY(4), -3 * TileHeight);
}

TEST_F(WindowContentScrollTest, StepsFromTheTopOfThirtyLagOnceThenMakeOneAndDestroyOne) {
    Open(30, true);
    ASSERT_EQ(Live(), Span(0, 13));
    // The first step changes nothing, so the window runs one step behind: after four steps it
    // starts at 3, not 4.
    const std::vector<int> afterStep[] = {Span(0, 13), Span(1, 14), Span(2, 15), Span(3, 16)};
    for (const auto& expected : afterStep) {
        ScrollTiles(1);
        EXPECT_EQ(Live(), expected);
    }
}

TEST_F(WindowContentScrollTest, OneEntryFromTheStartASecondPassBringsTheFirstEntryIn) {
    Open(30, true);
    ScrollTiles(1);
    ScrollTiles(1);
    ScrollTiles(1);
    ASSERT_EQ(Live(), Span(2, 15));
    // One step back would give 1 to 14 and leave entry 0 alone outside; the second pass takes it
    // in, which removes the lag.
    ScrollTiles(-1);
    EXPECT_EQ(Live(), Span(0, 13));
}

TEST_F(WindowContentScrollTest, OneEntryFromTheEndASecondPassBringsTheLastEntryIn) {
    Open(30, true);
    // Fifteen steps less the lag put the window at 14 to 27. The next step would make it 15 to 28,
    // one short of the end, and the second pass makes it 16 to 29.
    for (int step = 0; step < 15; ++step) ScrollTiles(1);
    ASSERT_EQ(Live(), Span(14, 27));
    ScrollTiles(1);
    EXPECT_EQ(Live(), Span(16, 29));
    ScrollTiles(1);
    EXPECT_EQ(Live(), Span(16, 29)) << "nothing lies past the end";
}

TEST_F(WindowContentScrollTest, ListsOfFourteenOrFewerEntriesGrowAndNeverDestroy) {
    // Starts with 0 to 7 live. Nine half tiles are four whole steps, two of which lag, so two
    // tiles are added; six more halves reach the last entry.
    Open(12, true, 8);
    // Four whole steps and a half: the trailing tile stays at the start, so every other step lags.
    for (int step = 0; step < 9; ++step) ScrollTiles(0.5f);
    EXPECT_EQ(Live(), Span(0, 9));
    for (int step = 0; step < 6; ++step) ScrollTiles(0.5f);
    EXPECT_EQ(Live(), Span(0, 11));

    Open(10, true);
    ScrollTiles(3);
    EXPECT_EQ(Live(), Span(0, 9)) << "every entry is live from the start";
}

TEST_F(WindowContentScrollTest, PastFourteenEntriesTheWindowKeepsItsLength) {
    Open(17, true, 7);
    for (int step = 0; step < 6; ++step) {
        ScrollTiles(1);
        EXPECT_EQ(panel->uiTileList.size(), 7u);
    }
    // Six steps less the one that lags: 0 to 6 becomes 5 to 11.
    EXPECT_EQ(Live(), Span(5, 11));
}

// Movement in tile heights, the whole steps taken from it and the rest left for the next move. The
// signs are opposite: -2.5 tiles give 2 steps and leave -0.5.
struct OffsetCase {
    float tiles;
    int steps;
    float keptTiles;
};

TEST_F(WindowContentScrollTest, MovementTurnsIntoWholeTileStepsAndKeepsTheRest) {
    const OffsetCase cases[] = {
        {-1.0f, 1, 0.0f}, {-2.5f, 2, -0.5f}, {-0.9f, 0, -0.9f}, {1.0f, -1, 0.0f}, {3.25f, -3, 0.25f},
    };
    panel->tileHeight = TileHeight;
    for (const OffsetCase& c : cases) {
        panel->scrollPlaceOffset = {0, c.tiles * TileHeight, 0};
        EXPECT_EQ(panel->CalcOffsetTiles(), c.steps) << c.tiles;
        EXPECT_FLOAT_EQ(panel->scrollPlaceOffset.y, c.keptTiles * TileHeight) << c.tiles;
    }
    panel->tileHeight = 0.0f;
    panel->scrollPlaceOffset = {0, -500, 0};
    EXPECT_EQ(panel->CalcOffsetTiles(), 0) << "no tile height, no steps";
}

TEST_F(WindowContentScrollTest, NoLiveTilesOrNoStepsChangeNothing) {
    Open(0, true);
    panel->LoadNextItems(3, true);
    EXPECT_TRUE(panel->uiTileList.empty());
    Open(30, true);
    panel->LoadNextItems(0, true);
    EXPECT_EQ(Live(), Span(0, 13));
}

TEST_F(WindowContentScrollTest, RemovingInTheMiddleMovesTheLaterTilesUpAndRefillsTheWindowAfterIt) {
    Open(20, true);
    const float scrolled = Content().AnchoredPosition().y;
    // Entry 6 moves up to -500, and entry 14 fills the free place at the window's end. Its index
    // is 13, since indexes count places after the removal, not entry numbers.
    panel->HideTile(entries[5].get());

    EXPECT_EQ(Live(), (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(TileY(6), -5 * TileHeight);
    EXPECT_EQ(TileOf(14)->index, 13);
    EXPECT_EQ(content.scrollItemList->Count(), 19);
    EXPECT_EQ(Content().SizeDelta().y, 19 * TileHeight);
    EXPECT_EQ(Content().AnchoredPosition().y, scrolled);
    // The removal's own size change was no scroll.
    EXPECT_FALSE(panel->isDelItem);
    EXPECT_EQ(panel->uiTileList.size(), 14u);
}

TEST_F(WindowContentScrollTest, RemovingWithTheLastEntryLiveGrowsTheWindowAtItsStart) {
    Open(30, true);
    for (int step = 0; step < 16; ++step) ScrollTiles(1);
    ASSERT_EQ(Live(), Span(16, 29));
    const float scrolled = panel->scrollRect->VerticalNormalizedPosition();
    // The window already ends at the last entry, so the replacement comes from before it: 15. That
    // tile has index 15, being ahead of the removed one, while 29 moves down to 28.
    panel->HideTile(entries[20].get());

    std::vector<int> expected = Span(15, 29);
    std::erase(expected, 20);
    EXPECT_EQ(Live(), expected);
    EXPECT_EQ(TileOf(15)->index, 15);
    EXPECT_EQ(TileOf(29)->index, 28);
    EXPECT_NEAR(panel->scrollRect->VerticalNormalizedPosition(), scrolled, 1e-4);
    EXPECT_EQ(panel->uiTileList.size(), 14u);
}

TEST_F(WindowContentScrollTest, RemovingFromAFullListKeepsTheContentHeightUntilTheNextRebuild) {
    Open(6, false);
    // With the short list off just the tile goes: the height stays at 600 and the list still
    // counts 6 entries.
    panel->HideTile(entries[2].get());
    EXPECT_EQ(Live(), (std::vector<int>{0, 1, 3, 4, 5}));
    EXPECT_EQ(Content().SizeDelta().y, 6 * TileHeight);
    EXPECT_EQ(content.scrollItemList->Count(), 6);
}

TEST_F(WindowContentScrollTest, RemovingAnEntryWithoutATileIsLoggedAndChangesNothing) {
    Open(30, true);
    panel->HideTile(entries[20].get());
    EXPECT_TRUE(log.Contains("WindowContentScrollVController.HideTile()"));
    EXPECT_EQ(Live(), Span(0, 13));
    EXPECT_EQ(content.scrollItemList->Count(), 30);
}

TEST_F(WindowContentScrollTest, ScrollingToATileStopsWhereTheLiveTilesEnd) {
    Open(20, false);
    // 450 high: four whole tiles in view.
    const std::pair<int, float> cases[] = {{0, 0.0f}, {-2, 0.0f}, {3, 300.0f}, {15, 1500.0f}, {100, 1500.0f}};
    for (const auto& [tile, y] : cases) {
        // Back to the top for each case, so no result depends on the one before.
        Content().SetAnchoredPosition({0, 0});
        // 20 tiles are 2000 high and the view is 450, which leaves 1550 to scroll; the last whole
        // tile within that is 1500. Negative numbers stop at 0.
        panel->SetScrollPosition(tile);
        EXPECT_EQ(Content().AnchoredPosition().y, y) << tile;
    }
    Open(4, false);
    panel->SetScrollPosition(2);
    EXPECT_EQ(Content().AnchoredPosition().y, 0.0f) << "all live tiles fit";
}

TEST_F(WindowContentScrollTest, TilesAreStripedFromAClearFirstOne) {
    Open(3, false);
    // TileOf returns null for an entry without a live tile, so this works for live entries alone.
    const auto colour = [this](int number) { return TileOf(number)->gameObject->GetComponent<engine::UiImage>()->Color(); };
    EXPECT_EQ(colour(0).a, 0.0f);
    // 0x33 is 51, an alpha of 0.2; the second tile is tinted between two clear ones.
    EXPECT_NEAR(colour(1).a, 0x33 / 255.0f, 1e-3);
    EXPECT_EQ(colour(2).a, 0.0f);
}

TEST_F(WindowContentScrollTest, ABuiltListShownAgainOnlyFillsItsTilesAgain) {
    Open(3, false);
    // The address tells a reused tile from a new one, while inits counts the fills: 2 after the
    // second Init, and 1 on the tile that a rebuild makes.
    const auto* first = TileOf(0)->gameObject.Get();
    content.needReinit = false;
    panel->Init(nullptr, &content);
    EXPECT_EQ(TileOf(0)->gameObject.Get(), first);
    EXPECT_EQ(static_cast<TestTile*>(TileOf(0)->windowTileIniter.Get())->inits, 2);
    content.needReinit = true;
    panel->Init(nullptr, &content);
    EXPECT_EQ(Live(), Span(0, 2));
    EXPECT_EQ(static_cast<TestTile*>(TileOf(0)->windowTileIniter.Get())->inits, 1) << "a rebuild makes new tiles";
}

}  // namespace
}  // namespace ui::testing
