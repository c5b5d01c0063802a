#pragma once
// The main screen as the factory scene holds it: the hub with its game manager, the main buttons, the eleven
// default windows and the framework's dialogs, on one canvas.
#include <memory>
#include <utility>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/object/Prefabs.h"
#include "tests/support/GameTest.h"
#include "ui/InfoActionDialogController.h"
#include "ui/InfoCloudDialog.h"
#include "ui/UiWindows.h"
#include "ui/WindowBottomDialogController.h"
#include "windows/MainScreen.h"
#include "windows/UIManager.h"

namespace windows::testing {

class MainScreenFixture : public joinery::testing::GameTest {
protected:
    // The theme's measures and colours are the test's to choose; by default none.
    explicit MainScreenFixture(engine::Theme look = {}) : theme(std::move(look)) {
        UiWindows::Register(theme);
        MainScreen::Register();
        canvas = &engine::form::FormBuilder::MakeCanvas("Canvas");
        engine::GameObject& hubObject = engine::GameObject::Create("UI");
        hubObject.AddComponent<GameManager>();
        hub = &hubObject.AddComponent<UIManager>();
        hub->uiViewOverlay = UiWindows::BuildOverlay(theme, *canvas);
        hub->prefabWindowTabButton = engine::Prefabs::Template(UiWindows::TabButtonTemplate);
        MainScreen::Build(theme, *canvas, *hub);
        dialog = InfoActionDialogController::Build(theme, *canvas);
        bottom = WindowBottomDialogController::Build(theme, *canvas);
        bubble = InfoCloudDialog::Build(theme, *canvas);
        Singleton::Instance().gameDataManager = std::make_shared<GameDataManager>();
        Singleton::Instance().gameDataManager->playerState = std::make_shared<PlayerState>();
    }

    PlayerState& player() { return *Singleton::Instance().gameDataManager->playerState; }
    // Long enough for any show or hide animation to end.
    void Settle() {
        for (int frame = 0; frame < 8; ++frame) Step(0.25f);
    }

    engine::Theme theme;
    engine::GameObject* canvas = nullptr;
    UIManager* hub = nullptr;
    InfoActionDialogController* dialog = nullptr;
    WindowBottomDialogController* bottom = nullptr;
    InfoCloudDialog* bubble = nullptr;
};

}  // namespace windows::testing
