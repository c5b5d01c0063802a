// Pictures of the match-3 level list, a few levels won, of a level's play menu over it, and of the menus around a
// level (booster info, the tutorial's pages, the continues, the failed menu's checks, the shop), drawn offscreen for
// a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/GameManager.h"
#include "core/assets/BundleAssetManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/AssetFolder.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/scene/Camera2D.h"
#include "match3/menus/AnimationManager.h"
#include "match3/menus/BoostShop.h"
#include "match3/menus/Match3TutorialPages.h"
#include "match3/menus/Match3Menus.h"
#include "match3/meta/Match3DataManager.h"
#include "match3/meta/Match3Manager.h"
#include "match3/play/Match3Screen.h"
#include "tests/support/GameTest.h"
#include "tests/support/OffscreenPicture.h"
#include "ui/UiWindows.h"
#include "ui/WindowController.h"
#include "windows/UIManager.h"
#include "windows/match3/Match3LvlListWindowController.h"
#include "windows/match3/Match3Windows.h"

namespace joinery::testing {
namespace {

// An empty JOINERY_FIXTURE_DIR counts as unset. Without the second check it would give an empty
// path, and the pictures would land relative to the working directory instead of in joinery_match3
// under the system's temporary folder.
std::filesystem::path PictureFolder() {
    if (const char* dir = std::getenv("JOINERY_FIXTURE_DIR"); dir && *dir) return dir;
    return std::filesystem::temp_directory_path() / "joinery_match3";
}

// Both tests call Open first and skip when it returns false, so a machine without a video driver
// reports a skip, not a failure. The manager stays null until Open has run through.
class Match3WindowsPictureTest : public GameTest {
protected:
    // The minigame's windows on an offscreen window; false without a video driver.
    bool Open() {
        // The window is tried before anything else is made, so a missing driver leaves no
        // half-built scene behind.
        if (!screen.Open({1920, 1080}, theme.ColorOf("background"), "match3-windows")) return false;
        UiWindows::Register(theme);
        engine::GameObject::Create("Main Camera").AddComponent<engine::Camera2D>();
        // The booster packs' counts and prices.
        engine::GameObject::Create("Services").AddComponent<RemoteConfigManager>();
        engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
        engine::GameObject& hubObject = engine::GameObject::Create("UI");
        hubObject.AddComponent<GameManager>();
        UIManager& hub = hubObject.AddComponent<UIManager>();
        hub.uiViewOverlay = UiWindows::BuildOverlay(theme, canvas);
        // The save and its player state must exist before SetLvl can write into them. The level is
        // the list's own START_LVL, so the set-up follows that constant if it changes.
        Singleton::Instance().gameDataManager = std::make_shared<GameDataManager>();
        Singleton::Instance().gameDataManager->playerState = PlayerState::Create();
        Singleton::Instance().gameDataManager->playerState->SetLvl(Match3LvlListWindowController::START_LVL);
        Match3Screen::Build(theme, canvas, &hub);
        Match3Windows::Build(theme, canvas, hub);
        // Match3Menus::Build returns the manager that the tests start levels with. A null one
        // makes Open return false as well.
        manager = Match3Menus::Build(theme, canvas);
        screen.app->Step(2);
        return manager != nullptr;
    }

    // The theme is loaded while the fixture is constructed, because Open already needs its
    // background colour for the window.
    engine::Theme theme = engine::Theme::Load(AssetFolder::Path() / "theme.json");
    OffscreenPicture screen;
    Match3Manager* manager = nullptr;
};

TEST_F(Match3WindowsPictureTest, TheLevelListAndAPlayMenuAreDrawn) {
    if (!Open()) GTEST_SKIP() << "no video driver to draw the windows with";
    // 1 + lvl % 3 runs through 2, 3, 1: level 1 gets two stars, level 2 three, level 3 one. Eight
    // levels therefore show each star count at least twice in the picture.
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) Match3DataManager::SetLvlStarts(lvl, 1 + lvl % 3);
    Match3LvlListWindowController::Show();
    EXPECT_TRUE(screen.Save(PictureFolder() / "match3-level-list.png", 40));
    EXPECT_TRUE(Match3LvlListWindowController::IsShown());

    // Level 9 is the first one without stars after the eight set above. The list is not closed
    // before it, so the play menu is drawn over the list.
    manager->RunMatch3Game(9);
    EXPECT_TRUE(screen.Save(PictureFolder() / "match3-play-menu.png", 40));
    EXPECT_TRUE(AnimationManager::FindMenu(AnimationManager::MENU_PLAY)->GetComponent<WindowController>()->IsActive());
}

TEST_F(Match3WindowsPictureTest, TheMenusAroundALevelAreDrawn) {
    if (!Open()) GTEST_SKIP() << "no video driver to draw the windows with";
    engine::GameObject::Create("BundleAssetManager").AddComponent<BundleAssetManager>();
    // A level collecting two items, nothing collected yet.
    manager->RunMatch3Game(4);
    EXPECT_TRUE(screen.Save(PictureFolder() / "match3-play-menu-targets.png", 40));
    const auto menu = [](std::string_view name) {
        return AnimationManager::FindMenu(name)->GetComponent<AnimationManager>();
    };
    // The play menu is closed so that it does not show up in the pictures that follow.
    menu(AnimationManager::MENU_PLAY)->Close();
    // Each row pairs a menu's name with its picture's file, and the loop treats them alike except
    // for the tutorial.
    const struct {
        std::string_view name;
        const char* file;
    } menus[] = {{AnimationManager::BOOST_INFO, "match3-boost-info.png"},
                 {AnimationManager::TUTORIAL, "match3-tutorial.png"},
                 {AnimationManager::PRE_FAILED, "match3-pre-failed.png"},
                 {AnimationManager::MENU_FAILED, "match3-failed.png"},
                 {AnimationManager::MENU_PRE_GAME_OVER, "match3-pre-game-over.png"}};
    for (const auto& [name, file] : menus) {
        // A menu that does not show ends the test here, since the picture and the Close below
        // would have nothing to work on.
        ASSERT_TRUE(AnimationManager::ShowMenu(name));
        // The tutorial has several pages, so one is chosen before its picture is taken.
        if (name == AnimationManager::TUTORIAL)
            AnimationManager::FindMenu(name)->GetComponent<Match3TutorialPages>()->ShowPage(3);
        EXPECT_TRUE(screen.Save(PictureFolder() / file, 40)) << file;
        menu(name)->Close();
        // The closed menu gets two steps before the next one is shown, so that two menus do not
        // share a picture.
        screen.app->Step(2);
    }
    // The shop is drawn for one booster, so it is reached through Find and given the bomb instead
    // of going through the table.
    BoostShop::Find()->SetBoost(BoostType::Bomb);
    EXPECT_TRUE(screen.Save(PictureFolder() / "match3-boost-shop.png", 40));
}

}  // namespace
}  // namespace joinery::testing
