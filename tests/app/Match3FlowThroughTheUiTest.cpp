// The match-3 minigame as a player meets it: from the main screen's button to the level list, a level's play menu
// over the running factory, a level won by drags on the board, the win menu's rewards, and back to the running
// factory and the list, whose stars outlive a restart.
#include <gtest/gtest.h>

#include <string>

#include "core/Singleton.h"
#include "core/tick/Timer.h"
#include "engine/form/Form.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/UiProbe.h"
#include "match3/board/LevelManager.h"
#include "match3/menus/AnimationManager.h"
#include "match3/meta/Match3DataManager.h"
#include "match3/meta/Match3RewardManager.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "tests/match3/play/Match3Solver.h"
#include "tests/support/EndTutorial.h"
#include "ui/WindowController.h"
#include "windows/match3/Match3LvlListWindowController.h"
#include "windows/tiles/WindowTileIniterMatch3LvlList.h"
#include "windows/tiles/WindowTileIniterMatch3LvlTile.h"

namespace joinery::testing {
namespace {

// Bounds the loop in PlayByDrags, so a level that never reaches an end state fails the test
// instead of hanging it.
constexpr int MaxFrames = 20000;

// The helpers keep no state of their own: each call looks up the runner, menus, tiles and rows
// afresh, so the test holds no tile pointer across a tap that may rebuild the list.
class Match3FlowThroughTheUiTest : public PlayedFactoryFixture {
protected:
    static LevelManager& Runner() { return *LevelManager::Instance(); }
    static bool TimerStopped() { return Timer::Instance()->isStoped; }

    // Nothing here is checked for null, so the menu must exist and carry a Form. The test asserts
    // MenuShown first and only then reaches for a part.
    static engine::GameObject& MenuPart(std::string_view menu, std::string_view id) {
        return AnimationManager::FindMenu(menu)->GetComponent<engine::form::Form>()->GetObject(id);
    }
    // A missing menu or one without a WindowController counts as not shown. The cast drops the
    // const that came with the menu pointer so that IsActive can be called.
    static bool MenuShown(std::string_view name) {
        const engine::GameObject* menu = AnimationManager::FindMenu(name);
        const WindowController* window = menu ? menu->GetComponent<WindowController>() : nullptr;
        return window && const_cast<WindowController*>(window)->IsActive();
    }

    // The shown tile of a level; nullptr when its row is not on the list.
    static WindowTileIniterMatch3LvlTile* Tile(std::int32_t lvl) {
        // A tile may have no level info, so that is tested before LvlNum is read; inactive tiles
        // are passed over even when their number matches.
        for (auto* tile : engine::FindObjectsOfType<WindowTileIniterMatch3LvlTile>())
            if (tile->match3LvlInfo && tile->match3LvlInfo->LvlNum() == lvl && tile->GetGameObject().ActiveInHierarchy())
                return tile;
        return nullptr;
    }
    static std::vector<WindowTileIniterMatch3LvlTile*> ShownTiles() {
        std::vector<WindowTileIniterMatch3LvlTile*> shown;
        for (auto* tile : engine::FindObjectsOfType<WindowTileIniterMatch3LvlTile>())
            if (tile->match3LvlInfo && tile->GetGameObject().ActiveInHierarchy()) shown.push_back(tile);
        return shown;
    }
    static std::int32_t FirstShownLine() {
        std::int32_t first = 1000;
        for (auto* row : engine::FindObjectsOfType<WindowTileIniterMatch3LvlList>())
            if (row->match3LvlListItemDescription && row->GetGameObject().ActiveInHierarchy())
                first = std::min(first, row->match3LvlListItemDescription->LineNum());
        return first;
    }

    // Returns void because the ASSERT macros leave the function with a bare return; the caller
    // needs ASSERT_NO_FATAL_FAILURE to stop as well.
    void OpenList() {
        engine::GameObject& buttons = *Hub().mainButtonsPanel.Get();
        ASSERT_TRUE(TapChecked(buttons.GetComponent<engine::form::Form>()->GetObject("match3")));
        Settle();
        ASSERT_TRUE(Match3LvlListWindowController::IsShown());
    }

    // Each move the solver would choose, dragged on the screen, until the level ends.
    void PlayByDrags() {
        // The callback does nothing: only Settled and Choose are used here, and this loop advances
        // the frames itself.
        Match3Solver solver([](float) {});
        for (int frame = 0; frame < MaxFrames; ++frame) {
            // Read before the board is touched, so no drag is made on a finished level. A lost
            // level returns as quietly as a won one, which leaves the caller to check for Win.
            const Match3GameState state = Runner().gameStatus();
            if (state == Match3GameState::Win || state == Match3GameState::PreFailed ||
                state == Match3GameState::GameOver)
                return;
            // While the board is not settled the pass only spends a frame; a move is chosen from a
            // board at rest.
            if (Match3Solver::Settled(Runner())) {
                const auto move = solver.Choose(Runner());
                ASSERT_TRUE(move.has_value());
                // A move names one square and a direction: from column 2, row 3 the partner is
                // column 3, row 3 when across is set, otherwise column 2, row 4.
                const Square* from = Runner().GetSquare(move->col, move->row);
                const Square* to = Runner().GetSquare(move->across ? move->col + 1 : move->col,
                                                      move->across ? move->row : move->row + 1);
                ASSERT_TRUE(from && to);
                // The drag starts at the piece's world position, but its length is a difference of
                // two screen points, so both ends go through ScreenPoint.
                const engine::Vector3 start = from->item.Get()->GetTransform().Position();
                DragScene(start, ScreenPoint(to->item.Get()->GetTransform().Position()) - ScreenPoint(start));
            }
            Frames(1);
        }
        FAIL() << "the level never ended";
    }
};

TEST_F(Match3FlowThroughTheUiTest, ALevelIsChosenWonAndPaidAndTheFactoryRunsOnAfterIt) {
    Start(true);
    EndTutorial();
    Wallet().SetLvl(Match3LvlListWindowController::START_LVL);
    Settle();

    ASSERT_NO_FATAL_FAILURE(OpenList());
    EXPECT_EQ(FirstShownLine(), 1);
    // Level 1 must be enabled and every other shown tile disabled. An empty list would pass this
    // loop, which the assertion on Tile(1) below rules out.
    for (const WindowTileIniterMatch3LvlTile* tile : ShownTiles())
        EXPECT_EQ(tile->lvlIsEnabled, tile->match3LvlInfo->LvlNum() == 1) << tile->match3LvlInfo->LvlNum();

    // The play menu over the running factory, with what each star pays.
    ASSERT_NE(Tile(1), nullptr);
    ASSERT_TRUE(TapChecked(Tile(1)->GetGameObject()));
    Settle();
    ASSERT_TRUE(MenuShown(AnimationManager::MENU_PLAY));
    EXPECT_FALSE(TimerStopped());
    // Index 0 holds the one-star reward, and the ids below follow the same order. The amounts are
    // kept for the payout checks after the win.
    const std::int32_t rewards[] = {Match3RewardManager::CalcReward(1, 1), Match3RewardManager::CalcReward(1, 2),
                                    Match3RewardManager::CalcReward(1, 3)};
    const char* const rewardIds[] = {"agReward", "auReward", "rbReward"};
    for (int star = 0; star < 3; ++star)
        EXPECT_EQ(engine::UiProbe::Text(MenuPart(AnimationManager::MENU_PLAY, rewardIds[star])),
                  Singleton::Int2Str(rewards[star], true));

    // Play stops the factory and the level comes in.
    const double rub = Wallet().MoneyRUB();
    const double gold = Wallet().MoneyGold();
    const std::int32_t experience = Wallet().Experience();
    ASSERT_TRUE(TapChecked(MenuPart(AnimationManager::MENU_PLAY, "play")));
    EXPECT_TRUE(TimerStopped());
    EXPECT_FALSE(Match3LvlListWindowController::IsShown());
    // Waits up to 600 frames and stops as soon as the level is playable; the assertion after it
    // tells a timeout from success.
    for (int i = 0; i < 600 && Runner().gameStatus() != Match3GameState::Playing; ++i) Frames(1);
    ASSERT_EQ(Runner().gameStatus(), Match3GameState::Playing);

    ASSERT_NO_FATAL_FAILURE(PlayByDrags());
    ASSERT_EQ(Runner().gameStatus(), Match3GameState::Win);
    // Copied now because it is compared again after the menu is closed and after the restart.
    const std::int32_t stars = Runner().stars;
    ASSERT_GE(stars, 1);
    Settle();
    ASSERT_TRUE(MenuShown(AnimationManager::MENU_COMPLETE));
    // A win has at least one star, so the first reward is always due. The second is added from two
    // stars up: with one star gold must be unchanged, with two or three it grows by rewards[1]
    // once.
    EXPECT_DOUBLE_EQ(Wallet().MoneyRUB(), rub + rewards[0]);
    EXPECT_DOUBLE_EQ(Wallet().MoneyGold(), gold + (stars >= 2 ? rewards[1] : 0));
    EXPECT_EQ(engine::UiProbe::Text(MenuPart(AnimationManager::MENU_COMPLETE, "rewardAg")),
              Singleton::Int2Str(rewards[0], true));

    // Closing goes back to the running factory and the list: level 1's stars and level 2 open.
    ASSERT_TRUE(TapChecked(MenuPart(AnimationManager::MENU_COMPLETE, "continue")));
    Settle();
    EXPECT_EQ(Runner().gameStatus(), Match3GameState::Map);
    EXPECT_FALSE(TimerStopped());
    EXPECT_EQ(Wallet().Experience(), experience + 1);
    ASSERT_TRUE(Match3LvlListWindowController::IsShown());
    ASSERT_NE(Tile(1), nullptr);
    EXPECT_EQ(Tile(1)->starsCnt, stars);
    EXPECT_TRUE(Tile(1)->star1->ActiveSelf());
    ASSERT_NE(Tile(2), nullptr);
    EXPECT_TRUE(Tile(2)->lvlIsEnabled);
    // One win opens just the next level, so level 3 must still be locked.
    EXPECT_FALSE(Tile(3)->lvlIsEnabled);
    AuditButtons();

    Restart();
    // Asks the data manager and not a tile, so the check rests on what survived the restart
    // without opening the list again.
    EXPECT_EQ(Match3DataManager::GetLvlStars(1, 0), stars);
}

}  // namespace
}  // namespace joinery::testing
