// References a save's editor can bend: a record listed twice, an empty entry, a link to something that is not
// there. After the load each record stands once, in its first place, the run earns what the sound save earns, and
// what it saves again holds no copy; every mend is logged.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/economy/HostileSaveTest.h"

namespace economy::testing {
namespace {

class HostileReferencesTest : public HostileSaveTest {
protected:
    // Each record of the saved factory once: no id twice among the machines, the staff, the orders, the workshops.
    static void ExpectEachOnce(const GameDataManager& saved) {
        std::multiset<std::string> workshops, machines, men, orders;
        for (const auto& w : saved.workshopList) {
            ASSERT_TRUE(w);
            workshops.insert(w->SceneObjectId());
            for (const auto& m : w->machinesInsideList) machines.insert(m ? m->SceneObjectId() : "null");
            for (const auto& m : w->workersInsideList) men.insert(m ? m->SceneObjectId() : "null");
        }
        for (const auto& m : saved.workersOutsideList) men.insert(m ? m->SceneObjectId() : "null");
        for (const auto& o : saved.orderActiveList) {
            ASSERT_TRUE(o);
            orders.insert(o->SceneObjectId());
            std::set<std::string> own;
            for (const auto& m : o->machineList) EXPECT_TRUE(m && own.insert(m->SceneObjectId()).second);
        }
        for (const auto* ids : {&workshops, &machines, &men, &orders})
            for (const std::string& id : *ids) EXPECT_EQ(ids->count(id), 1u) << id;
    }
};

TEST_F(HostileReferencesTest, RecordsListedTwiceOrEmptyStandOnceAndEarnOnce) {
    FreshOrder();
    const HeadlessSimulation::Summary sound = AnHourOf(Saved());
    ASSERT_GT(sound.moneyRub, 0.0);
    struct Case {
        const char* name;
        std::function<void(GameDataManager&)> spoil;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"a workshop listed twice", [](GameDataManager& g) { g.workshopList.push_back(g.workshopList[0]); },
         "GameDataManager.workshopList"},
        {"a machine in two workshops",
         [](GameDataManager& g) {
             g.workshopList[1]->machinesInsideList.push_back(g.workshopList[0]->machinesInsideList[0]);
         },
         "WorkshopState.machinesInsideList"},
        {"a machine twice in its workshop",
         [](GameDataManager& g) {
             auto& list = g.workshopList[0]->machinesInsideList;
             list.push_back(list[1]);
         },
         "WorkshopState.machinesInsideList"},
        {"a machine twice in its order",
         [](GameDataManager& g) {
             auto& list = g.orderActiveList[0]->machineList;
             list.push_back(list[0]);
         },
         "OrderActiveState.machineList"},
        {"an order listed twice", [](GameDataManager& g) { g.orderActiveList.push_back(g.orderActiveList[0]); },
         "GameDataManager.orderActiveList"},
        {"a thousand copies of one order",
         [](GameDataManager& g) { g.orderActiveList.resize(1000, g.orderActiveList[0]); },
         "GameDataManager.orderActiveList"},
        {"a worker in two places",
         [](GameDataManager& g) { g.workersOutsideList.push_back(g.workshopList[0]->workersInsideList[0]); },
         "GameDataManager.workersOutsideList"},
        {"empty entries everywhere",
         [](GameDataManager& g) {
             g.workshopList.insert(g.workshopList.begin(), nullptr);
             g.workshopList[1]->machinesInsideList.push_back(nullptr);
             g.workshopList[1]->workersInsideList.push_back(nullptr);
             g.orderActiveList.push_back(nullptr);
             g.workersOutsideList.push_back(nullptr);
         },
         "empty entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshOrder();
        const HeadlessSimulation::Summary spoiled = AnHourOf(Saved(c.spoil));
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_NEAR(spoiled.moneyRub, sound.moneyRub, sound.moneyRub * 0.01);
        EXPECT_NEAR(spoiled.goods, sound.goods, sound.goods * 0.01 + 1.0);
        const auto saved = AfterRun();
        ASSERT_TRUE(saved);
        ExpectEachOnce(*saved);
        EXPECT_EQ(saved->orderActiveList.size(), 1u);
    }
}

// An order that cannot run (its product unknown, its machines gone) is cancelled at load, and its machines and
// staff are free again; a shown workshop that is not there becomes the first.
TEST_F(HostileReferencesTest, AnOrderThatCannotRunIsCancelledAndFreesItsMachines) {
    struct Case {
        const char* name;
        std::function<void(GameDataManager&)> spoil;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"an unknown product", [](GameDataManager& g) { g.orderActiveList[0]->itemId = "no such product"; },
         "makes the unknown product"},
        {"no machines", [](GameDataManager& g) { g.orderActiveList[0]->machineList.clear(); }, "has no machines"},
        {"machines of no workshop",
         [this](GameDataManager& g) {
             for (auto& m : g.orderActiveList[0]->machineList)
                 m = MachineState::ConstructFromMachineDescription(*model, false);
         },
         "is in no workshop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshOrder();
        const HeadlessSimulation::Summary spoiled = AnHourOf(Saved(c.spoil));
        EXPECT_TRUE(log.Contains(c.logged));
        // The wallet as it was: nothing was made.
        EXPECT_EQ(spoiled.moneyRub, 1.0e6);
        const auto saved = AfterRun();
        ASSERT_TRUE(saved);
        EXPECT_TRUE(saved->orderActiveList.empty());
        for (const auto& w : saved->workshopList) {
            for (const auto& m : w->machinesInsideList) EXPECT_FALSE(m->HasOrder());
            for (const auto& m : w->workersInsideList) EXPECT_FALSE(m->HasOrder());
        }
    }
}

TEST_F(HostileReferencesTest, AShownWorkshopThatIsNotThereBecomesTheFirst) {
    FreshOrder();
    AnHourOf(Saved([](GameDataManager& g) { g.curWorkshopId = "no such workshop"; }));
    EXPECT_TRUE(log.Contains("GameDataManager.curWorkshopId"));
    EXPECT_EQ(AfterRun()->curWorkshopId, workshop->WorkshopId());
}

// The wallet re-made as a new game's, the factory kept.
TEST_F(HostileReferencesTest, ASaveWithoutItsWalletRunsOnANewGamesWallet) {
    FreshOrder();
    AnHourOf(Saved([](GameDataManager& g) { g.playerState = nullptr; }));
    EXPECT_TRUE(log.Contains("GameDataManager.playerState"));
    const auto saved = AfterRun();
    ASSERT_TRUE(saved->playerState);
    EXPECT_EQ(saved->playerState->MoneyRUB(), PlayerState::Create()->MoneyRUB());
    EXPECT_EQ(saved->orderActiveList.size(), 1u);
}

}  // namespace
}  // namespace economy::testing
