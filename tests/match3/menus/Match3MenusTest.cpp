// The minigame's menus over a running level: the failed menu's retry, the pause menu's ways back to play, the Gold
// continues, the win menu's stars and rewards, a play menu left without Play, the booster shop and info, the target
// views and failed checks, and the tutorial's pages.
#include <gtest/gtest.h>

#include "core/lang/LangManager.h"
#include "match3/play/Match3Screen.h"
#include "tests/match3/menus/Match3MenusFixture.h"

namespace joinery::testing {
namespace {

using Match3MenusTest = Match3MenusFixture;

// Puts a level into a chosen state, works the menus as a player would, and checks what shows, the
// game's status and the wallet. Tests start a level through the fixture's Run, or open just its
// play menu with RunMatch3Game, and reach a loss by setting the limit to 0 and calling
// CheckWinLose instead of playing it out. Idle calls between the steps let menus finish opening or
// closing before Shown is asked. Loops that need a clean wallet, stock or clock for their next
// case end with Rebuild.
TEST_F(Match3MenusTest, TheFailedMenusPlayRetriesTheSameLevelFromItsPlayMenu) {
    LevelManager& runner = Run(2);
    runner.SetLimit(0);
    runner.CheckWinLose();
    ASSERT_EQ(runner.gameStatus(), Match3GameState::PreFailed);
    Idle(0.5f);
    ASSERT_TRUE(Shown(AnimationManager::PRE_FAILED));

    // Running out of moves first leaves the level at PreFailed, where a continue is still
    // possible. Giving up is what turns it into GameOver and brings the failed menu.
    Menu(AnimationManager::PRE_FAILED).GiveUp();
    Idle(0.5f);
    EXPECT_EQ(runner.gameStatus(), Match3GameState::GameOver);
    ASSERT_TRUE(Shown(AnimationManager::MENU_FAILED));

    Menu(AnimationManager::MENU_FAILED).Play();
    Idle(0.5f);
    // A retry does not restart the board at once: the run ends, the status returns to Map, and the
    // play menu waits for Play. The level number has to survive this, or the menu would start
    // another level.
    EXPECT_EQ(runner.gameStatus(), Match3GameState::Map);
    EXPECT_FALSE(Match3Manager::match3IsRunned);
    EXPECT_FALSE(Shown(AnimationManager::MENU_FAILED));
    EXPECT_TRUE(Shown(AnimationManager::MENU_PLAY));
    EXPECT_EQ(Singleton::match3OpenLevel, 2);
}

TEST_F(Match3MenusTest, ThePauseMenuResumesByPlayAndByClosing) {
    // Both ways out must have the same effect, so each runs as its own case in a new world.
    for (void (AnimationManager::*leave)() : {&AnimationManager::Play, &AnimationManager::CloseMenu}) {
        LevelManager& runner = Run(1);
        ASSERT_TRUE(AnimationManager::ShowMenu(AnimationManager::MENU_PAUSE));
        Step(0.1f);
        ASSERT_EQ(runner.gameStatus(), Match3GameState::Pause);
        // The pause stops the clock itself, so a way out that forgot to restore the scale would
        // leave the level frozen.
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        (Menu(AnimationManager::MENU_PAUSE).*leave)();
        // Asked before any waiting: the status and the clock come back within the call itself,
        // while the menu is given half a second to disappear.
        EXPECT_EQ(runner.gameStatus(), Match3GameState::Playing);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        Idle(0.5f);
        EXPECT_FALSE(Shown(AnimationManager::MENU_PAUSE));
        Rebuild();
    }
}

TEST_F(Match3MenusTest, TheGoldContinueAddsTheExtraMovesOnceAndNeedsThePrice) {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    // Falls back to 1 Gold when there is no config, and lifts a configured price of 0 to 1, so the
    // continue costs something in either case.
    const std::int32_t price = std::max(1, config ? config->Match3PriceContinueGame() : 1);
    LevelManager& runner = Run(1);
    // Exactly the price, so the first purchase empties the wallet and the second attempt has
    // nothing to pay with.
    Wallet().SetMoneyGold(price);
    runner.SetLimit(0);
    runner.CheckWinLose();
    Idle(0.5f);
    auto& buy = *Part(AnimationManager::PRE_FAILED, "buyContinue").GetComponent<engine::UIButton>();
    ASSERT_TRUE(buy.Interactable());

    Menu(AnimationManager::PRE_FAILED).BuyFailed(&buy);
    EXPECT_EQ(Wallet().MoneyGold(), 0.0);
    EXPECT_EQ(runner.gameStatus(), Match3GameState::Playing);
    EXPECT_EQ(runner.Limit(), LevelManager::EXTRA_FAILED_MOVES);
    // The pressed button is disabled by the purchase, which keeps a second press from paying again
    // for the same loss.
    EXPECT_FALSE(buy.Interactable());

    // Out again with nothing left to pay: the offer stays and the level waits.
    Idle(1.0f);
    // The same runner loses a second time, without a rebuild, to show that the button disabled by
    // the first purchase works again when the menu reopens.
    runner.SetLimit(0);
    runner.CheckWinLose();
    Idle(0.5f);
    EXPECT_TRUE(buy.Interactable());
    Menu(AnimationManager::PRE_FAILED).BuyFailed(&buy);
    EXPECT_EQ(runner.gameStatus(), Match3GameState::PreFailed);
    EXPECT_TRUE(Shown(AnimationManager::PRE_FAILED));
    // The refused purchase must not grant moves either: the limit stays at the 0 it was set to.
    EXPECT_EQ(runner.Limit(), 0);
}

TEST_F(Match3MenusTest, TheWinMenuShowsTheStarsOneByOneAndOnlyTheCurrenciesWon) {
    LevelManager& runner = Run(50);
    // The menu is opened directly, without winning the level, so the stars it shows and the reward
    // it lists are both set up by hand for two stars.
    runner.stars = 2;
    Match3RewardManager::Instance().RewardPlayer(50, 2);
    ASSERT_TRUE(AnimationManager::ShowMenu(AnimationManager::MENU_COMPLETE));
    const auto star = [](int n) {
        return AnimationManager::FindMenu(AnimationManager::MENU_COMPLETE)
            ->GetComponent<engine::form::Form>()
            ->GetObject("Star" + std::to_string(n))
            .ActiveSelf();
    };
    // The waits bracket each star: none at 0.1 seconds, the first by 0.4, the second after that
    // but by 0.9. The third is still hidden at 1.9 seconds, because only two were earned.
    Step(0.1f);
    EXPECT_FALSE(star(1));
    Idle(0.3f);
    EXPECT_TRUE(star(1));
    EXPECT_FALSE(star(2));
    Idle(0.5f);
    EXPECT_TRUE(star(2));
    Idle(1.0f);
    EXPECT_FALSE(star(3));

    // The ids name the amount texts; a currency that was not won hides the parent, so its whole
    // row goes and not just the number.
    const auto row = [](std::string_view id) {
        return Part(AnimationManager::MENU_COMPLETE, id).Parent()->ActiveSelf();
    };
    EXPECT_TRUE(row("rewardAg"));
    EXPECT_TRUE(row("rewardAu"));
    EXPECT_FALSE(row("rewardRb"));
    EXPECT_EQ(Part(AnimationManager::MENU_COMPLETE, "rewardAg").GetComponent<engine::Text>()->GetText(),
              Singleton::Int2Str(Match3RewardManager::Instance().FullRewardAg(), true));
}

TEST_F(Match3MenusTest, APlayMenuLeftWithoutPlayHidesTheMinigameOverTheRunningFactory) {
    // Opens the play menu without pressing its Play, unlike Run, so no level is being played when
    // the menu closes.
    manager->RunMatch3Game(3);
    Idle(0.5f);
    ASSERT_TRUE(Shown(AnimationManager::MENU_PLAY));
    EXPECT_EQ(InitScript::openLevel, 3);
    Menu(AnimationManager::MENU_PLAY).CloseMenu();
    Idle(0.5f);
    EXPECT_FALSE(manager->match3CanvasesGO->ActiveSelf());
    // Passes whether or not a level runner exists at this point: without one the status counts as
    // Map.
    EXPECT_EQ(LevelManager::Instance() ? LevelManager::Instance()->gameStatus() : Match3GameState::Map,
              Match3GameState::Map);
    EXPECT_FALSE(Match3Manager::match3IsRunned);
}

}  // namespace
}  // namespace joinery::testing

namespace joinery::testing {
namespace {

TEST_F(Match3MenusTest, AnEmptyBoosterOpensTheShopWhoseBoughtPackFillsTheStock) {
    LevelManager& runner = Run(1);
    auto& icon = engine::GameObject::Create("BoostBomb").AddComponent<BoostIcon>();
    icon.type = BoostType::Bomb;
    // The empty stock is what makes the activation below open the shop, so it is checked first.
    ASSERT_EQ(Match3DataManager::CountBoost(BoostType::Bomb), 0);
    icon.ActivateBoost();
    Idle(0.5f);
    ASSERT_TRUE(Shown(AnimationManager::BOOST_SHOP));
    // The runner stands for "no booster chosen" with a special empty icon, not a null, so that
    // icon is what to compare with.
    EXPECT_EQ(runner.ActivatedBoost(), runner.emptyBoostIcon.Get()) << "nothing is armed";
    // Packs are counted from 0 and the shop's labels from 1: Pack(1) is the one shown by Count2
    // and BuyBoost2.
    const Match3Purchase::BoostPack pack = Match3Purchase::Pack(1);
    const auto text = [](const char* id) {
        return Part(AnimationManager::BOOST_SHOP, id).GetComponentInChildren<engine::Text>(true)->GetText();
    };
    EXPECT_EQ(text("Count2"), "x" + std::to_string(pack.count));
    EXPECT_EQ(text("BuyBoost2"), std::to_string(pack.price));

    // One Gold short: nothing is bought and the shop stays.
    Wallet().SetMoneyGold(pack.price - 1);
    BoostShop::Find()->BuyBoost(1);
    EXPECT_EQ(Match3DataManager::CountBoost(BoostType::Bomb), 0);
    EXPECT_EQ(Wallet().MoneyGold(), pack.price - 1);
    // Exactly the price must be enough, and it leaves 0. The failed attempt before it changed
    // neither stock nor wallet, so the final count is this one pack.
    Wallet().SetMoneyGold(pack.price);
    BoostShop::Find()->BuyBoost(1);
    Idle(0.5f);
    EXPECT_EQ(Match3DataManager::CountBoost(BoostType::Bomb), pack.count);
    EXPECT_EQ(Wallet().MoneyGold(), 0.0);
    EXPECT_FALSE(Shown(AnimationManager::BOOST_SHOP));
}

}  // namespace
}  // namespace joinery::testing

namespace joinery::testing {
namespace {

TEST_F(Match3MenusTest, ThePlayMenuShowsTheLevelsTargetViews) {
    // A null firstCount marks a level with no first item to show, whose count text is then not
    // looked at.
    struct Case {
        int level;
        bool ingr1, ingr2, blocks, score;
        const char* firstCount;
    };
    // A score level, one collect item (its empty second hidden), two, a blocks level, two ingredients.
    const Case cases[] = {{1, false, false, false, true, nullptr},
                          {2, true, false, false, false, "14"},
                          {4, true, true, false, false, "10"},
                          {11, false, false, true, false, nullptr},
                          {17, true, true, false, false, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LevelManager& runner = Manager();
        // Filled before the menu opens, so the picture a target resolves to can be recognised by
        // name. On level 2 the menu has to pick the entry at index 4, "item:1".
        runner.ingrediendSprites = {"", "ingr:1", "ingr:2", "item:0", "item:1", "item:2", "item:3", "item:4", "item:5"};
        manager->RunMatch3Game(c.level);
        Idle(0.5f);
        ASSERT_TRUE(Shown(AnimationManager::MENU_PLAY));
        EXPECT_EQ(ActiveIn(AnimationManager::MENU_PLAY, "Ingr1"), c.ingr1);
        EXPECT_EQ(ActiveIn(AnimationManager::MENU_PLAY, "Ingr2"), c.ingr2);
        EXPECT_EQ(ActiveIn(AnimationManager::MENU_PLAY, "Blocks"), c.blocks);
        EXPECT_EQ(ActiveIn(AnimationManager::MENU_PLAY, "ScoreTarget"), c.score);
        // The star target stays hidden here on each level; it appears in the pre-failed menu once
        // a score falls short.
        EXPECT_FALSE(ActiveIn(AnimationManager::MENU_PLAY, "StarTarget"));
        if (c.firstCount)
            EXPECT_EQ(PartOf(AnimationManager::MENU_PLAY, "Ingr1Count").GetComponent<engine::Text>()->GetText(),
                      c.firstCount);
        if (c.level == 2) EXPECT_EQ(PictureOf(AnimationManager::MENU_PLAY, "Ingr1"), "item:1");
        // Closing without Play leaves the minigame, so the next level can open in the same world.
        // A view left on by the previous level would show up here, since nothing is rebuilt
        // between cases.
        Menu(AnimationManager::MENU_PLAY).CloseMenu();
        Idle(0.5f);
    }
}

TEST_F(Match3MenusTest, TheFailedChecksMarkWhatIsLeftOfTheTargets) {
    // Level 4 collects two items: the first is done, three of the second are left, and the score is short.
    LevelManager& runner = Run(4);
    // Index 0 feeds the Ingr1 views and index 1 the Ingr2 views. The values are what is still to
    // collect, so 0 means met and 3 must appear as the count.
    runner.SetIngrCountTarget(0, 0);
    runner.SetIngrCountTarget(1, 3);
    // A score of 0 is under the first star, which is what makes the star target show as failed
    // further down.
    LevelManager::SetScore(0);
    runner.SetLimit(0);
    runner.CheckWinLose();
    Idle(0.5f);
    ASSERT_TRUE(Shown(AnimationManager::PRE_FAILED));
    const auto on = [](std::string_view id) { return ActiveIn(AnimationManager::PRE_FAILED, id); };
    EXPECT_TRUE(on("Ingr1True"));
    EXPECT_FALSE(on("Ingr1Failed"));
    EXPECT_FALSE(on("Ingr1Count")) << "a met target shows no count";
    EXPECT_FALSE(on("Ingr2True"));
    EXPECT_TRUE(on("Ingr2Failed"));
    EXPECT_TRUE(on("Ingr2Count"));
    EXPECT_EQ(PartOf(AnimationManager::PRE_FAILED, "Ingr2Count").GetComponent<engine::Text>()->GetText(), "3");
    EXPECT_TRUE(on("StarTarget"));
    EXPECT_TRUE(on("StarTargetFailed"));
    EXPECT_FALSE(on("ScoreTarget"));
    EXPECT_FALSE(on("Blocks"));
    // The picture depends on how the level is limited: on this one the continue hands out moves,
    // so the button shows the extra moves booster.
    EXPECT_EQ(PictureOf(AnimationManager::PRE_FAILED, "boostIconBuy"), Match3Screen::BoostPicture(BoostType::ExtraMoves))
        << "the continue adds moves on a move level";

    // Given up, the failed menu marks the same.
    Menu(AnimationManager::PRE_FAILED).GiveUp();
    Idle(0.5f);
    ASSERT_TRUE(Shown(AnimationManager::MENU_FAILED));
    EXPECT_TRUE(ActiveIn(AnimationManager::MENU_FAILED, "Ingr2Failed"));
    EXPECT_TRUE(ActiveIn(AnimationManager::MENU_FAILED, "Ingr1True"));
}

TEST_F(Match3MenusTest, TheGoldContinueMenuPaysOrStaysAndItsCloseLosesTheLevel) {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    // The floor of 1 also keeps the case that is one short from going below 0 Gold.
    const std::int32_t price = std::max(1, config ? config->Match3PriceContinueGame() : 1);
    struct Case {
        double gold;
        bool continues;
    };
    // Exactly the price is enough; one short is not.
    for (const Case c : {Case{static_cast<double>(price), true}, Case{static_cast<double>(price - 1), false}}) {
        SCOPED_TRACE(c.gold);
        LevelManager& runner = Run(1);
        Wallet().SetMoneyGold(c.gold);
        runner.SetLimit(0);
        // This menu is opened by name, because the check used by the other tests leads to the
        // pre-failed menu instead.
        ASSERT_TRUE(AnimationManager::ShowMenu(AnimationManager::MENU_PRE_GAME_OVER));
        Idle(0.5f);
        // In this menu Play is the purchase: it takes the Gold and continues, or does nothing if
        // the Gold is short.
        Menu(AnimationManager::MENU_PRE_GAME_OVER).Play();
        Idle(0.5f);
        EXPECT_EQ(Shown(AnimationManager::MENU_PRE_GAME_OVER), !c.continues);
        if (c.continues) {
            EXPECT_EQ(Wallet().MoneyGold(), 0.0);
            EXPECT_EQ(runner.gameStatus(), Match3GameState::Playing);
            EXPECT_EQ(runner.Limit(), LevelManager::EXTRA_FAILED_MOVES);
        } else {
            EXPECT_EQ(Wallet().MoneyGold(), c.gold);
            EXPECT_EQ(runner.Limit(), 0);
            // Turning the offer down is what loses the level. Until then the unpaid menu stays
            // open and could still be paid.
            Menu(AnimationManager::MENU_PRE_GAME_OVER).CloseMenu();
            Idle(0.5f);
            EXPECT_FALSE(Shown(AnimationManager::MENU_PRE_GAME_OVER));
            EXPECT_EQ(runner.gameStatus(), Match3GameState::GameOver);
            EXPECT_TRUE(Shown(AnimationManager::MENU_FAILED));
        }
        Rebuild();
    }
}

TEST_F(Match3MenusTest, ThePauseMenusHowToPlayTurnsTheTutorialsPagesAndPlayResumes) {
    for (bool byPlay : {true, false}) {
        SCOPED_TRACE(byPlay);
        // Made anew in each pass, since the rebuild at the end replaces the world this object
        // lives in. The tutorial keeps the name of its current page picture here.
        auto& assets = engine::GameObject::Create("BundleAssetManager").AddComponent<BundleAssetManager>();
        LevelManager& runner = Run(1);
        ASSERT_TRUE(AnimationManager::ShowMenu(AnimationManager::MENU_PAUSE));
        Step(0.1f);
        Menu(AnimationManager::MENU_PAUSE).Info();
        Idle(0.5f);
        EXPECT_FALSE(Shown(AnimationManager::MENU_PAUSE));
        ASSERT_TRUE(Shown(AnimationManager::TUTORIAL));
        // Swapping the pause menu for the tutorial must not resume the game in between, though
        // closing the pause menu by itself does.
        EXPECT_EQ(runner.gameStatus(), Match3GameState::Pause) << "the level waits while the pages show";

        const auto page = [] { return PictureOf(AnimationManager::TUTORIAL, "Page"); };
        auto& previous = *PartOf(AnimationManager::TUTORIAL, "previous").GetComponent<engine::UIButton>();
        auto& next = *PartOf(AnimationManager::TUTORIAL, "next").GetComponent<engine::UIButton>();
        EXPECT_EQ(page(), "m3tutorial_1");
        previous.OnClick().Invoke();
        EXPECT_EQ(page(), "m3tutorial_1") << "no page before the first";
        // From page 1, four presses reach page 5; the other two must change nothing, neither
        // running past the end nor wrapping round to the first.
        for (int n = 0; n < 6; ++n) next.OnClick().Invoke();
        EXPECT_EQ(page(), "m3tutorial_5") << "none after the last";
        EXPECT_EQ(assets.match3TutorialSpriteBundle, "m3tutorial_5");
        // Compares with the bare key, so a page whose text was never looked up is caught.
        EXPECT_NE(PartOf(AnimationManager::TUTORIAL, "PageText").GetComponent<engine::Text>()->GetText(), "M3_TUTORIAL_5");

        AnimationManager& tutorial = Menu(AnimationManager::TUTORIAL);
        // The tutorial was reached from the pause menu, yet both exits go straight back to play
        // and not to the pause menu.
        byPlay ? tutorial.PlayTutorial() : tutorial.CloseMenu();
        Idle(0.5f);
        EXPECT_FALSE(Shown(AnimationManager::TUTORIAL));
        EXPECT_EQ(runner.gameStatus(), Match3GameState::Playing);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_TRUE(assets.match3TutorialSpriteBundle.empty()) << "the page is let go with the menu";
        Rebuild();
    }
}

TEST_F(Match3MenusTest, ThePlayMenusBoostersButtonShowsWhatEachBoosterDoes) {
    manager->RunMatch3Game(1);
    Idle(0.5f);
    PartOf(AnimationManager::MENU_PLAY, "boostInfo").GetComponent<engine::UIButton>()->OnClick().Invoke();
    Idle(0.5f);
    ASSERT_TRUE(Shown(AnimationManager::BOOST_INFO));
    EXPECT_TRUE(Shown(AnimationManager::MENU_PLAY)) << "the play menu waits under it";
    for (const auto& [type, key] : {std::pair{BoostType::Packages, "M3_BOOST_PACKAGES"}, std::pair{BoostType::Hand, "M3_BOOST_HAND"}}) {
        // The text's id ends in the booster's enum number, so renumbering the enum would break the
        // link between a booster and its description.
        const std::string id = "InfoText" + std::to_string(static_cast<int>(type));
        EXPECT_EQ(PartOf(AnimationManager::BOOST_INFO, id).GetComponent<engine::Text>()->GetText(), LangManager::Translate(key));
    }
    // Closing the info must take away the top menu alone and leave the play menu as it was.
    Menu(AnimationManager::BOOST_INFO).CloseMenu();
    Idle(0.5f);
    EXPECT_FALSE(Shown(AnimationManager::BOOST_INFO));
    EXPECT_TRUE(Shown(AnimationManager::MENU_PLAY));
}

}  // namespace
}  // namespace joinery::testing
