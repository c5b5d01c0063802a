// Targets counted as pieces and block layers go, boosters armed, cancelled and spent, and the counters by their
// object names, on fixture boards and shipped levels.
#include <gtest/gtest.h>

#include "engine/text/Text.h"
#include "match3/meta/Match3DataManager.h"
#include "match3/play/BoostIcon.h"
#include "match3/play/Counter_.h"
#include "tests/match3/play/RunnerFixture.h"

namespace {

using joinery::testing::RunnerFixture;

// Icon and Shown work as a pair: Icon builds the object tree with its three named children, and
// Shown reads the active flag of one of them.
class TargetsAndBoostersTest : public RunnerFixture {
protected:
    BoostIcon& Icon(BoostType type, int stock) {
        engine::GameObject& object = engine::GameObject::Create("BoostIcon");
        // Shown dereferences what FindChild returns, so a child name a test passes to it has to be
        // one of these three.
        for (const char* child : {"Lock", "Icon", "Indicator"}) engine::GameObject::Create(child, &object);
        BoostIcon& icon = object.AddComponent<BoostIcon>();
        icon.type = type;
        // A stock of 0 buys nothing, which gives a test an icon for a booster the player does not
        // own.
        if (stock > 0) Match3DataManager::BuyBoost(type, stock);
        return icon;
    }
    static bool Shown(const BoostIcon& icon, const char* child) {
        return icon.GetGameObject().FindChild(child)->ActiveSelf();
    }
};

TEST_F(TargetsAndBoostersTest, TwoCollectTargetsOfOneColourAreMerged) {
    engine::GameObject& panel = engine::GameObject::Create("TargetBlock");
    engine::GameObject& first = engine::GameObject::Create("Ingr1", &panel);
    engine::GameObject& second = engine::GameObject::Create("Ingr2", &panel);
    // Both collect entries name item 2, which is colour 1, since the header counts items from 1
    // and the pieces count colours from 0. The two counts therefore add up in slot 0 as 5 + 7 =
    // 12, and slot 1 is left with 0 and None.
    LevelManager& runner = Board({"0 1 2", "1 2 0", "2 0 1"}, "MODE 1\nCOLLECT COUNT 5/7\nCOLLECT ITEMS 2/2\n");
    // The panel has to be set before InitTargets, because the merged targets decide which of its
    // two children stays active.
    runner.targetBlock = panel;
    runner.InitTargets();
    EXPECT_EQ(runner.GetIngrCountTarget(0), 12);
    EXPECT_EQ(runner.GetIngrCountTarget(1), 0);
    EXPECT_EQ(runner.collectItems[1], CollectItems::None);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
}

TEST_F(TargetsAndBoostersTest, ACollectCountDropsAsTheFlightStartsAndTheLastArrivalJudgesTheLevel) {
    // Colour 0 stands at (0,0), at (1,1) and in the striped piece at (0,2). The target of 2 is
    // thus met exactly by the two plain pieces, and only if the striped one is left out.
    LevelManager& runner = Board({"0 2 3", "1 0 1", "h 1 2"}, "MODE 1\nCOLLECT COUNT 2\nCOLLECT ITEMS 1\n");
    runner.currentLevel = 5;
    runner.SetGameStatus(Match3GameState::Playing);
    // The score is put at the first star, 100 by the fixture's header, so that the collect count
    // alone is left to decide the level.
    LevelManager::SetScore(runner.star1());
    // The striped piece is of the collected colour 0 but does not count, nor do the others of its row.
    Piece(0, 2)->DestroyItem();
    Idle(0.5f);
    // The neighbour's empty cell proves that the stripe did clear its row; without it the
    // unchanged count below would say little.
    EXPECT_EQ(Piece(1, 2), nullptr);
    EXPECT_EQ(runner.GetIngrCountTarget(0), 2);

    Piece(1, 1)->DestroyItem();
    // No frame has run since DestroyItem, so the count falls from 2 to 1 within that call, while
    // ingredientFly stays set until the flight lands.
    EXPECT_EQ(runner.GetIngrCountTarget(0), 1);
    EXPECT_TRUE(runner.ingredientFly);
    Idle(1.5f);
    EXPECT_FALSE(runner.ingredientFly);
    EXPECT_EQ(runner.gameStatus(), Match3GameState::Playing);

    Piece(0, 0)->DestroyItem();
    EXPECT_EQ(runner.GetIngrCountTarget(0), 0);
    // A count of 0 must not end the level yet: the piece is still in flight, and the win comes
    // only with its arrival during the idle time below.
    EXPECT_EQ(runner.gameStatus(), Match3GameState::Playing);
    Idle(1.5f);
    EXPECT_EQ(runner.gameStatus(), Match3GameState::Win);
}

TEST_F(TargetsAndBoostersTest, AnArmedBoosterLocksTheOthersAndIsCancelledWithoutSpending) {
    LevelManager& runner = StartShipped(1);
    BoostIcon& bomb = Icon(BoostType::Bomb, 3);
    BoostIcon& hand = Icon(BoostType::Hand, 2);
    runner.InGameBoosts = {Icon(BoostType::ExtraMoves, 0), Icon(BoostType::ExtraTime, 0), bomb, hand};

    bomb.ActivateBoost();
    EXPECT_EQ(runner.ActivatedBoost(), &bomb);
    EXPECT_TRUE(hand.IsLocked());
    EXPECT_TRUE(Shown(hand, "Lock"));
    EXPECT_FALSE(Shown(hand, "Icon"));
    // Tapping a locked icon has to leave the armed booster as it was, neither swapping it for the
    // hand nor disarming it.
    hand.ActivateBoost();
    EXPECT_EQ(runner.ActivatedBoost(), &bomb);

    // A second tap on the armed icon itself is the cancel. The stock is still 3 afterwards,
    // because arming takes nothing from it.
    bomb.ActivateBoost();
    EXPECT_EQ(runner.ActivatedBoost(), nullptr);
    EXPECT_FALSE(hand.IsLocked());
    EXPECT_EQ(Match3DataManager::CountBoost(BoostType::Bomb), 3);
}

TEST_F(TargetsAndBoostersTest, ABombBoosterIsSpentOnTheTapAndDestroysThePiece) {
    LevelManager& runner = StartShipped(1);
    BoostIcon& bomb = Icon(BoostType::Bomb, 3);
    runner.InGameBoosts = {bomb};
    bomb.ActivateBoost();
    Item* target = Piece(3, 3);
    // The piece is destroyed while frames run, so the raw pointer must not be used after that. The
    // handle can still be asked and turns false once the item is gone.
    const engine::Handle<Item> handle(*target);
    const engine::Vector3 at = target->GetTransform().Position();
    runner.PressAt({at.x, at.y});
    // Stock, arming and the drag block are checked before any frame runs: PressAt itself takes the
    // stock from 3 to 2, disarms the icon and blocks dragging. The piece goes during the next
    // second.
    EXPECT_EQ(Match3DataManager::CountBoost(BoostType::Bomb), 2);
    EXPECT_EQ(runner.ActivatedBoost(), nullptr);
    EXPECT_TRUE(runner.dragBlocked);
    Idle(1.0f);
    EXPECT_FALSE(handle);
    Idle(5.0f);
    EXPECT_FALSE(runner.dragBlocked);
    // Dragging comes back only after the longer wait, by which time the hole at (3,3) has been
    // filled with another piece.
    EXPECT_NE(Piece(3, 3), nullptr);
}

TEST_F(TargetsAndBoostersTest, AnEmptyStockArmsNothing) {
    LevelManager& runner = StartShipped(1);
    BoostIcon& bomb = Icon(BoostType::Bomb, 0);
    runner.InGameBoosts = {bomb};
    bomb.ActivateBoost();
    EXPECT_EQ(runner.ActivatedBoost(), nullptr);
}

TEST_F(TargetsAndBoostersTest, TheExtraBoostersAddWhatTheLevelCountsAndAreSpent) {
    struct Case {
        int level;
        BoostType type;
        int added;
    };
    // Level 1 counts moves and level 12 counts seconds. What is added follows the level and not
    // the booster: either type gives 5 on the first and 30 on the second.
    for (const Case& c : {Case{1, BoostType::ExtraMoves, 5}, Case{1, BoostType::ExtraTime, 5},
                          Case{12, BoostType::ExtraMoves, 30}, Case{12, BoostType::ExtraTime, 30}}) {
        LevelManager& runner = StartShipped(c.level);
        BoostIcon& icon = Icon(c.type, 2);
        runner.InGameBoosts = {icon};
        const int before = runner.Limit();
        icon.ActivateBoost();
        EXPECT_EQ(runner.Limit(), before + c.added) << c.level;
        // These boosters have no target to tap, so one of the 2 in stock is spent at once and none
        // stays armed.
        EXPECT_EQ(Match3DataManager::CountBoost(c.type), 1) << c.level;
        EXPECT_EQ(runner.ActivatedBoost(), nullptr);
        // StartShipped reuses the fixture's runner, so without Fresh the next case would start on
        // a game already being played, and the expected stock of 1 assumes nothing is left over
        // from the case before.
        Fresh();
    }
}

TEST_F(TargetsAndBoostersTest, PreLevelBoostersArePlacedOnceWhenTheBoardFills) {
    Singleton::match3OpenLevel = 1;
    LevelManager& runner = Manager();
    Step(0.1f);
    BoostIcon& packages = Icon(BoostType::Packages, 2);
    packages.ActivateBoost();
    EXPECT_TRUE(packages.check);
    EXPECT_EQ(runner.BoostPackage, 5);
    // Each tap toggles the choice, taking BoostPackage from 5 to 0 and back to 5, so the three
    // taps in all leave the packages chosen when the board fills.
    packages.ActivateBoost();
    EXPECT_EQ(runner.BoostPackage, 0);
    packages.ActivateBoost();

    runner.SetGameStatus(Match3GameState::PrepareGame);
    runner.SetGameStatus(Match3GameState::WaitForPopup);
    Idle(3.0f);
    int placed = 0;
    // The boost flag is required as well as the type, so a package without that flag is not
    // counted as placed.
    for (const Item* item : runner.GetItems()) placed += item && item->boost && item->currentType == ItemsTypes::PACKAGE;
    EXPECT_EQ(placed, 5);
    // Three taps cost one unit, 2 down to 1, so the spending belongs to the placement and not to
    // the tap. BoostPackage back at 0 leaves nothing to place a second time.
    EXPECT_EQ(Match3DataManager::CountBoost(BoostType::Packages), 1);
    EXPECT_EQ(runner.BoostPackage, 0);
}

TEST_F(TargetsAndBoostersTest, TheHandBoosterSwapsWithoutARunAndCountsNoMove) {
    // Each cell holds (column + row) modulo 4. Swapping (0,0) with (1,0) makes the top row 1 0 2 3
    // and the first column 1 1 2 3, so no run of three appears and only the booster lets the swap
    // stand.
    LevelManager& runner = Board({"0 1 2 3", "1 2 3 0", "2 3 0 1", "3 0 1 2"});
    runner.SetGameStatus(Match3GameState::Playing);
    BoostIcon& hand = Icon(BoostType::Hand, 1);
    runner.InGameBoosts = {hand};
    hand.ActivateBoost();
    Item* dragged = Piece(0, 0);
    // A negative x sends the piece to the right here, from column 0 to column 1.
    dragged->SwitchDirection({-0.5f, 0.0f, 0.0f});
    Idle(0.3f, 0.05f);
    EXPECT_EQ(Piece(1, 0), dragged);
    // The fixture's header gives a limit of 20, and it is still whole after the swap.
    EXPECT_EQ(runner.Limit(), 20);
    EXPECT_EQ(Match3DataManager::CountBoost(BoostType::Hand), 0);
}

TEST_F(TargetsAndBoostersTest, CountersShowTheLevelsNumbersByTheirNames) {
    LevelManager& runner = StartShipped(1);
    LevelManager::SetScore(120);
    Match3DataManager::SetLvlScore(1, 2000);
    struct Case {
        const char* name;
        const char* text;
    };
    // The failed menu's number is what remains to the target: 400 - 120 = 280.
    for (const Case& c : {Case{"ScoreMenu", "400"}, Case{"ScoreMenuFailed", "280"}, Case{"Score", "120"},
                          Case{"TargetScore", "400"}, Case{"Limit", "38"}, Case{"TargetBlocks", "0"},
                          Case{"TargetIngr1", "0"}, Case{"BestScore", "Best: 2000"}, Case{"Level", "Level 1"},
                          Case{"TargetDescription1", "Score 400 points"}}) {
        engine::GameObject& object = engine::GameObject::Create(c.name);
        Counter_& counter = object.AddComponent<Counter_>();
        // A counter picks its text by its object's name. One that gives no text yields "?" and
        // fails the comparison under its name.
        EXPECT_EQ(counter.TextFor(runner).value_or("?"), c.text) << c.name;
    }
}

TEST_F(TargetsAndBoostersTest, TheLimitRaisesItsAlarmBelowSixMovesAndAtThirtySeconds) {
    LevelManager& runner = StartShipped(1);
    Counter_& counter = engine::GameObject::Create("Limit").AddComponent<Counter_>();
    runner.SetLimit(6);
    // TextFor also updates the alarm, so it has to run after each SetLimit even where its text is
    // not used. With 6 moves nothing happens; 5 raises the alarm.
    counter.TextFor(runner);
    EXPECT_FALSE(counter.alarmShown);
    runner.SetLimit(5);
    counter.TextFor(runner);
    EXPECT_TRUE(counter.alarmShown);
    EXPECT_TRUE(counter.alert);
    // Everything from the move-counted level is gone after this, so the timed half works with its
    // own runner and counter.
    Fresh();

    LevelManager& timed = StartShipped(12);
    Counter_& clock = engine::GameObject::Create("Limit").AddComponent<Counter_>();
    timed.SetLimit(31);
    EXPECT_EQ(clock.TextFor(timed).value_or("?"), "00:31");
    EXPECT_FALSE(clock.alarmShown);
    timed.SetLimit(30);
    clock.TextFor(timed);
    EXPECT_TRUE(clock.alarmShown);
    // lastTime is kept to show that a further TextFor, one second later with the alarm already up,
    // does not set it off again.
    const double sounded = clock.lastTime;
    EXPECT_GE(sounded, 0.0);
    Idle(1.0f);
    clock.TextFor(timed);
    EXPECT_EQ(clock.lastTime, sounded);
}

}  // namespace
