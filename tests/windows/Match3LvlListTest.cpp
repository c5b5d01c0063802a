// The match-3 level list: its rows of six levels, the row it opens on, the player level it waits for, and what a
// level tile shows and allows.
#include <gtest/gtest.h>

#include "core/lang/LangManager.h"
#include "core/utils/AssetFolder.h"
#include "core/utils/TextFormat.h"
#include "engine/object/Prefabs.h"
#include "match3/board/LevelManager.h"
#include "match3/meta/Match3DataManager.h"
#include "match3/meta/Match3Manager.h"
#include "story/MainEngineerMessageWindowController.h"
#include "story/StoryWindows.h"
#include "tests/windows/MainScreenFixture.h"
#include "ui/lists/WindowTileListScrollMatch3Lvl.h"
#include "windows/match3/Match3LvlListWindowController.h"
#include "windows/match3/Match3Windows.h"
#include "windows/tiles/WindowTileIniterMatch3LvlList.h"

namespace windows::testing {
namespace {

// Tests the list in parts: how levels are grouped into rows, which row it opens on, when the
// window may open, and what one row's tiles show. The first two call the list's static functions
// without a window. The tile tests build a row through Row from summaries made by Level. Stars are
// kept in Match3DataManager and not in the summaries, so a test sets them there before it builds
// the row.
class Match3LvlListTest : public MainScreenFixture {
protected:
    Match3LvlListTest() : MainScreenFixture(engine::Theme::Load(AssetFolder::Path() / "theme.json")) {
        Match3Windows::Build(theme, *canvas, *hub);
    }

    // A row tile over the summaries of the given levels, in slot order.
    WindowTileIniterMatch3LvlList& Row(const std::vector<Match3LvlInfo>& levels) {
        auto line = ItemDescription::Create<Match3LvlListItemDescription>(1);
        // Slots past the given levels get no summary, which is how a test makes a short row.
        for (std::size_t slot = 0; slot < levels.size(); ++slot)
            line->SetMatch3LvlInfo(static_cast<std::int32_t>(slot), std::make_shared<Match3LvlInfo>(levels[slot]));
        auto& row = *engine::Prefabs::Instantiate(Match3Windows::LvlListTile, canvas)
                         ->GetComponent<WindowTileIniterMatch3LvlList>();
        // The line is handed over before Init, which fills the tiles from it.
        row.itemDescription = line;
        row.Init();
        return row;
    }
    static Match3LvlInfo Level(std::int32_t num, Match3Target target = Match3Target::SCORE) {
        Match3LvlInfo info;
        info.SetLvlNum(num);
        info.SetTarget(target);
        return info;
    }
    // This asks for the part's own switch and not for its parents', so a tile's parts can be
    // judged even if something above them is hidden.
    static bool Shown(const engine::Handle<engine::GameObject>& part) { return part && part->ActiveSelf(); }
    template <class T>
    static bool Shown(const engine::Handle<T>& part) { return part && part->GetGameObject().ActiveSelf(); }
};

TEST_F(Match3LvlListTest, SeventeenRowsOfSixLevelsLeaveAMissingSummaryOut) {
    std::vector<Match3LvlInfo> infos;
    for (std::int32_t lvl = 1; lvl <= 102; ++lvl) infos.push_back(Level(lvl));
    // Level n belongs in row (n - 1) / 6 and slot (n - 1) % 6, both from 0. The missing level 8 is
    // thus row 1, slot 1; its slot stays empty and level 9 keeps slot 2 instead of moving up.
    const auto lines = WindowTileListScrollMatch3Lvl::Lines([&infos](std::int32_t lvl) -> const Match3LvlInfo* {
        return lvl == 8 ? nullptr : &infos.at(static_cast<std::size_t>(lvl - 1));
    });
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0]->GetMatch3LvlInfo(0)->LvlNum(), 1);
    EXPECT_EQ(lines[1]->GetMatch3LvlInfo(0)->LvlNum(), 7);
    EXPECT_EQ(lines[1]->GetMatch3LvlInfo(1), nullptr);
    EXPECT_EQ(lines[1]->GetMatch3LvlInfo(2)->LvlNum(), 9);
    EXPECT_EQ(lines[16]->LineNum(), 17);
    EXPECT_EQ(lines[16]->GetMatch3LvlInfo(5)->LvlNum(), 102);
    // A row has slots 0 to 5, and asking for one past them gives null.
    EXPECT_EQ(lines[16]->GetMatch3LvlInfo(6), nullptr);
}

TEST_F(Match3LvlListTest, TheListOpensOnTheRowOfTheFirstLevelWithoutStars) {
    const struct {
        std::int32_t starred;
        std::int32_t line;
    } cases[] = {{0, 0}, {5, 0}, {6, 1}, {11, 1}, {12, 2}, {102, 17}};
    for (const auto& c : cases) {
        // Stars of the case before would stay otherwise, so each case starts from cleared data.
        Match3DataManager::ClearSavedData();
        // The stars run 2, 3, 1 and so on. They stay between 1 and 3, so no level of the run
        // counts as being without stars.
        for (std::int32_t lvl = 1; lvl <= c.starred; ++lvl) Match3DataManager::SetLvlStarts(lvl, 1 + lvl % 3);
        EXPECT_EQ(WindowTileListScrollMatch3Lvl::CurrentLine(), c.line) << c.starred;
    }
}

TEST_F(Match3LvlListTest, BelowPlayerLevelThreeAMessageSaysWhenTheListOpens) {
    StoryWindows::Register();
    MainEngineerMessageWindowController* message = MainEngineerMessageWindowController::Build(theme, *canvas);
    ASSERT_NE(message, nullptr);
    engine::GameObject::Create("Match3Manager").AddComponent<Match3Manager>();
    player().SetLvl(2);
    Match3LvlListWindowController::Show();
    Settle();
    // The window must stay closed below the level, not merely be covered by the message.
    EXPECT_FALSE(Match3LvlListWindowController::IsShown());
    ASSERT_TRUE(message->IsActive());
    EXPECT_EQ(message->onlyTxtContentText->GetText(), TextFormat::Format(LangManager::Translate("LBLM0034"), 3));

    message->InstantCloseWindow();
    player().SetLvl(3);
    Match3LvlListWindowController::Show();
    Settle();
    EXPECT_TRUE(Match3LvlListWindowController::IsShown());
}

TEST_F(Match3LvlListTest, ALevelOpensWithItsOwnOrThePreviousLevelsStarsAndShowsThem) {
    Match3DataManager::SetLvlStarts(3, 2);
    Match3DataManager::SetLvlStarts(5, 3);
    WindowTileIniterMatch3LvlList& row = Row({Level(1), Level(2), Level(3), Level(4), Level(5), Level(6)});
    // Level 1 is open without stars. Level 2 is closed, having none of its own and none on level
    // 1. Level 3 is open by its own two stars although level 2 has none, and levels 4 and 6 open
    // through the stars of 3 and 5.
    const struct {
        std::int32_t slot;
        bool open;
        int stars;
    } cases[] = {{0, true, 0}, {1, false, 0}, {2, true, 2}, {3, true, 0}, {4, true, 3}, {5, true, 0}};
    for (const auto& c : cases) {
        const WindowTileIniterMatch3LvlTile& tile = *row.lvlTile[static_cast<std::size_t>(c.slot)];
        SCOPED_TRACE(c.slot + 1);
        EXPECT_EQ(tile.lvlIsEnabled, c.open);
        EXPECT_EQ(Shown(tile.lockIcon), !c.open);
        EXPECT_EQ(tile.tileButton->Interactable(), c.open);
        EXPECT_EQ(Shown(tile.lvlNumText), c.open);
        // The stars light up in order, so two stars show the first and second and leave the third
        // hidden.
        EXPECT_EQ(Shown(tile.star1), c.stars > 0);
        EXPECT_EQ(Shown(tile.star2), c.stars > 1);
        EXPECT_EQ(Shown(tile.star3), c.stars > 2);
        // The target shows only on an open level.
        EXPECT_EQ(Shown(tile.scoreIconGO), c.open);
    }
    EXPECT_EQ(row.lvlTile[2]->lvlNumText->GetText(), LangManager::Translate("LBLX0183") + " 3");
}

TEST_F(Match3LvlListTest, TheTargetShowsAsItsIconsAndAShortRowHidesItsLastTiles) {
    // The tiles' item pictures come from the level manager, so it must exist before the rows are
    // built.
    engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();
    Match3LvlInfo oneItem = Level(1, Match3Target::COLLECT);
    // Only the second item is set, and the case expects the first icon to show it: icons are
    // filled from the front and leave no gap.
    oneItem.SetCollectItem2(CollectItems::Item3);
    Match3LvlInfo twoIngredients = Level(1, Match3Target::INGREDIENT);
    twoIngredients.SetIngrTarget1(Ingredients::Ingredient1);
    twoIngredients.SetIngrTarget2(Ingredients::Ingredient2);
    // All cases use level 1, which is open without stars, because a closed level would hide its
    // target.
    const struct {
        Match3LvlInfo level;
        bool ingr1, ingr2, score, blocks;
    } cases[] = {{Level(1), false, false, true, false},
                 {Level(1, Match3Target::BLOCKS), false, false, false, true},
                 {oneItem, true, false, false, false},
                 {twoIngredients, true, true, false, false}};
    for (const auto& c : cases) {
        WindowTileIniterMatch3LvlList& row = Row({c.level});
        const WindowTileIniterMatch3LvlTile& tile = *row.lvlTile[0];
        SCOPED_TRACE(static_cast<int>(c.level.Target()));
        EXPECT_EQ(Shown(tile.ingr1Image), c.ingr1);
        EXPECT_EQ(Shown(tile.ingr2Image), c.ingr2);
        EXPECT_EQ(Shown(tile.scoreIconGO), c.score);
        EXPECT_EQ(Shown(tile.singleTargetGO), c.blocks);
        for (std::size_t slot = 1; slot < row.lvlTile.size(); ++slot) EXPECT_FALSE(row.lvlTile[slot]->GetGameObject().ActiveSelf());
    }
    const LevelManager& runner = *LevelManager::Instance();
    // The picture is compared as well, since the visible first icon alone would not tell that it
    // shows the second item.
    EXPECT_EQ(Row({oneItem}).lvlTile[0]->ingr1Image->Sprite(), runner.GetItemSprite(CollectItems::Item3));
}

}  // namespace
}  // namespace windows::testing
