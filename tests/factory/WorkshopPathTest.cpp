// The live map of the workshop: routes over the four side neighbours with their tie-breaking, blocked ends and
// starts, tiles by truncation, positions outside the floor, and the tiles machines write into the map.
#include "factory/Workshop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "factory/AStar.h"
#include "factory/Grid.h"
#include "factory/PathFinder.h"
#include "factory/WorkshopTileState.h"
#include "tests/factory/MachineTest.h"

namespace factory::testing {
namespace {

using Route = std::vector<engine::Vector2>;

// Checks route finding on a 25 by 20 workshop, mostly through Workshop::GetPath and once on the
// Grid and AStar beneath it. Most tests block tiles by adding entries straight to the map's
// unwalkable list, then compare the length, ends or exact tiles of the route. The last test
// instead lets machines write their own tiles into the map held by the Singleton, and checks that
// moving or clearing one leaves the other's entries alone.
class WorkshopPathTest : public MachineTest {
protected:
    Workshop workshop{"1", Workshop::LenXWorkshopDefault, Workshop::LenYWorkshopDefault};

    void Block(float x, float y) { workshop.unwalkableTilesList.push_back(WorkshopTileState::Construct({x, y}, "M")); }
};

// Each step moves one tile along x or y.
bool StepsAlongSides(const Route& route) {
    // Starting at the second tile lets empty and one-tile routes pass, so callers check the length
    // separately. Tile coordinates are whole numbers, which makes the exact float comparison
    // reliable.
    for (std::size_t index = 1; index < route.size(); ++index) {
        const auto step = route[index] - route[index - 1];
        if (std::abs(step.x) + std::abs(step.y) != 1.0f) return false;
    }
    return true;
}

TEST_F(WorkshopPathTest, AnEmptyFloorIsCrossedWithoutDiagonalSteps) {
    struct Case {
        engine::Vector2 begin;
        engine::Vector2 end;
        std::size_t tiles;
    };
    // On a free floor a route has |dx| + |dy| + 1 tiles, both ends included: from (0, 0) to (24,
    // 19) that is 24 + 19 + 1 = 44. Equal ends give one tile.
    for (const Case& c : {Case{{0, 13}, {2, 15}, 5}, Case{{0, 0}, {24, 19}, 44}, Case{{7, 7}, {7, 7}, 1},
                          Case{{10, 3}, {4, 3}, 7}}) {
        const auto route = workshop.GetPath(c.begin, c.end);
        ASSERT_EQ(route.size(), c.tiles) << c.begin.x << "," << c.begin.y;
        EXPECT_EQ(route.front(), c.begin);
        EXPECT_EQ(route.back(), c.end);
        EXPECT_TRUE(StepsAlongSides(route));
    }
}

TEST_F(WorkshopPathTest, AmongEqualRoutesTheEarliestOpenedWins) {
    // From (0, 13) to (2, 15) every route has five tiles. (0, 14) and (1, 13) open with the same estimate, and
    // (0, 14), visited first in the x column of the start, is taken first; (1, 14) then keeps it as its parent.
    const Route expected{{0, 13}, {0, 14}, {1, 14}, {1, 15}, {2, 15}};
    EXPECT_EQ(workshop.GetPath({0, 13}, {2, 15}), expected);
    const Route back{{2, 15}, {1, 15}, {1, 14}, {0, 14}, {0, 13}};
    EXPECT_EQ(workshop.GetPath({2, 15}, {0, 13}), back);
}

TEST_F(WorkshopPathTest, ARouteGoesAroundAMachineBody) {
    // The column x = 5 is closed from y = 0 to 18, leaving a single gap at y = 19. The detour
    // takes 17 steps to reach that row, 6 across and 17 back, so 40 steps and 41 tiles.
    for (float y = 0; y <= 18; ++y) Block(5, y);
    const auto route = workshop.GetPath({2, 2}, {8, 2});
    ASSERT_FALSE(route.empty());
    EXPECT_TRUE(StepsAlongSides(route));
    for (const auto& tile : route) EXPECT_FALSE(tile.x == 5.0f && tile.y < 19.0f);
    EXPECT_EQ(route.size(), 41u);
}

TEST_F(WorkshopPathTest, AnEndUnderABodyHasNoRouteAndAStartUnderOneSearchesOutward) {
    // The same blocked tile is tried as an end and then as a start: as an end it can't be entered,
    // but as a start it only has to be left.
    Block(4, 4);
    EXPECT_TRUE(workshop.GetPath({1, 1}, {4, 4}).empty());
    EXPECT_TRUE(log.Contains("no path found"));
    const Route out{{4, 4}, {4, 5}, {4, 6}};
    EXPECT_EQ(workshop.GetPath({4, 4}, {4, 6}), out);
}

TEST_F(WorkshopPathTest, AnEnclosedEndHasNoRoute) {
    // The end itself is free but its four side neighbours are closed. The open diagonal tiles
    // don't help, since routes never step diagonally.
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{{9, 10}, {11, 10}, {10, 9}, {10, 11}}) Block(x, y);
    EXPECT_TRUE(workshop.GetPath({0, 0}, {10, 10}).empty());
}

TEST_F(WorkshopPathTest, PositionsBecomeTilesByTruncation) {
    // Both positions truncate to (3, 12), hence a route of one tile. Rounding would have made them
    // (4, 12) and (3, 13).
    const auto route = workshop.GetPath({3.9f, 12.2f}, {3.0f, 12.99f});
    ASSERT_EQ(route.size(), 1u);
    EXPECT_EQ(route.front(), (engine::Vector2{3, 12}));
}

TEST_F(WorkshopPathTest, PositionsOffTheFloorGiveNoRoute) {
    // Valid tiles run from 0 to 24 along x and 0 to 19 along y, so 25 and 20 are the first values
    // outside. NaN and 1.0e30 fit no integer, and converting them would be undefined behaviour in
    // C++. Each position is tried as start and as end.
    for (const engine::Vector2 stray : {engine::Vector2{25, 0}, engine::Vector2{0, 20}, engine::Vector2{-1.5f, 3},
                                        engine::Vector2{std::numeric_limits<float>::quiet_NaN(), 1},
                                        engine::Vector2{1.0e30f, 1}}) {
        EXPECT_TRUE(workshop.GetPath(stray, {1, 1}).empty());
        EXPECT_TRUE(workshop.GetPath({1, 1}, stray).empty());
    }
    // A blocked entry off the floor is ignored.
    Block(40, 40);
    EXPECT_EQ(workshop.GetPath({1, 1}, {1, 2}).size(), 2u);
}

TEST_F(WorkshopPathTest, AGridOfAnImpossibleSizeIsRefused) {
    // One bad length is enough to lose both: the map becomes 1 by 1 rather than keeping either
    // value.
    const Workshop tiny("9", 0, 5000);
    EXPECT_EQ(tiny.GetLenX(), 1);
    EXPECT_EQ(tiny.GetLenY(), 1);
    EXPECT_TRUE(log.Contains("is refused"));
}

TEST_F(WorkshopPathTest, TheSearchVisitsEveryTileOnceAtMost) {
    Grid grid(Workshop::LenXWorkshopDefault, Workshop::LenYWorkshopDefault);
    grid.SetStartNode(0, 0);
    grid.SetEndNode(24, 19);
    AStar astar;
    ASSERT_TRUE(astar.FindPath(grid));
    const auto visited = astar.Visited();
    // 25 by 20 gives 500 tiles, so a larger count would mean that some tile was visited twice.
    EXPECT_LE(visited.size(), 500u);
    // The raw search result runs from end to start, the opposite of what Workshop::GetPath
    // returns.
    EXPECT_EQ(astar.GetPath().front(), grid.GetEndNode());
    EXPECT_EQ(astar.GetPath().back(), grid.GetStartNode());
}

TEST_F(WorkshopPathTest, AMachineWritesItsTilesIntoTheCurrentMapAndTakesThemBack) {
    // A reference to the Singleton's own pointer: assigning it installs the map that the machines
    // below write to.
    auto& map = Singleton::Instance().workshop;
    map = std::make_shared<Workshop>("1", Workshop::LenXWorkshopDefault, Workshop::LenYWorkshopDefault);
    const auto machine = NewMachine();
    machine->curIsoPos = {5.0f, 3.0f};
    const auto other = NewMachine();
    other->curIsoPos = {15.0f, 10.0f};
    machine->CalcMachineTiles();
    other->CalcMachineTiles();
    // Each machine contributes 3 body tiles and 15 busy ones. At (5, 3) the first body tile is (4,
    // 3).
    ASSERT_EQ(map->unwalkableTilesList.size(), 6u);
    ASSERT_EQ(map->busyTilesList.size(), 30u);
    EXPECT_EQ(map->unwalkableTilesList.front()->machineId, machine->sceneObjectId);
    EXPECT_EQ(map->unwalkableTilesList.front()->curIsoPos, (engine::Vector2{4, 3}));
    EXPECT_TRUE(map->unwalkableTilesList.front()->ItemId().empty());

    // Moved: the old entries go, the new ones come; the other machine keeps its own.
    machine->curIsoPos = {8.0f, 3.0f};
    machine->CalcMachineTiles();
    EXPECT_EQ(map->unwalkableTilesList.size(), 6u);
    EXPECT_EQ(map->busyTilesList.size(), 30u);
    // The move by 3 along x shifts the first body tile from (4, 3) to (7, 3), so the new tile is
    // closed as an end and the old one is open again.
    EXPECT_TRUE(map->GetPath({7, 0}, {7, 3}).empty());
    EXPECT_FALSE(map->GetPath({4, 0}, {4, 3}).empty());
    machine->ClearMachineTiles();
    EXPECT_EQ(map->unwalkableTilesList.size(), 3u);
    EXPECT_EQ(map->unwalkableTilesList.front()->machineId, other->sceneObjectId);
}

}  // namespace
}  // namespace factory::testing
