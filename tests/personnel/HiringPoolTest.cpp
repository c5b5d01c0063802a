// The hiring pool: starting counts, a hire starting a search, searches ending on the tick with the overdue rest
// carried to the next one, a long absence filling the pool only up to its maximum, the advert and gold shortcuts,
// and a save's unknown key skipped without stopping the others.
#include "personnel/HRDataManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/tick/Timer.h"
#include "personnel/ManDescription.h"
#include "tests/personnel/PersonnelTest.h"

namespace personnel::testing {
namespace {

// The tests write the pool's two dictionaries directly, the candidates left and the search start
// stamps, both keyed by an entry's DictKey. Time moves only through the fixture's clock, so each
// count is exact to the second.
class HiringPoolTest : public PersonnelTest {
protected:
    HRDataManager& Pool() { return *gameData->hrDataManager; }
    // The result is dereferenced at once, so ask only for kinds and levels the catalogue has; a
    // look-up that finds nothing gives null.
    ManDescription& Entry(ManType type, std::int32_t level) { return *ManDescription::Find(type, level, true); }
    // A search of the entry that started `seconds` ago, with `qty` candidates left.
    void Searching(ManDescription& entry, std::int32_t qty, double seconds) {
        Pool().emplAvailableDict[entry.DictKey()] = qty;
        // Backdating the stamp stands in for waiting: with a search time of 600, a stamp 1900
        // seconds old is 1300 seconds overdue.
        Pool().startSearchingTimeDict[entry.DictKey()] = Singleton::CurrentDateTime().AddSeconds(-seconds);
    }
};

TEST(HiringPoolRule, ASearchYieldsOnePerWholeSearchTimeAndCarriesTheRest) {
    struct Case {
        std::int64_t left, searchingTime, found, rest;
    };
    // A negative left is overdue time. One candidate is found when left reaches 0, plus one for
    // each whole search time overdue: -1300 with 600 gives 1 + 1300 / 600 = 3, and the remainder
    // 100 is the rest. With -599 no second search fits, so all 599 seconds are carried.
    const std::vector<Case> cases = {
        {5, 600, 0, 0},       // still searching
        {0, 600, 1, 0},       // just done
        {-1300, 600, 3, 100}, // started 1900 s ago
        {-599, 600, 1, 599},
        {-10, 0, 11, 0},      // a search time below a second counts as one
    };
    for (const Case& c : cases) {
        const auto result = HRDataManager::CompleteSearch(c.left, c.searchingTime);
        EXPECT_EQ(result.found, c.found) << c.left;
        EXPECT_EQ(result.rest, c.rest) << c.left;
    }
}

TEST_F(HiringPoolTest, FirstQueriesStoreTheStartingCounts) {
    EXPECT_EQ(Entry(ManType::Worker, 0).AvailableQty(), 17);
    EXPECT_EQ(Entry(ManType::Engineer, 0).AvailableQty(), 7);
    EXPECT_EQ(Entry(ManType::Repairer, 0).AvailableQty(), 4);
    EXPECT_EQ(Entry(ManType::Worker, 2).AvailableQty(), 1);
    // Reading the entry's count above also wrote it to the dictionary under its key. The 17 is a
    // starting count, well above the entry's maximum of 6.
    EXPECT_EQ(Pool().emplAvailableDict.At("0_0"), 17);
}

TEST_F(HiringPoolTest, AHireStartsASearchThatAddsACandidateWhenItEnds) {
    ManDescription& worker = Entry(ManType::Worker, 0);
    Pool().emplAvailableDict["0_0"] = 1;
    Pool().RecruitEmpl(worker);
    EXPECT_EQ(Pool().GetAvailableQty(worker), 0);
    ASSERT_TRUE(Pool().IsSearching(worker));
    // The last candidate gone: still 0, and the running search is not restarted.
    clock->AdvanceSeconds(100);
    Pool().RecruitEmpl(worker);
    EXPECT_EQ(Pool().GetAvailableQty(worker), 0);
    // 600 - 100 = 500, so the second hire kept the first one's start stamp. A restart would show
    // 600 here.
    EXPECT_EQ(Pool().SearchingTimeLeftSec(worker, false), 500);

    // 100 + 499 = 599 seconds, one short of the search time, so this update must add nobody.
    clock->AdvanceSeconds(499);
    Pool().Update();
    EXPECT_EQ(Pool().GetAvailableQty(worker), 0);
    clock->AdvanceSeconds(1);
    Pool().Update();
    EXPECT_EQ(Pool().GetAvailableQty(worker), 1);
    // Below the maximum the next search starts at once.
    EXPECT_EQ(Pool().SearchingTimeSec(worker), 0);
}

TEST_F(HiringPoolTest, OverdueSecondsCountTowardsTheNextCandidate) {
    ManDescription& worker = Entry(ManType::Worker, 0);
    Searching(worker, 0, 1900);
    Pool().Update();
    EXPECT_EQ(Pool().GetAvailableQty(worker), 3);
    // 1900 = 3 * 600 + 100. The new search is stamped 100 seconds in the past, so the rest is not
    // lost.
    EXPECT_EQ(Pool().SearchingTimeSec(worker), 100);
}

TEST_F(HiringPoolTest, TheGameTickEndsTheSearches) {
    ManDescription& worker = Entry(ManType::Worker, 0);
    Searching(worker, 0, 600);
    // Update is not called here: the count can rise only if the timer's own tick reaches the pool.
    engine::GameObject::Create("timer").AddComponent<Timer>().UpdateStates();
    EXPECT_EQ(Pool().GetAvailableQty(worker), 1);
}

TEST_F(HiringPoolTest, ADayAwayFillsThePoolToItsMaximumAndEndsTheSearch) {
    ManDescription& worker = Entry(ManType::Worker, 0);
    ManDescription& engineer = Entry(ManType::Engineer, 1);
    // A day holds 144 searches of 600 seconds, or 24 of the engineer's 3600, far more than the
    // maximums of 6 and 1. The surplus is dropped, and a full pool starts no further search.
    Searching(worker, 0, 86400);
    Searching(engineer, 0, 86400);
    Pool().Update();
    EXPECT_EQ(Pool().GetAvailableQty(worker), 6);
    EXPECT_EQ(Pool().GetAvailableQty(engineer), 1);
    EXPECT_FALSE(Pool().IsSearching(worker));
    EXPECT_FALSE(Pool().IsSearching(engineer));
}

TEST_F(HiringPoolTest, AStartingCountAboveTheMaximumComesDownToItWithTheFirstSearch) {
    ManDescription& worker = Entry(ManType::Worker, 0);
    EXPECT_EQ(worker.AvailableQty(), 17);
    // The hire starts a search although 16 candidates are still above the maximum of 6. When it
    // ends, the count is cut to 6 instead of rising to 17.
    Pool().RecruitEmpl(worker);
    EXPECT_EQ(worker.AvailableQty(), 16);
    clock->AdvanceSeconds(600);
    Pool().Update();
    EXPECT_EQ(worker.AvailableQty(), 6);
    EXPECT_FALSE(Pool().IsSearching(worker));
}

TEST_F(HiringPoolTest, TheAdvertEndsARunningSearchOnlyOnce) {
    ManDescription& worker = Entry(ManType::Worker, 0);
    // With no search running the advert must neither start one nor leave a mark behind.
    Pool().FinishSearchingOne(worker);
    EXPECT_FALSE(Pool().IsSearching(worker));
    EXPECT_FALSE(Pool().ValidateAdvertRewardedEmpl(worker, false));

    Searching(worker, 2, 10);
    Pool().FinishSearchingOne(worker);
    // The repeated call must not earn a second candidate: 2 + 1 = 3 after the update. The time
    // left reads 0 although 590 of the 600 seconds remain by the clock.
    Pool().FinishSearchingOne(worker);
    EXPECT_EQ(Pool().SearchingTimeLeftSec(worker, true), 0);
    Pool().Update();
    EXPECT_EQ(Pool().GetAvailableQty(worker), 3);
    // The mark is used up by the completion it caused.
    EXPECT_FALSE(Pool().ValidateAdvertRewardedEmpl(worker, false));
}

TEST_F(HiringPoolTest, GoldFillsThePoolAndEndsTheSearch) {
    ManDescription& repairer = Entry(ManType::Repairer, 1);
    Searching(repairer, 0, 10);
    // The pool goes from 0 straight to this entry's maximum of 2, with no update needed in
    // between.
    Pool().FastSearching(repairer);
    EXPECT_EQ(Pool().GetAvailableQty(repairer), 2);
    EXPECT_FALSE(Pool().IsSearching(repairer));
}

TEST_F(HiringPoolTest, TheHRHeadsExtraCandidatesComeAndGoWithinTheMaximum) {
    ManDescription& worker = Entry(ManType::Worker, 1);
    Pool().emplAvailableDict["0_1"] = 1;
    // 1 + 5 would be 6, but the entry's maximum is 2.
    Pool().AddAvailableQtyAllTypes(5);
    EXPECT_EQ(Pool().GetAvailableQty(worker), 2);
    Pool().emplAvailableDict["0_1"] = 9;
    Pool().ResetMaxAvailable();
    EXPECT_EQ(Pool().GetAvailableQty(worker), 2);
    EXPECT_EQ(Pool().GetAvailableQty(Entry(ManType::Worker, 0)), 6);
}

TEST_F(HiringPoolTest, AnUnknownKeyIsSkippedAndTheOthersGoOn) {
    ManDescription& worker = Entry(ManType::Worker, 0);
    // Catalogue keys run from 0_0 to 2_3, so this one matches no entry. Its search is long
    // overdue, so the update has to deal with it, and afterwards the stamp is still in the
    // dictionary.
    Pool().startSearchingTimeDict["7_9"] = Singleton::CurrentDateTime().AddSeconds(-5000);
    Searching(worker, 0, 600);
    Pool().Update();
    EXPECT_TRUE(log.Contains("7_9"));
    EXPECT_EQ(Pool().GetAvailableQty(worker), 1);
    EXPECT_TRUE(Pool().startSearchingTimeDict.ContainsKey("7_9"));
}

TEST_F(HiringPoolTest, AStartStampFromADamagedSaveDoesNotOverflowTheCount) {
    ManDescription& worker = Entry(ManType::Worker, 0);
    Pool().emplAvailableDict["0_0"] = 0;
    // So old a stamp makes the overdue time enormous. A count that wrapped round on the way would
    // not come out as the maximum of 6.
    Pool().startSearchingTimeDict["0_0"] = engine::DateTime::MinValue();
    Pool().Update();
    EXPECT_EQ(Pool().GetAvailableQty(worker), 6);
}

TEST_F(HiringPoolTest, ANegativeSavedCountReadsAsNone) {
    Pool().emplAvailableDict["0_0"] = -5;
    Pool().emplAvailableDict["1_0"] = 2;
    // The correction is written back to the dictionary itself, and counts that are not negative
    // stay as saved.
    Pool().OnDeserialized();
    EXPECT_EQ(Pool().emplAvailableDict.At("0_0"), 0);
    EXPECT_EQ(Pool().emplAvailableDict.At("1_0"), 2);
}

}  // namespace
}  // namespace personnel::testing
