#pragma once
// A live saved game with a wallet, the staff catalogues built as the main scene builds them, and the message dialog
// on a canvas; the clock set to a local time of the test's choosing.
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "factory/SceneObjectState.h"
#include "personnel/EmplRepositoryIniter.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "tests/support/GameTest.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"

namespace personnel::testing {

class PersonnelTest : public joinery::testing::GameTest {
protected:
    PersonnelTest() {
        Singleton::Instance().gameDataManager = gameData;
        engine::GameObject::Create("empl").AddComponent<EmplRepositoryIniter>().InitRepositories();
        UiWindows::Register(theme);
        dialog = InfoActionDialogController::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"));
    }

    void SetNow(engine::DateTime local) { clock->SetDeviceTime(local); }
    std::string Message() const { return dialog->messageText->GetText(); }

    // A new hire of that kind and level with the level's default name.
    static std::shared_ptr<ManState> Hire(ManType type, std::int32_t level) {
        return SceneObjectState::Create<ManState>(ManDescription::GetManItemId(type, level), type, level,
                                                  ManDescription::NameByLvl(level));
    }

    std::shared_ptr<GameDataManager> gameData = GameDataManager::Create();
    PlayerState& wallet = *gameData->playerState;
    engine::Theme theme;
    InfoActionDialogController* dialog = nullptr;
};

}  // namespace personnel::testing
