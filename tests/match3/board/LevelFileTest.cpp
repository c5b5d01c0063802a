// Both readers of a level file: the game's, which builds the board, and the summary of the level list.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/Singleton.h"
#include "core/utils/AssetFolder.h"
#include "engine/object/GameObject.h"
#include "engine/platform/TempFolder.h"
#include "match3/board/LevelManager.h"
#include "match3/board/Match3LvlInfo.h"
#include "tests/support/GameTest.h"

namespace {

// Feeds level text to the board reader of LevelManager and to the summary reader Match3LvlInfo,
// and compares what each keeps. The board reader takes a text whole or not at all and reports
// through levelLoaded and the log, while the summary keeps what it had read before a fault. Most
// tests pass strings directly; LevelResourceTest binds the asset folder to a temporary one, so
// that loading by level number is tested too.
class LevelFileTest : public joinery::testing::GameTest {
protected:
    LevelManager& manager = engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();

    const SquareBlocks& Cell(int col, int row) const {
        // Cells lie row after row: on a board of width 3, cell (1, 2) is entry 1 + 2 * 3 = 7. An
        // index past the list throws.
        return manager.levelSquaresFile.at(static_cast<std::size_t>(col + row * manager.maxCols));
    }
    static std::string Header(int mode = 0) {
        return "MODE " + std::to_string(mode) + "\nSIZE 3/3\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 100/200/300\n";
    }
};

void ExpectCell(const SquareBlocks& cell, SquareTypes block, SquareTypes obstacle) {
    EXPECT_EQ(cell.block, block);
    EXPECT_EQ(cell.obstacle, obstacle);
}

TEST_F(LevelFileTest, CellsAreReadDigitByDigitAndUncoveredCellsStayPlain) {
    // Both digits use one numbering: 0 NONE, 1 EMPTY, 2 BLOCK, 3 WIREBLOCK, 4 SOLIDBLOCK, 5
    // DOUBLEBLOCK. The same digit may therefore stand in either place, as the 4 in 40 does for the
    // block.
    manager.ProcessGameDataFromString(Header() + "13 03 40\n43 52 21\n");

    ASSERT_TRUE(manager.levelLoaded);
    EXPECT_EQ(manager.maxCols, 3);
    EXPECT_EQ(manager.maxRows, 3);
    ExpectCell(Cell(0, 0), SquareTypes::EMPTY, SquareTypes::WIREBLOCK);
    ExpectCell(Cell(1, 0), SquareTypes::NONE, SquareTypes::WIREBLOCK);
    ExpectCell(Cell(2, 0), SquareTypes::SOLIDBLOCK, SquareTypes::NONE);
    ExpectCell(Cell(0, 1), SquareTypes::SOLIDBLOCK, SquareTypes::WIREBLOCK);
    ExpectCell(Cell(1, 1), SquareTypes::DOUBLEBLOCK, SquareTypes::BLOCK);
    ExpectCell(Cell(2, 1), SquareTypes::BLOCK, SquareTypes::EMPTY);
    // The third row is in no line of the file.
    for (int col = 0; col < 3; ++col) ExpectCell(Cell(col, 2), SquareTypes::EMPTY, SquareTypes::NONE);

    manager.InitBlocks();
    // Only the first digit counts towards the target: the 2 at the end of 52 adds nothing, or the
    // sum would be 4.
    EXPECT_EQ(manager.TargetBlocks(), 3);  // "52" two layers, "21" one
    EXPECT_EQ(manager.Limit(), 20);
    EXPECT_EQ(manager.colorLimit, 4);
    EXPECT_EQ(manager.star1(), 100);
    EXPECT_EQ(manager.star2(), 200);
    EXPECT_EQ(manager.star3(), 300);
}

TEST_F(LevelFileTest, CarriageReturnsReadAsPlainLineEnds) {
    const std::string plain = Header(1) + "COLLECT COUNT 7/8\nCOLLECT ITEMS 2/5\n13 52 21\n";
    std::string crlf;
    // Each line end becomes a carriage return and a line feed; the other characters are copied as
    // they are.
    for (char c : plain) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

    manager.ProcessGameDataFromString(crlf);
    ASSERT_TRUE(manager.levelLoaded);
    // A copy, because the second reading overwrites the manager's list.
    const std::vector<SquareBlocks> withCr = manager.levelSquaresFile;
    manager.ProcessGameDataFromString(plain);

    ASSERT_EQ(withCr.size(), manager.levelSquaresFile.size());
    for (std::size_t i = 0; i < withCr.size(); ++i) {
        EXPECT_EQ(withCr[i].block, manager.levelSquaresFile[i].block) << i;
        EXPECT_EQ(withCr[i].obstacle, manager.levelSquaresFile[i].obstacle) << i;
    }
    // The 8 and the 5 are the last values on their lines, right before the carriage return, where
    // it could spoil a number.
    EXPECT_EQ(manager.GetIngrCountTarget(1), 8);
    EXPECT_EQ(manager.collectItems[1], CollectItems::Item5);
}

TEST_F(LevelFileTest, ALineOfBlanksIsARowWithoutCells) {
    // The blank line uses up row 1, so the third line lands on row 2. Row 1 keeps the plain cells
    // the board starts with.
    manager.ProcessGameDataFromString(Header() + "21 21 21\n   \n13 13 13\n");

    ASSERT_TRUE(manager.levelLoaded);
    ExpectCell(Cell(0, 1), SquareTypes::EMPTY, SquareTypes::NONE);
    ExpectCell(Cell(2, 2), SquareTypes::EMPTY, SquareTypes::WIREBLOCK);
}

TEST_F(LevelFileTest, CollectItemsAreReadByTheModeInForce) {
    // Picture names by index: 0 for none, then two ingredients, then the items. Item n is
    // therefore entry n + 2, and ingredient n is entry n.
    manager.ingrediendSprites = {"none", "ingr1", "ingr2", "item1", "item2", "item3", "item4", "item5", "item6"};
    struct Case {
        int mode;
        std::array<CollectItems, 2> items;
        std::array<Ingredients, 2> ingredients;
    };
    for (const Case& c : {Case{0, {}, {}}, Case{1, {CollectItems::Item2, CollectItems::Item5}, {}},
                          Case{2, {}, {Ingredients::Ingredient2, static_cast<Ingredients>(5)}}, Case{3, {}, {}}}) {
        // Emptied so that values of the case before cannot pass for this one's.
        manager.collectItems = {};
        manager.ingrTarget = {};
        manager.ProcessGameDataFromString(Header(c.mode) + "COLLECT ITEMS 2/5\n");
        ASSERT_TRUE(manager.levelLoaded);
        EXPECT_EQ(manager.collectItems, c.items) << c.mode;
        EXPECT_EQ(manager.ingrTarget, c.ingredients) << c.mode;
    }
    // Colours 1 and 4 show pictures 4 and 7.
    EXPECT_EQ(manager.GetItemSprite(CollectItems::Item2), "item2");
    EXPECT_EQ(manager.GetItemSprite(CollectItems::Item5), "item5");
    EXPECT_EQ(manager.GetItemSprite(Ingredients::Ingredient1), "ingr1");
    // Entry 9 is one past the nine names, and item -3 would be entry -1. Both give an empty name.
    EXPECT_EQ(manager.GetItemSprite(static_cast<Ingredients>(9)), "");
    EXPECT_EQ(manager.GetItemSprite(static_cast<CollectItems>(-3)), "");
}

TEST_F(LevelFileTest, AFileThatWouldWritePastTheBoardOrIsNoNumberIsRefusedWhole) {
    struct Case {
        const char* name;
        std::string text;
        const char* line;
    };
    const std::string header = Header();
    for (const Case& c : {
             Case{"a row too long", header + "10 10 10 10\n", "line 6"},
             Case{"a row past the board", header + "10\n10\n10\n10\n", "line 9"},
             Case{"a line of a carriage return", header + "10 10 10\n\r\n", "line 7"},
             Case{"a cell of one digit", header + "10 1 10\n", "line 6"},
             Case{"a cell of three digits", header + "10 101 10\n", "line 6"},
             Case{"three collect counts", header + "COLLECT COUNT 1/2/3\n", "line 6"},
             Case{"three collect items", "MODE 1\nCOLLECT ITEMS 1/2/3\n", "line 2"},
             Case{"a board of width 0", "SIZE 0/5\n", "line 1"},
             Case{"a board of ten rows", "SIZE 5/10\n", "line 1"},
             Case{"a mode that is no number", "MODE x\n", "line 1"},
             Case{"a limit without its amount", "LIMIT 0\n", "line 1"},
             Case{"two stars", "\n\nSTARS 1/2\n", "line 3"},
         }) {
        // A good 2 x 2 level comes first, with values no refused text would leave, so that
        // anything written by the refused one shows.
        manager.ProcessGameDataFromString("MODE 0\nSIZE 2/2\nLIMIT 0/9\nCOLOR LIMIT 5\nSTARS 1/2/3\n21 21\n");
        ASSERT_TRUE(manager.levelLoaded);
        // Lowered by hand, so the check below proves that a refused text does not raise it.
        manager.levelLoaded = false;
        // The number has no file behind it here; it only has to turn up in the log message.
        manager.currentLevel = 42;
        // Without this, a message of an earlier case with the same line number would satisfy the
        // check.
        log.entries.clear();

        manager.ProcessGameDataFromString(c.text);

        EXPECT_FALSE(manager.levelLoaded) << c.name;
        EXPECT_TRUE(log.Contains(std::string("level 42, ") + c.line)) << c.name;
        // Nothing of the refused file was written.
        EXPECT_EQ(manager.maxCols, 2) << c.name;
        EXPECT_EQ(manager.levelSquaresFile.size(), 4u) << c.name;
        ExpectCell(manager.levelSquaresFile[0], SquareTypes::BLOCK, SquareTypes::EMPTY);
        EXPECT_EQ(manager.Limit(), 9) << c.name;
        EXPECT_EQ(manager.star3(), 3) << c.name;
    }
}

TEST_F(LevelFileTest, TheSummaryKeepsTheFileLimitAndAtMostTwoCollectValues) {
    // The third count and the third item are dropped, where the board reader refuses such a line.
    const Match3LvlInfo info = Match3LvlInfo::Construct(
        "MODE 1\nLIMIT 0/25\nCOLLECT COUNT 10/5/7\nCOLLECT ITEMS 2/5/6\n10 10 10\n", 7);

    EXPECT_EQ(info.LvlNum(), 7);
    EXPECT_EQ(info.Target(), Match3Target::COLLECT);
    EXPECT_EQ(info.LimitType(), Match3LimitType::MOVES);
    EXPECT_EQ(info.Limit(), 25);
    EXPECT_EQ(info.CollectCount1(), 10);
    EXPECT_EQ(info.CollectCount2(), 5);
    EXPECT_EQ(info.CollectItem1(), CollectItems::Item2);
    EXPECT_EQ(info.CollectItem2(), CollectItems::Item5);
    EXPECT_EQ(info.IngrTarget1(), Ingredients::None);

    // Here the lines end in carriage returns, and LIMIT comes after the collect line: the summary
    // does not depend on that order. Limit kind 1 is time, 0 is moves.
    const Match3LvlInfo ingredients = Match3LvlInfo::Construct("MODE 2\r\nCOLLECT ITEMS 1/2\r\nLIMIT 1/60\r\n", 3);
    EXPECT_EQ(ingredients.IngrTarget1(), Ingredients::Ingredient1);
    EXPECT_EQ(ingredients.IngrTarget2(), Ingredients::Ingredient2);
    EXPECT_EQ(ingredients.CollectItem1(), CollectItems::None);
    EXPECT_EQ(ingredients.LimitType(), Match3LimitType::TIME);
    EXPECT_EQ(ingredients.Limit(), 60);
}

TEST_F(LevelFileTest, TheSummaryStopsOnceEveryKindWasSeenAndKeepsWhatItReadBeforeAFault) {
    // After MODE, LIMIT, COLLECT COUNT and COLLECT ITEMS the reader has all it wants. The last
    // line would be a fault, but it is not reached and nothing is logged.
    const Match3LvlInfo early =
        Match3LvlInfo::Construct("MODE 3\nLIMIT 0/9\nCOLLECT COUNT 1\nCOLLECT ITEMS 1\nLIMIT x\n", 1);
    EXPECT_EQ(early.Limit(), 9);
    EXPECT_FALSE(log.Contains("Match3LevelInfo.Construct()"));

    const Match3LvlInfo broken = Match3LvlInfo::Construct("MODE 1\nLIMIT 0/x\nCOLLECT COUNT 4\n", 2);
    EXPECT_EQ(broken.LvlNum(), 2);
    EXPECT_EQ(broken.Target(), Match3Target::COLLECT);
    EXPECT_EQ(broken.CollectCount1(), 0);
    EXPECT_TRUE(log.Contains("Match3LevelInfo.Construct()"));
}

class LevelResourceTest : public LevelFileTest {
protected:
    void Write(const std::string& name, const std::string& text) {
        // Succeeds when the folder is already there, so a test may write several files.
        std::filesystem::create_directories(folder.Path() / "Levels");
        // Binary mode keeps the line ends just as the test wrote them.
        std::ofstream(folder.Path() / "Levels" / name, std::ios::binary) << text;
    }
    engine::TempFolder folder;
    // Declared after the folder, so it is made after it and released before the folder goes away.
    AssetFolder::Binding binding = AssetFolder::Use(folder.Path());
};

TEST_F(LevelResourceTest, NoOpenLevelLoadsLevelOne) {
    Write("1.txt", Header() + "52 52 52\n");
    // Zero means that no level was chosen.
    Singleton::match3OpenLevel = 0;

    manager.LoadLevel();

    EXPECT_EQ(manager.currentLevel, 1);
    EXPECT_TRUE(manager.levelLoaded);
    ExpectCell(Cell(1, 0), SquareTypes::DOUBLEBLOCK, SquareTypes::BLOCK);
}

TEST_F(LevelResourceTest, AMissingHugeOrEmptyFileGivesNoLevelAndNoSummary) {
    // A line of blanks is a valid row, so it is the size, over 20000 characters, that gets this
    // file refused.
    Write("2.txt", Header() + std::string(20000, ' ') + "\n");
    Write("3.txt", "");
    for (int level : {2, 4}) {
        // Raised first, so that the false below must come from the load itself.
        manager.levelLoaded = true;
        manager.LoadDataFromLocal(level);
        EXPECT_FALSE(manager.levelLoaded) << level;
    }
    EXPECT_TRUE(log.Contains("level 2"));
    EXPECT_TRUE(log.Contains("no level file 4"));
    for (int level : {2, 3, 4}) EXPECT_FALSE(Match3LvlInfo::ReadLvl(level).has_value()) << level;
    EXPECT_TRUE(log.Contains("Match3LvlInfo.ReadLvl() | Levels/2"));

    // The summary needs neither a size nor a grid, which the board would.
    Write("5.txt", "MODE 2\nLIMIT 1/40\n");
    const std::optional<Match3LvlInfo> info = Match3LvlInfo::ReadLvl(5);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->Limit(), 40);
    EXPECT_EQ(info->LvlNum(), 5);
}

}  // namespace
