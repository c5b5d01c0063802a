// Where a machine may stand: the body inside columns 1 to 23 and rows 1 to 19 of the 25 x 20 floor, on no tile
// another machine reserves (its own reserved tiles do not count), and the scan for the first such anchor.
#include "factory/MachinePlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "factory/MachineDescription.h"
#include "factory/MachineState.h"
#include "tests/factory/FactoryTest.h"

namespace factory::testing {
namespace {

class MachinePlacementTest : public FactoryTest {
protected:
    MachinePlacementTest() {
        model->tileWidth = 2;
        model->tileHeight = 1;
    }

    bool FreeAt(engine::Vector2 anchor, const MachinePlacement::TileList& busy = {}, std::string_view own = {}) {
        return MachinePlacement::IsFreePlace(MachineState::UnwalkableTilesOf(anchor, *model), 25, 20, busy, own);
    }

    std::shared_ptr<MachineDescription> model = ItemDescription::Create<MachineDescription>(
        MachineDescription::KindOfMachine::BandSawmill, MachineDescription::TypeOfMachine::LP1);
};

TEST_F(MachinePlacementTest, TheBodyMustStayOffTheWallsAndTheEntranceRow) {
    // A 2 x 1 body anchored at (x, y) covers columns x - 1 .. x + 1 of row y.
    struct Case {
        engine::Vector2 anchor;
        bool free;
    };
    const std::vector<Case> cases{
        {{2.0f, 1.0f}, true},    // column 1, row 1: the lowest corner allowed
        {{1.0f, 5.0f}, false},   // column 0
        {{22.0f, 19.0f}, true},  // column 23, row 19: the highest allowed
        {{23.0f, 5.0f}, false},  // column 24
        {{5.0f, 0.0f}, false},   // row 0
        {{5.0f, 20.0f}, false},  // row 20, off the floor
    };
    for (const Case& c : cases)
        EXPECT_EQ(FreeAt(c.anchor), c.free) << "(" << c.anchor.x << ", " << c.anchor.y << ")";
}

TEST_F(MachinePlacementTest, AnotherMachinesReservedTileBlocksButTheMachinesOwnDoNot) {
    const MachinePlacement::TileList busy{WorkshopTileState::Construct({6.0f, 5.0f}, "Machine_other")};
    EXPECT_FALSE(FreeAt({5.0f, 5.0f}, busy));
    EXPECT_TRUE(FreeAt({5.0f, 5.0f}, busy, "Machine_other"));
    EXPECT_TRUE(FreeAt({5.0f, 6.0f}, busy));
}

TEST_F(MachinePlacementTest, TheScanTakesRowsFromTheTopAndColumnsFromTheRight) {
    const auto first = MachinePlacement::FirstFreeAnchor(*model, 25, 20, {});
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, (engine::Vector2{22.0f, 19.0f}));

    MachinePlacement::TileList full;
    for (int x = 0; x < 25; ++x)
        for (int y = 0; y < 20; ++y)
            full.push_back(WorkshopTileState::Construct({static_cast<float>(x), static_cast<float>(y)}, "M"));
    EXPECT_FALSE(MachinePlacement::FirstFreeAnchor(*model, 25, 20, full).has_value());
}

}  // namespace
}  // namespace factory::testing
