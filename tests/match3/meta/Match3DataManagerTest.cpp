// The match-3 progress record: its preference, its bounds, the loop and its cut, and the boosters.
#include <gtest/gtest.h>

#include <string>

#include "core/save/AbstractDataSaveManager.h"
#include "core/save/PlayerState.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Base64.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/Writer.h"
#include "match3/board/LevelManager.h"
#include "match3/board/Match3LvlInfo.h"
#include "match3/meta/Match3DataManager.h"
#include "tests/support/GameTest.h"

namespace {

// Exercises the progress record in its two forms: the shared instance in memory and the Base64
// text in the preference. Stored() reads the preference, while Text() encodes a record built by
// hand, which lets tests plant damaged or out-of-range data. ResetStatics drops the instance so
// that the next access loads the text again. Tests also write straight to Instance() to set up a
// state, and follow with a saving call where the preference has to match.
class Match3DataManagerTest : public joinery::testing::GameTest {
protected:
    static std::string Stored() { return engine::Preferences::GetString(Match3DataManager::PPREFS_NAME_KEY); }
    static std::string Text(const engine::serial::Saved& record) {
        return engine::Base64::Encode(
            engine::serial::Write(AbstractDataSaveManager::ConstructBinaryFormatter(), record));
    }
    // Every level at `stars`, one of them (when given) at `oneLevelStars`.
    static void AllLevels(int stars, int oneLevel = 0, int oneLevelStars = 0) {
        // Levels start at 1, so the default `oneLevel` of 0 matches none and gives a full set.
        // AllLevels(3, 17, 2) gives level 17 two stars and the other 101 levels three.
        for (int level = 1; level <= Match3LvlInfo::LAST_LVL_NUM; ++level)
            Match3DataManager::Instance().lvlStarsDict[level] = level == oneLevel ? oneLevelStars : stars;
    }
};

TEST_F(Match3DataManagerTest, EveryChangeIsSavedAndReadsBackAfterARestart) {
    EXPECT_EQ(Match3DataManager::ToBase64String(), "");  // no record before the first use

    Match3DataManager::SetLvlStarts(1, 3);
    Match3DataManager::SetLvlStarts(2, 1);
    Match3DataManager::SetLvlScore(1, 4550);
    Match3DataManager::BuyBoost(BoostType::Hand, 3);
    Match3DataManager::Instance().loopCounter = 2;
    // Spending takes the stock from 3 to 2 and saves the whole record. It comes after the direct
    // write to loopCounter so that the saved text carries the counter too.
    Match3DataManager::SpendBoost(BoostType::Hand);
    ASSERT_EQ(Stored(), Match3DataManager::ToBase64String());

    Match3DataManager::ResetStatics();
    EXPECT_EQ(Match3DataManager::GetLvlStars(1, 0), 3);
    EXPECT_EQ(Match3DataManager::GetLvlStars(2, 0), 1);
    // A level without an entry returns the caller's fallback, here -1 for stars and 7 for a score.
    EXPECT_EQ(Match3DataManager::GetLvlStars(3, -1), -1);
    EXPECT_EQ(Match3DataManager::GetLvlScore(1, 0), 4550);
    EXPECT_EQ(Match3DataManager::GetLvlScore(2, 7), 7);
    EXPECT_EQ(Match3DataManager::CountBoost(BoostType::Hand), 2);
    EXPECT_EQ(Match3DataManager::Instance().loopCounter, 2);
    EXPECT_EQ(Match3DataManager::Instance().GetLastOpendLvlNum(), 3);
    // The stock is kept only in the wallet's substitution.
    EXPECT_EQ(Match3DataManager::Instance().boostDict.At(static_cast<int>(BoostType::Hand)), PlayerState::Encrypt(2));
}

TEST_F(Match3DataManagerTest, ADamagedPreferenceGivesTheEmptyRecordAndStaysUntilTheNextChange) {
    // The three texts fail at different depths: no Base64, Base64 that holds no record, and a
    // well-formed record of another type.
    for (const std::string& damaged : {std::string("not base64!"), engine::Base64::Encode(engine::ToBytes("torn")),
                                      Text(*PlayerState::Create())}) {
        // Without the reset the record loaded in the previous pass would still answer, and the
        // planted text would not be read.
        Match3DataManager::ResetStatics();
        engine::Preferences::SetString(Match3DataManager::PPREFS_NAME_KEY, damaged);
        log.entries.clear();

        EXPECT_EQ(Match3DataManager::GetLvlStars(1, 0), 0);
        EXPECT_EQ(Match3DataManager::Instance().loopCounter, 0);
        EXPECT_TRUE(log.Contains("Match3DataManager.Load() | "));
        // Loading leaves the damaged text alone; it is replaced by the save that SetLvlStarts
        // makes below.
        EXPECT_EQ(Stored(), damaged);
    }
    Match3DataManager::SetLvlStarts(4, 2);
    EXPECT_EQ(Stored(), Match3DataManager::ToBase64String());
}

TEST_F(Match3DataManagerTest, EntriesOutOfRangeAreDroppedAndABrokenBoundRefusesTheWhole) {
    // Entries are judged one by one. Levels run from 1 to 102 and stored stars from 1 to 3, so 0
    // and 103 fail by key, level 5 with 4 stars and level 6 with 0 fail by value, and level 1
    // stays.
    Match3DataManager odd;
    odd.lvlStarsDict.Add(1, 3);
    odd.lvlStarsDict.Add(0, 3);
    odd.lvlStarsDict.Add(103, 3);
    odd.lvlStarsDict.Add(5, 4);
    odd.lvlStarsDict.Add(6, 0);
    odd.scoreDict.Add(1, 100);
    odd.scoreDict.Add(2, -5);
    odd.boostDict.Add(static_cast<int>(BoostType::Bomb), PlayerState::Encrypt(2));
    odd.boostDict.Add(static_cast<int>(BoostType::Hand), PlayerState::Encrypt(-1));
    // A stock has to be in the encrypted form: this plain number is dropped, as are the encrypted
    // -1 above and the unknown key 9 below.
    odd.boostDict.Add(static_cast<int>(BoostType::Stripes), "12");
    odd.boostDict.Add(9, PlayerState::Encrypt(1));
    odd.loopCounter = 5;

    const auto read = Match3DataManager::Load(Text(odd));

    EXPECT_EQ(read->lvlStarsDict.Count(), 1u);
    EXPECT_EQ(read->lvlStarsDict.At(1), 3);
    EXPECT_EQ(read->scoreDict.Count(), 1u);
    EXPECT_EQ(read->boostDict.Count(), 1u);
    EXPECT_EQ(read->boostDict.At(static_cast<int>(BoostType::Bomb)), PlayerState::Encrypt(2));
    // A counter out of range falls back to 0; it is not clamped to the highest loop.
    EXPECT_EQ(read->loopCounter, 0);
    EXPECT_TRUE(log.Contains("Match3DataManager.lvlStarsDict: the entry 103 is out of range"));
    EXPECT_TRUE(log.Contains("Match3DataManager.loopCounter: 5"));

    Match3DataManager tooMany;
    // 103 scores are one more than there are levels. A broken size bound refuses the record as a
    // whole, so not even the 102 valid entries survive: Load gives an empty record and
    // LoadCloudPart gives null.
    for (int level = 1; level <= Match3LvlInfo::LAST_LVL_NUM + 1; ++level) tooMany.scoreDict.Add(level, 1);
    EXPECT_EQ(Match3DataManager::Load(Text(tooMany))->scoreDict.Count(), 0u);
    EXPECT_EQ(Match3DataManager::LoadCloudPart(Text(tooMany)), nullptr);
    EXPECT_EQ(Match3DataManager::LoadCloudPart(std::string(Match3DataManager::MAX_TEXT_BYTES + 4, 'A')), nullptr);
}

TEST_F(Match3DataManagerTest, TheLoopCutTakesAFifthPerLoopAndAtLeastOne) {
    struct Case {
        int loop, limit, cut;
    };
    // The cut is a fifth of the limit for each loop: 25 / 5 x 3 = 15. A limit of 3 has no whole
    // fifth, so loop 1 still cuts 1, and so does a limit of 0. Loop 0 cuts nothing.
    for (const Case c : {Case{0, 5, 0}, Case{1, 5, 1}, Case{2, 5, 2}, Case{1, 3, 1}, Case{4, 5, 4}, Case{3, 25, 15},
                         Case{1, 0, 1}}) {
        Match3DataManager::Instance().loopCounter = c.loop;
        EXPECT_EQ(Match3DataManager::GetLessLimitLoopFactor(c.limit), c.cut) << c.loop << " " << c.limit;
        EXPECT_EQ(Match3DataManager::GetRewardLoopFactor(), c.loop + 1);
    }
}

TEST_F(Match3DataManagerTest, TheLoopCutShortensTheLimitInPlayButNotInTheSummary) {
    LevelManager& level = engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();
    const std::string text = "MODE 0\nSIZE 3/3\nLIMIT 0/25\nCOLOR LIMIT 4\nSTARS 1/2/3\n";
    for (const int loop : {0, 1}) {
        Match3DataManager::Instance().loopCounter = loop;
        // The limit is set afresh from the text each time, so the second pass cuts 25 to 20.
        level.ProcessGameDataFromString(text);
        EXPECT_EQ(level.Limit(), 25 - 5 * loop);
        EXPECT_EQ(Match3LvlInfo::Construct(text, 1).Limit(), 25);
    }
    // A file without a limit keeps the one in force, cut once.
    level.ProcessGameDataFromString("MODE 1\n");
    // The loop is still 1 here; cutting the kept 20 again would give 16.
    EXPECT_EQ(level.Limit(), 20);
}

TEST_F(Match3DataManagerTest, AFullLoopStartsTheNextUpToTheFourth) {
    Match3DataManager::SetLvlScore(9, 800);
    AllLevels(3, 17, 2);
    EXPECT_FALSE(Match3DataManager::CheckIsLoopDone());
    // IncLoop checks for itself that the loop is done, so with level 17 at two stars the call
    // changes nothing.
    Match3DataManager::IncLoop();
    EXPECT_EQ(Match3DataManager::Instance().loopCounter, 0);

    AllLevels(3);
    EXPECT_TRUE(Match3DataManager::CheckIsLoopDone());
    Match3DataManager::IncLoop();
    EXPECT_EQ(Match3DataManager::Instance().loopCounter, 1);
    // A new loop drops the stars, since they have to be earned again, but keeps the best scores.
    EXPECT_EQ(Match3DataManager::Instance().lvlStarsDict.Count(), 0u);
    EXPECT_EQ(Match3DataManager::GetLvlScore(9, 0), 800);
    EXPECT_EQ(Stored(), Match3DataManager::ToBase64String());

    // At the highest loop a full set has nowhere to go: the counter stays and the stars are not
    // cleared.
    Match3DataManager::Instance().loopCounter = Match3DataManager::MAX_LOOP_CNT;
    AllLevels(3);
    Match3DataManager::IncLoop();
    EXPECT_EQ(Match3DataManager::Instance().loopCounter, Match3DataManager::MAX_LOOP_CNT);
    EXPECT_EQ(Match3DataManager::Instance().lvlStarsDict.Count(), 102u);
}

TEST_F(Match3DataManagerTest, ABoosterIsSetNotAddedAndOneNeverBoughtStaysUnbought) {
    EXPECT_EQ(Match3DataManager::CountBoost(BoostType::Bomb), 0);
    // Spending a booster that has no entry neither creates one nor saves, so the preference stays
    // empty.
    Match3DataManager::SpendBoost(BoostType::Bomb);
    EXPECT_EQ(Match3DataManager::Instance().boostDict.Count(), 0u);
    EXPECT_EQ(Stored(), "");

    Match3DataManager::BuyBoost(BoostType::Bomb, 5);
    // The second purchase replaces the 5 with 3, and one spent leaves 2; adding would have left 7.
    Match3DataManager::BuyBoost(BoostType::Bomb, 3);
    Match3DataManager::SpendBoost(BoostType::Bomb);
    EXPECT_EQ(Match3DataManager::CountBoost(BoostType::Bomb), 2);
}

TEST_F(Match3DataManagerTest, DeletedStarsAreNotSavedAndAClearLeavesAnEmptyPreference) {
    Match3DataManager::SetLvlStarts(1, 2);
    const std::string saved = Stored();
    // The deletion changes the record in memory alone; the preference keeps the text taken just
    // before.
    Match3DataManager::DeleteLvlStars(1);
    EXPECT_EQ(Match3DataManager::GetLvlStars(1, 0), 0);
    EXPECT_EQ(Stored(), saved);

    Match3DataManager::ClearSavedData();
    EXPECT_TRUE(engine::Preferences::HasKey(Match3DataManager::PPREFS_NAME_KEY));
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(Match3DataManager::Instance().lvlStarsDict.Count(), 0u);
}

}  // namespace
