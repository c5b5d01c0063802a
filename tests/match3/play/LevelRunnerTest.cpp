// The level's life through the runner's states, the judging of the end as a table, the bonus after the target and
// what a win stores.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/view/Animator.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "match3/meta/Match3DataManager.h"
#include "story/tasks/PlayerTaskManager.h"
#include "story/tasks/PlayerTaskState.h"
#include "tests/match3/play/RunnerFixture.h"

namespace {

using joinery::testing::RunnerFixture;

// Drives the level runner from preparation to a win or a loss and checks what each state leaves
// behind. SetGameStatus both changes the state and does the work of entering it, so tests set the
// level, stars, score and limit first and enter the state last. CheckWinLose judges a level in
// play, while Step, Idle and Until let frames pass for slides, bonuses and cascades. Entering Win
// pays the stars, stores the improved results and advances loop and tasks, which later tests read
// from the wallet and the progress record.
class LevelRunnerTest : public RunnerFixture {};

// No test hands this object to the runner; root and name alone tie them together, so both must
// match what the runner looks for. It starts hidden, so a later ActiveSelf() proves that the
// runner showed it.
engine::GameObject& Banner(const char* root, const char* name) {
    engine::GameObject& parent = engine::GameObject::Create(root);
    engine::GameObject& child = engine::GameObject::Create(name, &parent);
    child.SetActive(false);
    return child;
}

TEST_F(LevelRunnerTest, ALevelGoesFromPrepareThroughTheBannerAndTheSlideToPlaying) {
    engine::GameObject& prePlay = Banner("Canvas", "PrePlay");
    int entered = 0, loaded = 0;
    LevelManager::OnEnterGame.Subscribe([&] { ++entered; });
    LevelManager::OnLevelLoaded.Subscribe([&] { ++loaded; });
    // Chooses the level that PrepareGame reads, so it has to be set before that state is entered.
    Singleton::match3OpenLevel = 1;
    LevelManager& runner = Manager();
    Step(0.1f);

    runner.SetGameStatus(Match3GameState::PrepareGame);
    EXPECT_EQ(runner.gameStatus(), Match3GameState::PrepareGame);
    EXPECT_TRUE(prePlay.ActiveSelf());
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(runner.passLevelCounter, 1);
    EXPECT_EQ(runner.Limit(), 38);
    // Preparation has read the limit but not yet filled the board; the list may be empty or hold
    // empty slots.
    EXPECT_TRUE(runner.GetItems().empty() || runner.GetItems().front() == nullptr);

    runner.SetGameStatus(Match3GameState::WaitForPopup);
    EXPECT_EQ(loaded, 3);  // the state's and the fill's two
    Step(0.1f);
    int pieces = 0;
    for (Item* item : runner.GetItems()) pieces += item != nullptr;
    EXPECT_EQ(pieces, 64);
    EXPECT_EQ(runner.gameStatus(), Match3GameState::WaitForPopup);
    // The fill must not leave a ready-made run of three, or the board would clear itself before
    // the first move.
    EXPECT_TRUE(runner.GetMatches(FindSeparating::NONE, 3).empty());

    EXPECT_TRUE(Until(Match3GameState::Playing, 1.5f));
    // The field settles where the board is centred.
    EXPECT_FLOAT_EQ(runner.gameField->GetTransform().Position().x, 0.6f - 1.2f * 8 * 0.5f);
    // The watchdog logs this text, so its absence shows that the slide ended by its own event.
    EXPECT_FALSE(log.Contains("never came"));
}

TEST_F(LevelRunnerTest, AFieldWhoseSlideNeverEndsStillPlaysAfterTheWatchdog) {
    Singleton::match3OpenLevel = 1;
    LevelManager& runner = Manager();
    Step(0.1f);
    runner.SetGameStatus(Match3GameState::PrepareGame);
    runner.SetGameStatus(Match3GameState::WaitForPopup);
    // A frozen animator never ends its clip.
    runner.gameField->GetComponent<engine::Animator>()->SetEnabled(false);
    // Still waiting after 3 s but playing before 6 s: the watchdog steps in between the two.
    EXPECT_FALSE(Until(Match3GameState::Playing, 3.0f));
    EXPECT_TRUE(Until(Match3GameState::Playing, 3.0f));
    EXPECT_TRUE(log.Contains("\"EndAnimGamField\" event never came"));
}

TEST_F(LevelRunnerTest, ALevelWhoseFileIsRefusedIsNotPrepared) {
    // Level 103 is one past the last, so there is no level to read and the state becomes Map, not
    // PrepareGame.
    Singleton::match3OpenLevel = 103;
    LevelManager& runner = Manager();
    runner.SetGameStatus(Match3GameState::PrepareGame);
    EXPECT_EQ(runner.gameStatus(), Match3GameState::Map);
    EXPECT_TRUE(log.Contains("not prepared"));
    EXPECT_FALSE(runner.gameField && runner.gameField->ActiveSelf());
}

TEST_F(LevelRunnerTest, EachStarScoreReachedShowsItsMarkAndMarksNeverGo) {
    LevelManager& runner = Board({"0 1 2", "1 2 0", "2 0 1"});
    std::array<engine::GameObject*, 3> marks{};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        marks[i] = &engine::GameObject::Create("Star");
        marks[i]->SetActive(false);
        runner.starsAnim[i] = *marks[i];
    }
    // Star scores 100, 300 and 500: one step past two of them at once.
    runner.PopupScore(300, {}, 0);
    // A score equal to a threshold counts as reached: 300 gives the second star, and 300 + 200 =
    // 500 the third.
    EXPECT_EQ(runner.stars, 2);
    EXPECT_TRUE(marks[0]->ActiveSelf());
    EXPECT_TRUE(marks[1]->ActiveSelf());
    EXPECT_FALSE(marks[2]->ActiveSelf());
    runner.PopupScore(200, {}, 0);
    EXPECT_EQ(runner.stars, 3);
    for (const engine::GameObject* mark : marks) EXPECT_TRUE(mark->ActiveSelf());
}

TEST_F(LevelRunnerTest, AFailedLevelOffersTheContinueAndEndsWhenNoLimitIsLeft) {
    engine::GameObject& preFailed = Banner("Match3CanvasGlobal", "PreFailed");
    // Placed beside PreFailed under the same root, so that both belong to one canvas.
    engine::GameObject& menuFailed = engine::GameObject::Create("MenuFailed", preFailed.Parent());
    menuFailed.SetActive(false);
    int lost = 0;
    LevelManager::OnLose.Subscribe([&] { ++lost; });
    LevelManager& runner = StartShipped(1);

    runner.SetLimit(0);
    runner.CheckWinLose();
    EXPECT_EQ(runner.gameStatus(), Match3GameState::PreFailed);
    EXPECT_TRUE(preFailed.ActiveSelf());

    // The continue adds five moves to the 0 left and returns to play.
    runner.GoOnFailed();
    EXPECT_EQ(runner.gameStatus(), Match3GameState::Playing);
    EXPECT_EQ(runner.Limit(), 5);
    // The end of the banner can still arrive after a continue. With moves left it must change
    // nothing; below, with the limit at 0, the same call ends the level.
    runner.OnPreFailedEnd();
    EXPECT_EQ(runner.gameStatus(), Match3GameState::Playing);

    runner.SetLimit(0);
    runner.CheckWinLose();
    runner.OnPreFailedEnd();
    EXPECT_EQ(runner.gameStatus(), Match3GameState::GameOver);
    EXPECT_TRUE(menuFailed.ActiveSelf());
    // Running out twice counts as one loss, since the first time was continued.
    EXPECT_EQ(lost, 1);
}

TEST_F(LevelRunnerTest, AContinueOnATimeLevelAddsThirtySeconds) {
    LevelManager& runner = StartShipped(12);
    ASSERT_EQ(runner.limitType, Match3LimitType::TIME);
    runner.SetLimit(0);
    // A time level gets 30 seconds where a level counted in moves gets 5.
    runner.GoOnFailed();
    EXPECT_EQ(runner.Limit(), 30);
    EXPECT_EQ(runner.gameStatus(), Match3GameState::Playing);
}

TEST_F(LevelRunnerTest, TheEndOfALevelIsJudgedByTargetLimitAndScore) {
    struct Case {
        const char* name;
        int level;
        Match3Target target;
        int limit, score, wanted, blocks;
        Match3GameState after;
    };
    // The first star stands at 100, so 100 passes and 99 fails. A score level is judged at its
    // limit, so even 900 goes on while moves are left. Other targets end the level as soon as they
    // are met with the first star. With moves left level 7 goes straight to Win and level 11 to
    // the bonus, but at 0 moves level 7 takes the bonus path too.
    const std::vector<Case> cases = {
        {"a score level with moves left goes on", 20, Match3Target::SCORE, 5, 900, 0, 0, Match3GameState::Playing},
        {"a score level at the limit with its score", 20, Match3Target::SCORE, 0, 100, 0, 0,
         Match3GameState::PreWinAnimations},
        {"a score level at the limit without", 20, Match3Target::SCORE, 0, 99, 0, 0, Match3GameState::PreFailed},
        {"level 7 reaching its target wins at once", 7, Match3Target::BLOCKS, 5, 100, 0, 0, Match3GameState::Win},
        {"level 11 reaching its target gets the bonus", 11, Match3Target::BLOCKS, 5, 100, 0, 0,
         Match3GameState::PreWinAnimations},
        {"a target reached at 0 moves still gets the bonus", 7, Match3Target::COLLECT, 0, 100, 0, 0,
         Match3GameState::PreWinAnimations},
        {"a target missed at the limit", 7, Match3Target::COLLECT, 0, 500, 1, 0, Match3GameState::PreFailed},
        {"a target reached without the first star goes on", 7, Match3Target::INGREDIENT, 3, 99, 0, 0,
         Match3GameState::Playing},
        {"blocks left go on", 11, Match3Target::BLOCKS, 3, 500, 0, 1, Match3GameState::Playing},
    };
    for (const Case& c : cases) {
        LevelManager& runner = Manager();
        runner.currentLevel = c.level;
        runner.target = c.target;
        runner.SetStar1(100);
        runner.SetStar3(1000);
        runner.SetLimit(c.limit);
        LevelManager::SetScore(c.score);
        // This is the number still to collect, so 0 means reached; the blocks below count down in
        // the same way.
        runner.SetIngrCountTarget(0, c.wanted);
        runner.SetTargetBlocks(c.blocks);
        runner.SetGameStatus(Match3GameState::Playing);
        runner.CheckWinLose();
        EXPECT_EQ(runner.gameStatus(), c.after) << c.name;
        Fresh();
    }
}

TEST_F(LevelRunnerTest, TheBonusTurnsMovesLeftIntoStripesUpToFifteenAndATimeLevelGetsEight) {
    struct Case {
        int level, limit;
        std::size_t stripes;
        int limitAfter;
    };
    // Of 20 moves 15 become stripes and 5 stay. A time level makes 8 stripes and keeps its 50
    // seconds.
    for (const Case& c : {Case{1, 20, 15, 5}, Case{12, 50, 8, 50}}) {
        LevelManager& runner = StartShipped(c.level);
        runner.SetLimit(c.limit);
        // The score stays at the first star, because three stars on entry would skip the bonus.
        LevelManager::SetScore(runner.star1());
        runner.SetGameStatus(Match3GameState::PreWinAnimations);
        // A piece stays marked over many steps of 0.05 s; the set counts it once. Fifteen stripes
        // at 0.5 s each take 7.5 s, which the 8 s of sampling cover.
        std::set<const Item*> striped;
        // The stripes come one each 0.5 s; then they fire.
        for (float t = 0.0f; t < 8.0f; t += 0.05f) {
            Step(0.05f);
            for (const Item* item : runner.GetItems())
                if (item && (item->nextType == ItemsTypes::HORIZONTAL_STRIPPED ||
                             item->nextType == ItemsTypes::VERTICAL_STRIPPED))
                    striped.insert(item);
        }
        EXPECT_EQ(striped.size(), c.stripes) << c.level;
        EXPECT_EQ(runner.Limit(), c.limitAfter) << c.level;
        EXPECT_TRUE(Until(Match3GameState::Win, 120.0f)) << c.level;
        Fresh();
    }
}

TEST_F(LevelRunnerTest, ThreeStarsBeforeTheBonusSkipItAndTheLevelIsWon) {
    engine::GameObject& banner = Banner("Canvas", "PreCompleteBanner");
    LevelManager& runner = StartShipped(1);
    runner.SetLimit(20);
    // Reaching the third star before the bonus leaves it nothing to earn, so no stripes are made
    // and all 20 moves stay unspent while the banner shows.
    LevelManager::SetScore(runner.star3());
    runner.SetGameStatus(Match3GameState::PreWinAnimations);
    Idle(2.0f);
    EXPECT_TRUE(banner.ActiveSelf());
    EXPECT_TRUE(runner.GetAllExtaItems().empty());
    EXPECT_EQ(runner.Limit(), 20);
    EXPECT_TRUE(Until(Match3GameState::Win, 3.5f));
    EXPECT_FALSE(banner.ActiveSelf());
}

TEST_F(LevelRunnerTest, AWinStoresStarsAndScoreOnlyWhenTheyImprove) {
    struct Case {
        int storedStars, storedScore, stars, score, starsAfter, scoreAfter;
    };
    // Stars and score are compared separately: with 1 star and 900 stored, a win of 2 stars and
    // 500 raises the stars and keeps the 900.
    for (const Case& c : {Case{0, 0, 2, 500, 2, 500}, Case{3, 900, 2, 500, 3, 900}, Case{1, 900, 2, 500, 2, 900},
                          Case{2, 400, 2, 500, 2, 500}}) {
        if (c.storedStars) Match3DataManager::SetLvlStarts(5, c.storedStars);
        if (c.storedScore) Match3DataManager::SetLvlScore(5, c.storedScore);
        LevelManager& runner = Manager();
        runner.currentLevel = 5;
        runner.stars = c.stars;
        LevelManager::SetScore(c.score);
        runner.SetGameStatus(Match3GameState::Win);
        EXPECT_EQ(Match3DataManager::GetLvlStars(5, 0), c.starsAfter) << c.storedStars << " " << c.stars;
        EXPECT_EQ(Match3DataManager::GetLvlScore(5, 0), c.scoreAfter) << c.storedScore << " " << c.score;
        Fresh();
    }
}

TEST_F(LevelRunnerTest, AWinPaysItsStarsJudgedByWhatTheLevelHeldBefore) {
    Singleton::Instance().gameDataManager = std::make_shared<GameDataManager>();
    Singleton::Instance().gameDataManager->playerState = PlayerState::Create();
    const PlayerState& wallet = *Singleton::Instance().gameDataManager->playerState;
    const double rub = wallet.MoneyRUB(), gold = wallet.MoneyGold(), rb = wallet.MoneyRb();
    Match3DataManager::SetLvlStarts(50, 1);
    LevelManager& runner = Manager();
    runner.currentLevel = 50;
    runner.stars = 2;
    // The payment has to be worked out before the new stars are stored. Were the 2 stars stored
    // first, the second star would count as a repeat and pay 10 Gold, not 25.
    runner.SetGameStatus(Match3GameState::Win);
    // The first star a repeat, the second new; no third.
    EXPECT_EQ(wallet.MoneyRUB() - rub, 345);
    EXPECT_EQ(wallet.MoneyGold() - gold, 25);
    EXPECT_EQ(wallet.MoneyRb(), rb);
    EXPECT_EQ(Match3DataManager::GetLvlStars(50, 0), 2);
}

TEST_F(LevelRunnerTest, TheLastThreeStarWinOfALoopStartsTheNext) {
    for (int level = 1; level < 102; ++level) Match3DataManager::SetLvlStarts(level, 3);
    LevelManager& runner = Manager();
    runner.currentLevel = 102;
    runner.stars = 3;
    // The win has to store level 102 before the loop is checked, or the set of 102 three-star
    // levels would still be one short.
    runner.SetGameStatus(Match3GameState::Win);
    EXPECT_EQ(Match3DataManager::Instance().loopCounter, 1);
}

TEST_F(LevelRunnerTest, TheThreeStarTaskCountsANewThreeStarLevelOrAnyOnTheLastLoop) {
    struct Case {
        int stars, stored, loop;
        bool counts;
    };
    // Three stars count when the level held fewer before. On the last loop a repeat counts as
    // well, since no further loop will clear the stars; two stars do not count even there.
    for (const Case& c : {Case{3, 0, 0, true}, Case{3, 2, 1, true}, Case{3, 3, 0, false}, Case{3, 3, 4, true},
                          Case{2, 0, 4, false}})
        EXPECT_EQ(LevelManager::CountsMatch3Star3(c.stars, c.stored, c.loop), c.counts)
            << c.stars << " " << c.stored << " " << c.loop;
}

}  // namespace

namespace {

// Every win advances the day's match-3 task; the week's three-star task only by the rule above.
TEST_F(LevelRunnerTest, AWinCountsTheMatch3Tasks) {
    auto game = std::make_shared<GameDataManager>();
    // A win also pays its stars, so the game needs a wallet besides the task manager.
    game->playerState = PlayerState::Create();
    game->playerTaskManager = std::make_shared<PlayerTaskManager>();
    const auto day = PlayerTaskState::Construct("PlayerTaskStateDayMatch3");
    const auto week = PlayerTaskState::Construct("PlayerTaskStateMatch3Star3");
    ASSERT_TRUE(day && week);
    game->playerTaskManager->taskList = {day, week};
    Singleton::Instance().gameDataManager = game;
    // The passes share one progress record with no Fresh() between them: the second win finds
    // three stars stored on loop 0, so the week's task stays at 1 while the day's reaches 2.
    for (const int expectedWeek : {1, 1}) {  // a new three-star level, then the same one again
        LevelManager& runner = Manager();
        runner.currentLevel = 7;
        runner.stars = 3;
        runner.SetGameStatus(Match3GameState::Win);
        EXPECT_EQ(week->GetDoneQty(), expectedWeek);
    }
    EXPECT_EQ(day->GetDoneQty(), 2);
}

TEST_F(LevelRunnerTest, ARunLeftOnTheBoardAfterTheBonusIsClearedAndTheLevelIsWon) {
    LevelManager& runner = Board({"0 0 0 1", "1 2 3 2", "2 3 1 3", "3 1 2 1"});
    // With no moves left the bonus has none to turn into stripes, so the run of three 0s in the
    // top row is what remains to be cleared before Win.
    runner.SetLimit(0);
    LevelManager::SetScore(runner.star1());
    runner.SetGameStatus(Match3GameState::PreWinAnimations);
    EXPECT_TRUE(Until(Match3GameState::Win, 12.0f));
    EXPECT_TRUE(runner.GetMatches(FindSeparating::NONE, 3).empty());
}

}  // namespace
