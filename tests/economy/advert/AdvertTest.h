/*
 * Common ground for advert tests: a game whose adverts are scripted and whose answers to the
 * player can be read back as text. Construction binds the scripted provider, publishes the game
 * data and builds the dialog; a test then reaches the advert manager, lets frames pass and
 * compares the dialog's message. The windows are registered with the theme before the dialog is
 * built from it.
 */
#pragma once
// A game with both advert services scripted, the remote settings, the timers and the message dialog.
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/tick/ThreadManager.h"
#include "core/tick/TimerController.h"
#include "economy/advert/AdvertManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptedAdvertProvider.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"

namespace economy::testing {

class AdvertTest : public joinery::testing::GameTest {
protected:
    // Passing false leaves the binding empty, so the scripted provider exists but is not put in
    // use.
    explicit AdvertTest(bool withAdverts = true) {
        if (withAdverts) binding.emplace(AdvertProvider::Use(adverts.provider));
        Singleton::Instance().gameDataManager = gameData;
        services.AddComponent<TimerController>();
        services.AddComponent<ThreadManager>();
        UiWindows::Register(theme);
        dialog = InfoActionDialogController::Build(theme, canvas);
        Step(0.0f);
    }

    static AdvertManager& Manager() { return AdvertManager::Instance(); }
    // A closed dialog reads as empty, so text left from an earlier message is not taken for a new
    // one.
    std::string Message() const { return dialog && dialog->IsActive() ? dialog->messageText->GetText() : std::string(); }
    void Seconds(double seconds) {
        // Time passes in frames of 0.1 s, rounded to the nearest frame: 0.5 gives five steps, 0.04
        // gives none.
        for (long frame = std::lround(seconds * 10.0); frame > 0; --frame) Step(0.1f);
    }

    std::shared_ptr<GameDataManager> gameData = GameDataManager::Create();
    engine::Theme theme;
    engine::GameObject& services = engine::GameObject::Create("Services");
    RemoteConfigManager& config = services.AddComponent<RemoteConfigManager>();
    engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
    InfoActionDialogController* dialog = nullptr;
    joinery::testing::ScriptedAdvertProvider adverts;
    // Declared after the adverts it refers to, so it is released before they are destroyed.
    std::optional<AdvertProvider::Binding> binding;
};

}  // namespace economy::testing
