// The 102 level files the game ships, held to the rules of the format and to the design of the level list: every
// file reads whole in both readers, and difficulty rises from row to row of six.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "match3/board/LevelFileText.h"
#include "match3/board/LevelManager.h"
#include "match3/board/Match3LvlInfo.h"
#include "tests/support/GameTest.h"

namespace {

// Parses each shipped level with a checker of its own and then compares the levels with the game's
// readers and with each other. ReadShipped fetches the text, Check turns it into a Shipped and
// gathers broken rules in its faults instead of stopping, and All keeps the finished list for
// every test. The first test reports the faults; the others use the parsed fields to check both
// readers, the first appearance of each element and the rise in difficulty.
constexpr int LEVELS_PER_ROW = 6;

// One shipped file as the rules see it.
struct Shipped {
    int num = 0;
    std::map<std::string, int> keywordCount;
    // Mode and limit kind start at -1, since 0 is a valid value of both. Check uses this to notice
    // a missing line.
    int mode = -1, cols = 0, rows = 0, limitType = -1, limit = 0, colours = 0;
    std::vector<int> stars, counts, items;
    std::vector<std::vector<std::string>> grid;
    std::vector<std::string> faults;

    // Levels count from 1: numbers 1 to 6 are row 0, and 7 begins row 1.
    int Row() const { return (num - 1) / LEVELS_PER_ROW; }
    // A time level's seconds count as a move every three.
    int Moves() const { return limitType == 0 ? limit : limit / 3; }
    // A question mark accepts any second digit: CellsWith('2') counts 20 and 23 alike,
    // CellsWith('1', '0') only the cells 10.
    int CellsWith(char first, char second = '?') const {
        int n = 0;
        for (const auto& row : grid)
            for (const std::string& cell : row)
                if (cell[0] == first && (second == '?' || cell[1] == second)) ++n;
        return n;
    }
    // Counts by the second digit alone, whatever block lies under the obstacle.
    int Obstacles(char digit) const {
        int n = 0;
        for (const auto& row : grid)
            for (const std::string& cell : row) n += cell[1] == digit;
        return n;
    }
    // Holds an item: no hole, no solid, undestroyable or thriving obstacle.
    bool Holds(int col, int row) const {
        const std::string& cell = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        return cell[0] != '0' && cell[1] != '4' && cell[1] != '6' && cell[1] != '7';
    }
};

std::string ReadShipped(int num) {
    // Read in binary, so a carriage return reaches Check on every platform. A file that cannot be
    // opened gives an empty text, which Check reports as missing keyword lines.
    std::ifstream in(std::string(JOINERY_SOURCE_DIR) + "/assets/Levels/" + std::to_string(num) + ".txt",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Works in two passes: first each line and value by itself, then the rules that tie the fields
// together. The second pass runs only when the first found nothing.
Shipped Check(int num, const std::string& text) {
    Shipped s;
    s.num = num;
    auto fault = [&s](const std::string& what) { s.faults.push_back(what); };
    if (text.find('\r') != std::string::npos) fault("a carriage return");
    bool gridStarted = false;
    for (const LevelFileText::Line& line : LevelFileText::Lines(text)) {
        const std::string_view l = line.text;
        // The argument is the length of the keyword with its blank, such as 6 for "LIMIT ".
        auto values = [&l](std::size_t skip) { return LevelFileText::Values(l.substr(skip)); };
        // Caught line by line, so one bad line becomes one fault and the rest is still read. A
        // missing value ends here too: "LIMIT 0" has no second value, and at(1) throws.
        try {
            if (l.starts_with("MODE ")) {
                // Counted before the value is parsed, so a line with a bad value is not also
                // reported as missing.
                ++s.keywordCount["MODE"];
                s.mode = LevelFileText::ParseInt(l.substr(5));
            } else if (l.starts_with("SIZE ")) {
                ++s.keywordCount["SIZE"];
                if (gridStarted) fault("SIZE after a grid row");
                const auto v = values(5);
                s.cols = v.at(0);
                s.rows = v.at(1);
            } else if (l.starts_with("LIMIT ")) {
                ++s.keywordCount["LIMIT"];
                const auto v = values(6);
                s.limitType = v.at(0);
                s.limit = v.at(1);
            } else if (l.starts_with("COLOR LIMIT ")) {
                // This cannot be taken by the LIMIT branch above, which looks only at the start of
                // the line.
                ++s.keywordCount["COLOR LIMIT"];
                s.colours = LevelFileText::ParseInt(l.substr(12));
            } else if (l.starts_with("STARS ")) {
                ++s.keywordCount["STARS"];
                s.stars = values(6);
            } else if (l.starts_with("COLLECT COUNT ")) {
                ++s.keywordCount["COLLECT COUNT"];
                s.counts = values(14);
            } else if (l.starts_with("COLLECT ITEMS ")) {
                ++s.keywordCount["COLLECT ITEMS"];
                // The mode decides whether the values are items or ingredients, so it has to be
                // known by now.
                if (s.mode < 0) fault("COLLECT ITEMS before MODE");
                s.items = values(14);
            } else {
                // Whatever matches no keyword is taken for a grid row. A misspelt keyword such as
                // STAR 1/2/3 therefore ends up as a fault in the grid.
                gridStarted = true;
                std::vector<std::string> row;
                // Copied into strings, because the views point into the text and the result
                // outlives it.
                for (std::string_view cell : LevelFileText::Cells(l)) row.emplace_back(cell);
                s.grid.push_back(row);
            }
        } catch (const std::exception& error) {
            fault("line " + std::to_string(line.number) + ": " + error.what());
        }
    }
    // Looking up a keyword that never occurred adds it with a count of 0, so missing and doubled
    // lines fail the same test.
    for (const char* keyword : {"MODE", "SIZE", "LIMIT", "COLOR LIMIT", "STARS"})
        if (s.keywordCount[keyword] != 1) fault(std::string("not one ") + keyword + " line");
    if (s.mode < 0 || s.mode > 3) fault("a mode outside 0 to 3");
    if (s.cols < 1 || s.cols > 9 || s.rows < 1 || s.rows > 9) fault("a board outside 1 to 9");
    if (s.limitType != 0 && s.limitType != 1) fault("a limit kind outside 0 and 1");
    if (s.limit < 2) fault("a limit under 2");
    if (s.colours < 3 || s.colours > 6) fault("a colour limit outside 3 to 6");
    // The size is tested first, which keeps the indexes after it valid. Equal neighbours pass:
    // 1/1/1 is allowed.
    if (s.stars.size() != 3 || s.stars[0] < 1 || s.stars[0] > s.stars[1] || s.stars[1] > s.stars[2])
        fault("star scores not rising from 1");
    if (static_cast<int>(s.grid.size()) > s.rows) fault("more rows than the board has");
    for (const auto& row : s.grid) {
        if (static_cast<int>(row.size()) != s.cols) fault("a row not as wide as the board");
        for (const std::string& cell : row) {
            // The size comes first here as well, since both digits are read after it. The last
            // condition keeps obstacles off holes: 00 is known, 03 is not.
            const bool known = cell.size() == 2 && std::string("0125").find(cell[0]) != std::string::npos &&
                               std::string("03467").find(cell[1]) != std::string::npos &&
                               (cell[0] != '0' || cell[1] == '0');
            if (!known) fault("the cell " + cell);
        }
    }
    // Holds reads two digits of every cell across the board's width, so the rules below need row
    // widths and cells that have passed.
    if (!s.faults.empty()) return s;

    const bool collects = s.mode == 1 || s.mode == 2;
    const int collectLines = s.keywordCount["COLLECT COUNT"] + s.keywordCount["COLLECT ITEMS"];
    if (collects != (collectLines == 2)) fault("collect lines on a level that collects nothing, or missing");
    if (collects) {
        if (s.items.empty() || s.items.size() > 2 || s.counts.size() != s.items.size())
            fault("collect values not one or two of each");
        for (std::size_t j = 0; j < s.items.size(); ++j) {
            if (s.mode == 1 && (s.items[j] < 1 || s.items[j] > s.colours)) fault("an item outside the colours");
            // Ingredients are named in slot order: 1 alone or 1/2, but neither 2 alone nor 2/1.
            if (s.mode == 2 && s.items[j] != static_cast<int>(j) + 1) fault("an ingredient in the other slot");
            // The lists may differ in length, which is already noted as a fault above, so the
            // index is checked again.
            if (j < s.counts.size() && s.counts[j] < 1) fault("a count under 1");
        }
        if (s.CellsWith('2') + s.CellsWith('5') > 0) fault("blocks on a collect level");
    }
    if (s.mode == 3 && s.CellsWith('2') + s.CellsWith('5') == 0) fault("a blocks level without blocks");

    // Room for runs: two thirds of the cells hold items, and a run of three fits across and down.
    int holding = 0;
    bool across = false, down = false;
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.cols; ++c) {
            holding += s.Holds(c, r);
            // The bounds are tested before the cells, so a run never reads past the right edge;
            // the line below does the same for the bottom edge.
            across = across || (c + 2 < s.cols && s.Holds(c, r) && s.Holds(c + 1, r) && s.Holds(c + 2, r));
            down = down || (r + 2 < s.rows && s.Holds(c, r) && s.Holds(c, r + 1) && s.Holds(c, r + 2));
        }
    // Two thirds without a division: on 9 x 9 cells 54 must hold items, since 54 * 3 = 162 = 81 *
    // 2, while 53 gives 159 and fails.
    if (holding * 3 < s.rows * s.cols * 2 || !across || !down) fault("no room for runs");
    return s;
}

class ShippedLevelsTest : public joinery::testing::GameTest {
protected:
    static const std::vector<Shipped>& All() {
        // Filled on the first call and kept for the whole run, so the files are read and checked
        // once for all the tests.
        static const std::vector<Shipped> all = [] {
            std::vector<Shipped> levels;
            for (int num = Match3LvlInfo::FIRST_LVL_NUM; num <= Match3LvlInfo::LAST_LVL_NUM; ++num)
                levels.push_back(Check(num, ReadShipped(num)));
            return levels;
        }();
        return all;
    }
};

TEST_F(ShippedLevelsTest, EveryFileKeepsTheRulesOfTheFormat) {
    // The message is evaluated only when the expectation fails, so the first fault is not touched
    // on a level without any.
    for (const Shipped& level : All()) EXPECT_TRUE(level.faults.empty()) << level.num << ": " << level.faults[0];
}

TEST_F(ShippedLevelsTest, BothReadersReadEveryFileWhole) {
    // One manager loads all the files in turn. A failed load lowers levelLoaded, so a true value
    // belongs to the file just read.
    LevelManager& manager = engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();
    for (const Shipped& level : All()) {
        manager.LoadDataFromLocal(level.num);
        ASSERT_TRUE(manager.levelLoaded) << level.num;
        EXPECT_EQ(manager.maxCols, level.cols) << level.num;
        // The enum values equal the mode numbers of the file, for the board as for the summary
        // below.
        EXPECT_EQ(static_cast<int>(manager.target), level.mode) << level.num;

        const std::optional<Match3LvlInfo> info = Match3LvlInfo::ReadLvl(level.num);
        ASSERT_TRUE(info.has_value()) << level.num;
        EXPECT_EQ(info->Limit(), level.limit) << level.num;
        EXPECT_EQ(static_cast<int>(info->Target()), level.mode) << level.num;
        // A level that collects nothing has no count line, and the summary then gives 0.
        EXPECT_EQ(info->CollectCount1(), level.counts.empty() ? 0 : level.counts[0]) << level.num;
    }
    // The summary swallows a fault and keeps the values before it, so matching values alone would
    // not prove that a file was read to the end.
    EXPECT_FALSE(log.Contains("Match3LevelInfo.Construct()"));
}

TEST_F(ShippedLevelsTest, TheFirstLevelsAreGentleAndEveryKindAppears) {
    std::set<int> modes, limitTypes;
    std::set<char> kinds;
    for (const Shipped& level : All()) {
        modes.insert(level.mode);
        limitTypes.insert(level.limitType);
        // A cell with first digit 1 counts by its obstacle, any other by its block: 13 adds 3, and
        // 53 adds 5.
        for (const auto& row : level.grid)
            for (const std::string& cell : row) kinds.insert(cell[0] == '1' ? cell[1] : cell[0]);
        if (level.num <= 10) {
            EXPECT_TRUE(level.mode == 0 || level.mode == 1) << level.num;
            EXPECT_EQ(level.limitType, 0) << level.num;
        }
        if (level.num <= 3) {
            // Open means that each cell is 10, without hole, block or obstacle.
            EXPECT_EQ(level.CellsWith('1', '0'), level.cols * level.rows) << level.num << " is not open";
        }
    }
    EXPECT_EQ(modes, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(limitTypes, (std::set<int>{0, 1}));
    // Holes, blocks, double blocks and the four obstacles.
    EXPECT_EQ(kinds, (std::set<char>{'0', '2', '5', '3', '4', '6', '7'}));
}

TEST_F(ShippedLevelsTest, EachElementComesFirstOnAGentleLevelOfTheFirstThreeRows) {
    struct Element {
        const char* name;
        // How much of the element a level has; 0 means that it does not occur there.
        std::function<int(const Shipped&)> amount;
        // The largest amount allowed on the level where the element first appears.
        int gentle;
    };
    // Time and the colour counts are traits of a whole level, so their amount is 0 or 1; the limit
    // kind serves directly, being 1 for time. Ingredients count the kinds to collect, so the first
    // such level may ask for one.
    const std::vector<Element> elements = {
        {"holes", [](const Shipped& s) { return s.CellsWith('0'); }, 6},
        {"blocks", [](const Shipped& s) { return s.CellsWith('2'); }, 6},
        {"double blocks", [](const Shipped& s) { return s.CellsWith('5'); }, 6},
        {"wire", [](const Shipped& s) { return s.Obstacles('3'); }, 6},
        {"solid", [](const Shipped& s) { return s.Obstacles('4'); }, 6},
        {"undestroyable", [](const Shipped& s) { return s.Obstacles('6'); }, 2},
        {"thriving", [](const Shipped& s) { return s.Obstacles('7'); }, 2},
        {"ingredients", [](const Shipped& s) { return s.mode == 2 ? static_cast<int>(s.items.size()) : 0; }, 1},
        {"time", [](const Shipped& s) { return s.limitType; }, 1},
        {"five colours", [](const Shipped& s) { return s.colours == 5 ? 1 : 0; }, 1},
        {"six colours", [](const Shipped& s) { return s.colours == 6 ? 1 : 0; }, 1},
    };
    for (const Element& element : elements) {
        // The list is in order of level number, so the first hit is the level where a player meets
        // the element.
        const auto first = std::find_if(All().begin(), All().end(),
                                        [&](const Shipped& s) { return element.amount(s) > 0; });
        // Stops the test for an element that occurs nowhere, since the lines below read through
        // the iterator.
        ASSERT_NE(first, All().end()) << element.name;
        // Rows 0 to 2 are levels 1 to 18.
        EXPECT_LT(first->Row(), 3) << element.name;
        EXPECT_LE(element.amount(*first), element.gentle) << element.name << " first on level " << first->num;
    }
}

TEST_F(ShippedLevelsTest, LimitsShrinkAndScoresPerMoveGrowRowByRow) {
    for (const Shipped& a : All())
        for (const Shipped& b : All()) {
            // Each pair is compared once, the earlier row as a. Levels of the same row may come in
            // any order of difficulty.
            if (a.Row() >= b.Row()) continue;
            // Moves and seconds cannot be compared directly. Within one kind every limit of an
            // earlier row must be truly larger than every limit of a later one.
            if (a.limitType == b.limitType) {
                EXPECT_GT(a.limit, b.limit) << a.num << " and " << b.num;
            }
            // On the plain score levels, where blocks add no points of their own.
            const bool plain = a.mode == 0 && b.mode == 0 && a.CellsWith('2') + a.CellsWith('5') == 0 &&
                               b.CellsWith('2') + b.CellsWith('5') == 0;
            if (plain) {
                // Compares the third star's score per move by cross-multiplying, which avoids
                // rounding: 300 points in 20 moves against 400 in 25 gives 300 * 25 = 7500 and 400
                // * 20 = 8000, so the later level asks for more. Equal rates pass.
                EXPECT_LE(a.stars[2] * b.Moves(), b.stars[2] * a.Moves()) << a.num << " and " << b.num;
            }
        }
}

}  // namespace
