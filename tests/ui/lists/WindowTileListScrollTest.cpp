// List models: fills keep their source's order and filter nothing, and the product and warehouse kinds group their
// items into rows (the warehouse behind the enlarger's empty cell).
#include "ui/lists/WindowTileListScroll.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "factory/MachineStoreCellState.h"
#include "tests/support/GameTest.h"
#include "ui/lists/WindowTileListScrollMachineStoreLine.h"

namespace ui::testing {
namespace {

class Entry final : public IUIWindowTile {
public:
    explicit Entry(bool visible = true) : visible_(visible) {}
    std::shared_ptr<ItemDescription> GetItemDescription() override { return nullptr; }
    engine::GameObject* GetTilePrefab(ItemPrefabType) override { return nullptr; }
    std::shared_ptr<SceneObjectState> GetSceneObjectState() override { return nullptr; }
    bool Visible() override { return visible_; }

private:
    bool visible_;
};

using WindowTileListScrollTest = joinery::testing::GameTest;

TEST_F(WindowTileListScrollTest, AFillReplacesTheEntriesInTheSourcesOrderHiddenOnesIncluded) {
    WindowTileListScroll list;
    // This earlier entry tells replacing from appending: a fill that appended would leave a count
    // of 4, not 3.
    list.Add(std::make_shared<Entry>());
    const std::vector<std::shared_ptr<Entry>> source{std::make_shared<Entry>(), std::make_shared<Entry>(false),
                                                     std::make_shared<Entry>()};
    list.InitFromList(source);
    ASSERT_EQ(list.Count(), 3);
    // Pointers are compared, so the list has to hold the very same objects, with the hidden one
    // still at index 1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list[i].get(), source[static_cast<std::size_t>(i)].get());

    // The second removal finds nothing and says so. The entry behind the gap moves up from index 2
    // to 1.
    EXPECT_TRUE(list.Remove(source[1].get()));
    EXPECT_FALSE(list.Remove(source[1].get()));
    EXPECT_EQ(list.IndexOf(source[2].get()), 1);
    EXPECT_EQ(list.IndexOf(nullptr), -1);
}

// The length of filledPerRow is also the expected number of rows, so an empty one means no row at
// all.
struct Grouping {
    std::size_t items;
    std::size_t perRow;
    std::vector<std::size_t> filledPerRow;
};

TEST_F(WindowTileListScrollTest, RowsHoldTheirShareInOrderAndTheLastOneIsFilledFromTheFront) {
    // 13 items in sixes make two full rows and a third with one item, while 12 must not leave an
    // empty third row.
    const Grouping cases[] = {
        {0, 6, {}}, {12, 6, {6, 6}}, {13, 6, {6, 6, 1}}, {1, 4, {1}}, {4, 4, {4}}, {5, 4, {4, 1}},
    };
    for (const Grouping& c : cases) {
        std::vector<std::shared_ptr<int>> items;
        for (std::size_t i = 0; i < c.items; ++i) items.push_back(std::make_shared<int>(static_cast<int>(i)));
        const auto rows = WindowTileListScroll::RowsOf(items, c.perRow);
        // The check has to stop the test on failure, because the loop below indexes filledPerRow
        // by row.
        ASSERT_EQ(rows.size(), c.filledPerRow.size()) << c.items << " in rows of " << c.perRow;
        // The counter runs on from row to row, so it also catches items lost or swapped where one
        // row ends and the next begins.
        int next = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // A short last row keeps its full width. The slots behind its items are null.
            ASSERT_EQ(rows[r].size(), c.perRow);
            for (std::size_t slot = 0; slot < c.perRow; ++slot) {
                if (slot < c.filledPerRow[r]) {
                    ASSERT_TRUE(rows[r][slot]);
                    EXPECT_EQ(*rows[r][slot], next++);
                } else {
                    EXPECT_FALSE(rows[r][slot]) << "row " << r << " slot " << slot;
                }
            }
        }
    }
}

// The enlarger takes the first of four places in line one, so n cells need room for n + 1: none or
// three fit one line, and four need two.
TEST_F(WindowTileListScrollTest, TheWarehouseRowsStartWithTheEnlargersCell) {
    const auto enlarger = std::make_shared<MachineStoreCellState>();
    const auto cells = [](int count) {
        std::vector<std::shared_ptr<MachineStoreCellState>> made;
        for (int i = 0; i < count; ++i) made.push_back(std::make_shared<MachineStoreCellState>());
        return made;
    };

    const auto empty = WindowTileListScrollMachineStoreLine::LinesOf(enlarger, {});
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0]->GetMachineStoreCellState(0), enlarger);
    EXPECT_EQ(empty[0]->CountCell(), 1);

    const auto three = cells(3);
    const auto full = WindowTileListScrollMachineStoreLine::LinesOf(enlarger, three);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0]->CountCell(), 4);
    // Behind the enlarger each cell of the first line sits one place later than in the source, so
    // place 3 holds three[2].
    EXPECT_EQ(full[0]->GetMachineStoreCellState(3), three[2]);

    const auto four = cells(4);
    const auto two = WindowTileListScrollMachineStoreLine::LinesOf(enlarger, four);
    ASSERT_EQ(two.size(), 2u);
    // Line numbers count from one, while the vector counts from zero.
    EXPECT_EQ(two[1]->LineNum(), 2);
    // CountCell counts the filled places only: the second line holds the one cell left over, at
    // its front and with no second enlarger.
    EXPECT_EQ(two[1]->CountCell(), 1);
    EXPECT_EQ(two[1]->GetMachineStoreCellState(0), four[3]);
}

}  // namespace
}  // namespace ui::testing
