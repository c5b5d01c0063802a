// A picture of a board mid-level as the workshop scene shows it: the runner and its panels built as the scene
// builds them, a shipped level collecting two colours played a few moves by the first swap a player would see, then drawn by SDL's
// offscreen driver. It goes into JOINERY_FIXTURE_DIR when the build sets it, else into a folder under the
// temporary directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/Singleton.h"
#include "core/utils/AssetFolder.h"
#include "core/utils/Random.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/look/Match3Art.h"
#include "engine/scene/Camera2D.h"
#include "engine/ui/UiProbe.h"
#include "engine/widgets/UiImage.h"
#include "match3/board/LevelManager.h"
#include "match3/play/Match3Screen.h"
#include "tests/support/GameTest.h"
#include "tests/support/Match3Swap.h"
#include "tests/support/OffscreenPicture.h"
#include "windows/UIManager.h"

namespace joinery::testing {
namespace {

// A collect level of two colours, so that both target panels show.
constexpr int Level = 4;
constexpr int Moves = 3;

std::filesystem::path PictureFolder() {
    if (const char* dir = std::getenv("JOINERY_FIXTURE_DIR"); dir && *dir) return dir;
    return std::filesystem::temp_directory_path() / "joinery_match3";
}

class Match3PictureTest : public GameTest {
protected:
    // The level mid-play on an offscreen window; false without a video driver.
    bool OpenLevel() {
        if (!screen.Open({1920, 1080}, theme.ColorOf("background"), "match3")) return false;
        engine::GameObject::Create("Main Camera").AddComponent<engine::Camera2D>();
        auto& hub = engine::GameObject::Create("UI").AddComponent<UIManager>();
        engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
        runner = Match3Screen::Build(theme, canvas, &hub);
        if (!runner) return false;
        screen.app->Step(2);
        Random::InitState(3);
        Singleton::match3OpenLevel = Level;
        runner->SetGameStatus(Match3GameState::PrepareGame);
        // The target banner's end, as the level list's menus will close it.
        engine::GameObject::Find("Canvas")->FindChild("PrePlay")->SetActive(false);
        runner->SetGameStatus(Match3GameState::WaitForPopup);
        for (int i = 0; i < 600 && runner->gameStatus() != Match3GameState::Playing; ++i) screen.app->Step(1);
        return runner->gameStatus() == Match3GameState::Playing;
    }

    // The first swap a player would see, made as a finger moving right or down makes it.
    bool PlayAMove() {
        const auto swap = FirstMatchingSwap(*runner);
        if (!swap) return false;
        const bool across = swap->first->square->row == swap->second->square->row;
        swap->first->SwitchDirection(across ? engine::Vector3{-0.5f, 0.0f, 0.0f} : engine::Vector3{0.0f, 0.5f, 0.0f});
        // The swap starts, then its cascade settles.
        for (int i = 0; i < 10 && !runner->dragBlocked; ++i) screen.app->Step(1);
        for (int i = 0; i < 600 && runner->dragBlocked; ++i) screen.app->Step(1);
        return true;
    }

    engine::Theme theme = engine::Theme::Load(AssetFolder::Path() / "theme.json");
    OffscreenPicture screen;
    LevelManager* runner = nullptr;
};

TEST_F(Match3PictureTest, ABoardMidLevelIsDrawn) {
    if (!OpenLevel()) GTEST_SKIP() << "no video driver to draw the board with";
    const std::int32_t limit = runner->Limit();
    for (int i = 0; i < Moves; ++i) EXPECT_TRUE(PlayAMove());
    EXPECT_LT(runner->Limit(), limit);
    EXPECT_EQ(runner->gameStatus(), Match3GameState::Playing);
    // The two collected colours show on their panels: the file's items 4 and 2 are colours 3 and 1.
    for (const auto& [panel, colour] : {std::pair{"Ingr1", 3}, std::pair{"Ingr2", 1}}) {
        const engine::GameObject* picture = engine::UiProbe::Find(panel)->FindChild("Icon")->FindChild("Picture");
        EXPECT_EQ(picture->GetComponent<engine::UiImage>()->Sprite(),
                  engine::Match3Art::PieceName(colour, engine::Match3PieceForm::Plain));
        EXPECT_TRUE(picture->ActiveInHierarchy()) << panel;
    }
    EXPECT_TRUE(screen.Save(PictureFolder() / "match3-board.png", 2));
}

}  // namespace
}  // namespace joinery::testing
