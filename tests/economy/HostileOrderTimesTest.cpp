// A running order's saved times as an edited save can hold them: whatever they say, an hour after the load makes
// about what an hour makes from a sound save, and each mended field is logged by its class and name.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "tests/economy/HostileSaveTest.h"

namespace economy::testing {
namespace {

constexpr double NAN_TIME = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

class HostileOrderTimesTest : public HostileSaveTest {
protected:
    std::filesystem::path Saved(const std::function<void(OrderActiveState&)>& spoil,
                                const std::function<void(GameDataManager&)>& spoilGame = {}) {
        spoil(*FreshOrder());
        return HostileSaveTest::Saved(spoilGame);
    }
};

TEST_F(HostileOrderTimesTest, SpoiledTimesMakeNoMoreThanTheHourAndAreLogged) {
    const HeadlessSimulation::Summary sound = AnHourOf(Saved([](OrderActiveState&) {}));
    ASSERT_GT(sound.goods, 0.0);
    struct Case {
        const char* name;
        std::function<void(OrderActiveState&)> spoil;
        const char* logged;
    };
    const engine::DateTime yearOne(1, 1, 2, 0, 0, 0, 0, engine::DateTimeKind::Utc);
    const std::vector<Case> cases = {
        {"processed time far past the cycle", [](OrderActiveState& o) { o.processedTime = 1e308; },
         "OrderActiveState.processedTime"},
        {"processed time not a number", [](OrderActiveState& o) { o.processedTime = NAN_TIME; },
         "SceneObjectState.processedTime"},
        {"processed time before the rewarded time", [](OrderActiveState& o) { o.processedTime = -5e6; },
         "SceneObjectState.processedTime"},
        {"a cycle of almost nothing", [](OrderActiveState& o) { o.totalTime = 1e-300; },
         "OrderActiveState.totalTime"},
        {"a cycle of 0", [](OrderActiveState& o) { o.totalTime = 0.0; }, "OrderActiveState.totalTime"},
        {"a negative cycle", [](OrderActiveState& o) { o.totalTime = -1.0; }, "SceneObjectState.totalTime"},
        {"a cycle not a number", [](OrderActiveState& o) { o.totalTime = NAN_TIME; }, "SceneObjectState.totalTime"},
        {"an infinite cycle", [](OrderActiveState& o) { o.totalTime = INFINITE; }, "SceneObjectState.totalTime"},
        {"the last tick in year 1", [&](OrderActiveState& o) { o.lastTickTime = yearOne; },
         "OrderActiveState.lastTickTime"},
        {"the last tick a day before the save", [&](OrderActiveState& o) { o.lastTickTime = clock->Now().AddDays(-1); },
         "OrderActiveState.lastTickTime"},
        {"the last tick after the save", [&](OrderActiveState& o) { o.lastTickTime = clock->Now().AddDays(3); },
         "OrderActiveState.lastTickTime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HeadlessSimulation::Summary spoiled = AnHourOf(Saved(c.spoil));
        EXPECT_TRUE(log.Contains(c.logged));
        // At most one cycle beyond what the hour makes.
        EXPECT_LE(spoiled.goods, sound.goods * 1.1 + 1.0);
        EXPECT_LE(spoiled.moneyRub, sound.moneyRub * 1.1 + 1.0);
        EXPECT_LE(spoiled.experience, sound.experience * 1.1 + 1.0);
    }
}

// The save's own time is what the catch-up runs from: one ahead of the clock or before the game's dates is now.
TEST_F(HostileOrderTimesTest, ASaveTimeOutsideTheGamesDatesReadsAsNow) {
    const HeadlessSimulation::Summary sound = AnHourOf(Saved([](OrderActiveState&) {}));
    for (const engine::DateTime saved : {engine::DateTime(1, 1, 2, 0, 0, 0, 0, engine::DateTimeKind::Utc),
                                         clock->Now().AddDays(400)}) {
        // Its records ticked at that time too, as a save written then would hold them.
        const auto file = Saved([&](OrderActiveState& o) { o.lastTickTime = saved; },
                                [&](GameDataManager& g) { g.saveDateTime = saved; });
        const HeadlessSimulation::Summary spoiled = AnHourOf(file);
        EXPECT_TRUE(log.Contains("GameDataManager.saveDateTime"));
        EXPECT_LE(spoiled.goods, sound.goods * 1.1 + 1.0);
    }
}

// A count at the top of 32 bits stays there when orders finish.
TEST_F(HostileOrderTimesTest, TheDoneOrderCountStopsAtItsLargestValue) {
    const auto order = Take(NewProduct(60, 10.0f, 1), {StaffedMachine()});
    gameData->doneOrderCounter = std::numeric_limits<std::int32_t>::max() - 1;
    Tick(10 * 60.0);
    EXPECT_EQ(gameData->doneOrderCounter, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace economy::testing
