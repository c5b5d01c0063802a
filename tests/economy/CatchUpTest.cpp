// Time spent away is caught up by the same advance as every tick: one tick of N seconds gives the totals of N
// ticks of one second, and a save simulated twice gives the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/tick/HeadlessSimulation.h"
#include "engine/platform/BoundedFile.h"
#include "factory/ProductionSpeedUpManager.h"
#include "tests/economy/SimulationTest.h"

namespace economy::testing {
namespace {

// Checks that elapsed time can be cut into ticks of any tested size without changing the result.
// Each test builds a factory on the live game, writes it out once as a fixture file, and has the
// headless simulation load that same file for two runs. The runs differ only in tick length or
// output name, so a difference in totals or bytes comes from the simulation and not from the
// starting state.
class CatchUpTest : public SimulationTest {
protected:
    HeadlessSimulation::Summary Simulate(const std::filesystem::path& fixture, double seconds, double tick,
                                         const std::string& name) {
        HeadlessSimulation::Options options;
        options.loadFile = fixture;
        options.saveFile = files.Path() / name;
        options.seconds = seconds;
        options.tick = tick;
        // One fixed seed for each run, so that random draws cannot set two runs of the same file
        // apart.
        options.seed = 7;
        const auto summary = HeadlessSimulation::Run(options, clock);
        EXPECT_TRUE(summary);
        // The expectation above does not stop the test, so a failed run yields an empty summary
        // here rather than reading a missing value.
        return summary.value_or(HeadlessSimulation::Summary{});
    }
    std::shared_ptr<OrderActiveState> TwoMachineOrder() {
        return Take(NewProduct(60, 10.0f, 2), {StaffedMachine(), StaffedMachine()});
    }
};

TEST_F(CatchUpTest, OneLongTickGivesTheTotalsOfOneSecondTicks) {
    struct Fixture {
        const char* name;
        std::function<void()> build;
    };
    // The builders run only at fixture.build(), after the loop has reset the shared game, so each
    // one states just what differs from an empty factory at noon.
    const Fixture fixtures[] = {
        {"plain", [&] { TwoMachineOrder(); }},
        {"breakdown",
         [&] {
             const auto order = TwoMachineOrder();
             order->MachineList()[1]->SetNextBrokenTime(1000.0);
             // The order keeps its own earliest breakdown time, so it must be recalculated once a
             // machine's time is set by hand. 1000 s falls inside the 7200 s away.
             order->CalcMinNextBrokenTime();
         }},
        {"store filling",
         [&] {
             TwoMachineOrder();
             Store().productQty = Store().StoreSize() - 50.0f;
         }},
        {"payday",
         [&] {
             // Replaces the loop's noon, so the two hours run from 18:00 to 20:00 instead of 12:00
             // to 14:00.
             At(18, 0, 0);
             TwoMachineOrder();
         }},
        {"speed-up",
         [&] {
             TwoMachineOrder();
             gameData->productionSpeedUpTime = 600.0f;
         }},
    };
    constexpr double away = 2.0 * 3600.0;
    for (const Fixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        At(12, 0, 0);
        gameData->orderActiveList.clear();
        workshop->machinesInsideList.clear();
        workshop->workersInsideList.clear();
        Store().productQty = 0.0f;
        gameData->productionSpeedUpTime = 0.0f;
        fixture.build();
        const auto file = SaveFixture();
        // One tick of 7200 s here, against 7200 ticks of 1 s below.
        const auto once = Simulate(file, away, away, "once.dat");
        const auto stepped = Simulate(file, away, 1.0, "stepped.dat");
        EXPECT_EQ(once.Line(), stepped.Line());
        // Without this, two runs that made nothing would agree and pass.
        EXPECT_GT(once.goods, 0.0);
        EXPECT_NEAR(once.goods, stepped.goods, 1e-3);
        EXPECT_NEAR(once.moneyRub, stepped.moneyRub, 1e-3);
        EXPECT_NEAR(once.moneyGold, stepped.moneyGold, 1e-3);
        EXPECT_NEAR(once.experience, stepped.experience, 1e-3);
        EXPECT_NEAR(once.wear, stepped.wear, 1e-2);
        // Leave the fixture's own game live for the next one.
        Singleton::Instance().gameDataManager = gameData;
    }
}

TEST_F(CatchUpTest, TheSameSaveSimulatedTwiceGivesTheSameBytes) {
    const auto order = TwoMachineOrder();
    const auto file = SaveFixture();
    const auto first = Simulate(file, 3600.0, 10.0, "first.dat");
    const auto second = Simulate(file, 3600.0, 10.0, "second.dat");
    EXPECT_EQ(first.Line(), second.Line());
    EXPECT_EQ(first.hash.size(), 32u);
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(engine::BoundedFile::Read(files.Path() / "first.dat", 1u << 26),
              engine::BoundedFile::Read(files.Path() / "second.dat", 1u << 26));
}

}  // namespace
}  // namespace economy::testing
