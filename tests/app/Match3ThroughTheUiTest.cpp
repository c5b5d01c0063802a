// A match-3 level in the real workshop scene, started as the level list will start it and played by dragging a
// piece on the screen: the board and its panels stand at the match-3 camera's place, hidden before and after, with
// nothing of the factory in the camera's view, and a swap scores and spends a move on the counters a player reads.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Camera2D.h"
#include "engine/ui/UiProbe.h"
#include "match3/board/LevelManager.h"
#include "match3/play/BoostIcon.h"
#include "match3/play/Match3Screen.h"
#include "tests/app/PlayedGameFixture.h"
#include "tests/support/Match3Swap.h"

namespace joinery::testing {
namespace {

// Level 1: a moves level with a score target.
constexpr int Level = 1;

class Match3ThroughTheUiTest : public PlayedGameFixture {
protected:
    static LevelManager& Runner() { return *LevelManager::Instance(); }

    static bool Shown(std::string_view name) {
        const engine::GameObject* object = engine::UiProbe::Find(name);
        return object && object->ActiveInHierarchy();
    }

    // The level list's part, not built yet: the factory stops, the level is prepared, and the target banner's end
    // lets the board come in.
    void OpenLevel() {
        Singleton::match3OpenLevel = Level;
        GameManager::Instance()->StopMainGame();
        Runner().SetGameStatus(Match3GameState::PrepareGame);
        ASSERT_TRUE(Shown("PrePlay"));
        engine::UiProbe::Find("PrePlay")->SetActive(false);
        Runner().SetGameStatus(Match3GameState::WaitForPopup);
        for (int i = 0; i < 600 && Runner().gameStatus() != Match3GameState::Playing; ++i) Frames(1);
        Settle();
    }

    // Every drawable of the world that is not the board's lies out of the camera's view.
    static std::optional<std::string> FactoryInView() {
        const engine::Camera2D* camera = engine::Camera2D::Main();
        const engine::Rect view = camera->ViewRect();
        // Room for the largest factory sprite around its object's place.
        constexpr float Margin = 8.0f;
        const engine::GameObject& board = Runner().GetGameObject();
        for (const engine::Drawable* drawable : engine::FindObjectsOfType<engine::Drawable>()) {
            const engine::GameObject* object = &drawable->GetGameObject();
            bool ours = false;
            for (const engine::GameObject* at = object; at && !ours; at = at->Parent()) ours = at == &board;
            if (ours || !object->ActiveInHierarchy()) continue;
            const engine::Vector3 p = object->GetTransform().Position();
            if (p.x > view.x - Margin && p.x < view.XMax() + Margin && p.y > view.y - Margin &&
                p.y < view.YMax() + Margin)
                return object->Name();
        }
        return std::nullopt;
    }
};

TEST_F(Match3ThroughTheUiTest, ALevelPlaysOnItsOwnBoardInTheWorkshopScene) {
    Start(true);
    ASSERT_NE(LevelManager::Instance(), nullptr);
    for (const char* hidden : {"Match3Screen", "PrePlay", "NoMoreMatches", "PreCompleteBanner"})
        EXPECT_FALSE(Shown(hidden)) << hidden;

    OpenLevel();
    ASSERT_EQ(Runner().gameStatus(), Match3GameState::Playing);
    const engine::Camera2D* camera = engine::Camera2D::Main();
    EXPECT_NEAR(camera->Position().x, Match3Screen::Place.x, 1.0f);
    EXPECT_EQ(FactoryInView(), std::nullopt);
    // Every cell of the board is on screen.
    for (int row = 0; row < Runner().maxRows; ++row)
        for (int col = 0; col < Runner().maxCols; ++col)
            if (const Square* square = Runner().GetSquare(col, row))
                EXPECT_TRUE(camera->ViewRect().Contains(
                    {square->GetTransform().Position().x, square->GetTransform().Position().y}))
                    << col << "," << row;
    EXPECT_TRUE(Shown("Match3Screen"));
    EXPECT_TRUE(Shown("ScoreTarget"));
    EXPECT_FALSE(Shown("Blocks"));
    EXPECT_TRUE(Shown("BoostExtraMoves"));
    EXPECT_FALSE(Shown("BoostExtraTime"));
    const std::int32_t limit = Runner().Limit();
    EXPECT_EQ(engine::UiProbe::Text("Limit"), std::to_string(limit));
    EXPECT_EQ(engine::UiProbe::Text("Score"), "0");

    const auto swap = FirstMatchingSwap(Runner());
    ASSERT_TRUE(swap.has_value());
    const engine::Vector2 step = ScreenPoint(swap->second->GetTransform().Position()) -
                                 ScreenPoint(swap->first->GetTransform().Position());
    DragScene(swap->first->GetTransform().Position(), step);
    for (int i = 0; i < 600 && Runner().dragBlocked; ++i) Frames(1);
    Settle();
    EXPECT_EQ(Runner().Limit(), limit - 1);
    EXPECT_GT(LevelManager::Score(), 0);
    EXPECT_EQ(engine::UiProbe::Text("Limit"), std::to_string(limit - 1));
    EXPECT_EQ(engine::UiProbe::Text("Score"), std::to_string(LevelManager::Score()));

    // Back to the map, as the menus will go: the board and its panels go.
    Runner().SetGameStatus(Match3GameState::Map);
    Settle();
    EXPECT_FALSE(Shown("Match3Screen"));
    EXPECT_FALSE(Runner().gameField && Runner().gameField->ActiveInHierarchy());
}

}  // namespace
}  // namespace joinery::testing
