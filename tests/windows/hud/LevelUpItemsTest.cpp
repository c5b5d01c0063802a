// The level-up window's row of the entries a level opens and its reward line, over the game's own catalogue: one
// tile per entry in their order, inside the window at every level; no row and no caption for a level without
// entries; the reward's icon and colour follow its currency, and a tap on a tile shows the entry's card.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/look/SpriteName.h"
#include "engine/ui/RectTransform.h"
#include "factory/AllItemsRepository.h"
#include "factory/ItemDescription.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/EntityInfoWindowController.h"
#include "windows/HudWindows.h"
#include "windows/NewLevelInfoController.h"
#include "windows/tiles/WindowTileIniterNewLvlInfo.h"

namespace windows::testing {
namespace {

// Checks the level-up window against the game's own catalogue. EntriesByLevel works out which
// entries each level should list, ShowLevel takes the player to that level and opens the window,
// and Tiles collects what the row really shows for comparison. The same window serves several
// levels in a row, so the tests also catch anything left over from the level before.
class LevelUpItemsTest : public GameWindowsFixture {
protected:
    LevelUpItemsTest() {
        HudWindows::Register();
        HudWindows::Build(theme, *canvas, *hub);
        levelUp = NewLevelInfoController::Instance();
        Frames(2);
    }
    // The window shows `lvl`, reached from the level before it.
    void ShowLevel(std::int32_t lvl) {
        // A window still open from an earlier level is closed first, so the next one starts with
        // its own reward and entries.
        if (levelUp->IsActivated()) levelUp->CloseWindow();
        // The level is reached by earning it from the one below, since the window shows a level
        // that is pending. With lvl 5 the player is put on 4 and given what level 4 asks for.
        player().SetLvl(lvl - 1);
        player().AddExp(player().GetExp4LvlUp());
        ASSERT_EQ(player().Lvl(), lvl);
        NewLevelInfoController::ShowLevelInfoWindow();
        Frames(2);
    }
    std::vector<WindowTileIniterNewLvlInfo*> Tiles() const {
        std::vector<WindowTileIniterNewLvlInfo*> tiles;
        // Inactive children are skipped. An active child without the tile component gives a null
        // pointer, which is why the order test checks each one before use.
        for (engine::GameObject* child : levelUp->itemRow->Children())
            if (child->ActiveSelf()) tiles.push_back(child->GetComponent<WindowTileIniterNewLvlInfo>());
        return tiles;
    }
    // The catalogue's entries each level opens, as the window lists them.
    static std::map<std::int32_t, std::vector<const ItemDescription*>> EntriesByLevel() {
        // The keys are sorted, so begin() is the lowest level with entries. The pointers belong to
        // the repository's list and are valid only as long as its items are.
        std::map<std::int32_t, std::vector<const ItemDescription*>> levels;
        for (const auto& item : AllItemsRepository::Instance().itemList)
            if (item && item->ShowInLvlInfoWindow() && item->playerLvl >= 2) levels[item->playerLvl].push_back(item.get());
        // The sort is stable, so entries with equal SortNum keep their catalogue order, and the
        // expected row is the same on every run.
        for (auto& [lvl, items] : levels)
            std::ranges::stable_sort(items, {}, [](const ItemDescription* item) { return item->SortNum(); });
        return levels;
    }
    static bool Inside(const engine::RectTransform& inner, const engine::RectTransform& outer) {
        // Corners 0 and 2 are the lower and upper ends on both axes, so two comparisons on each
        // are enough for upright rectangles. Half a unit of slack absorbs rounding in the layout.
        const auto a = inner.GetWorldCorners();
        const auto b = outer.GetWorldCorners();
        return a[0].x >= b[0].x - 0.5f && a[0].y >= b[0].y - 0.5f && a[2].x <= b[2].x + 0.5f && a[2].y <= b[2].y + 0.5f;
    }

    NewLevelInfoController* levelUp = nullptr;
};

TEST_F(LevelUpItemsTest, EveryLevelShowsItsEntriesInOrderInsideTheWindow) {
    ASSERT_NE(levelUp, nullptr);
    const auto levels = EntriesByLevel();
    ASSERT_FALSE(levels.empty()) << "the catalogue opens entries at later levels";
    const auto& window = *levelUp->GetComponent<engine::RectTransform>();
    for (const auto& [lvl, items] : levels) {
        ShowLevel(lvl);
        const std::vector<WindowTileIniterNewLvlInfo*> tiles = Tiles();
        // The sizes must match before the loop, which uses one index for both lists.
        ASSERT_EQ(tiles.size(), items.size()) << "level " << lvl;
        EXPECT_TRUE(levelUp->newItemsLabel->GetGameObject().ActiveSelf()) << "level " << lvl;
        for (std::size_t n = 0; n < tiles.size(); ++n) {
            ASSERT_NE(tiles[n], nullptr);
            // Compares addresses, so the tile must hold the catalogue's own entry and not an equal
            // copy.
            EXPECT_EQ(tiles[n]->itemDescription.get(), items[n]) << "level " << lvl << ", tile " << n;
            EXPECT_EQ(tiles[n]->productIcon->Sprite(), items[n]->IconSprite()) << "level " << lvl;
            EXPECT_TRUE(Inside(*tiles[n]->GetComponent<engine::RectTransform>(), window))
                << "level " << lvl << ": tile " << n << " of " << tiles.size() << " spills out of the window";
        }
    }
}

TEST_F(LevelUpItemsTest, ALevelWithoutEntriesShowsNeitherRowNorCaptionAfterOneWithEntries) {
    const auto levels = EntriesByLevel();
    // Looks for the first gap from level 2 up: with entries at 2 and 3 but not at 4, it stops at
    // 4.
    std::int32_t empty = 2;
    while (levels.contains(empty)) ++empty;
    ASSERT_FALSE(levels.empty());
    ShowLevel(levels.begin()->first);
    ASSERT_FALSE(Tiles().empty());
    ShowLevel(empty);
    EXPECT_TRUE(Tiles().empty()) << "the row is rebuilt from scratch";
    EXPECT_FALSE(levelUp->itemRow->ActiveSelf());
    EXPECT_FALSE(levelUp->newItemsLabel->GetGameObject().ActiveSelf());
}

TEST_F(LevelUpItemsTest, TheRewardsIconAndColourFollowItsCurrency) {
    struct Case {
        std::int32_t lvl;
        engine::IconKind icon;
        const char* color;
    };
    // Gold comes between two ruble levels on purpose: the last case shows that icon and colour are
    // set back after gold.
    for (const Case c : {Case{2, engine::IconKind::RUB, "text"}, Case{5, engine::IconKind::Gold, "progress"},
                         Case{3, engine::IconKind::RUB, "text"}}) {
        ShowLevel(c.lvl);
        EXPECT_EQ(levelUp->rewardIconImage->Sprite(), engine::SpriteName::Icon(c.icon, 64)) << "level " << c.lvl;
        EXPECT_EQ(levelUp->rewardText->Color(), theme.ColorOf(c.color)) << "level " << c.lvl;
    }
}

TEST_F(LevelUpItemsTest, TappingATileShowsTheEntrysCard) {
    EntityInfoWindowController* info = EntityInfoWindowController::Build(theme, *canvas);
    ASSERT_NE(info, nullptr);
    const auto levels = EntriesByLevel();
    ASSERT_FALSE(levels.empty());
    ShowLevel(levels.begin()->first);
    const std::vector<WindowTileIniterNewLvlInfo*> tiles = Tiles();
    ASSERT_FALSE(tiles.empty());
    // The tap goes to the icon inside the tile, so it has to reach the tile's handler from there.
    ASSERT_TRUE(probe->Tap(tiles.front()->productIcon->GetGameObject()));
    Frames();
    EXPECT_TRUE(info->IsActive());
}

}  // namespace
}  // namespace windows::testing
