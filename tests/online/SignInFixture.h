#pragma once
// The sign-in's world: the fake server holding the own cloud accounts and the cloud saves, the server client and configuration naming
// it, the message dialog, the login window and the profile-sync dialog on one canvas, and a game at a level.
#include <string>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/AssetFolder.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "online/OnlineWindows.h"
#include "online/cloud/QuorCloudWindowController.h"
#include "online/server/ServerApi.h"
#include "online/sync/ProfileSyncDialog.h"
#include "tests/core/server/OnlineTest.h"
#include "tests/support/FakeCloudAccounts.h"
#include "tests/support/FakeCloudSaves.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"

namespace online::testing {

class SignInFixture : public core::testing::OnlineTest {
protected:
    SignInFixture() {
        UiWindows::Register(theme);
        OnlineWindows::Register();
        canvas = &engine::form::FormBuilder::MakeCanvas("Canvas");
        UiWindows::BuildOverlay(theme, *canvas);
        dialog = InfoActionDialogController::Build(theme, *canvas);
        OnlineWindows::Build(theme, *canvas);
        config.SetServerNameURL(server.BaseUrl());
        server.Serve("cloud.php", accounts.Script());
        server.Serve("user.php", saves.Script());
        Singleton::Instance().gameDataManager = GameDataManager::Create();
        Settle();
    }

    QuorCloudWindowController& Window() { return *QuorCloudWindowController::Instance(); }
    ProfileSyncDialog& SyncDialog() { return *ProfileSyncDialog::Instance(); }
    PlayerState& Player() { return *GameDataManager::Instance()->playerState; }
    void Settle() {
        for (int frame = 0; frame < 8; ++frame) Step(0.25f);
    }
    // The message the dialog shows; "" while it is closed.
    std::string Message() {
        return dialog && dialog->IsActive() && dialog->messageText ? dialog->messageText->GetText() : std::string();
    }
    void CloseMessage() {
        if (dialog && dialog->IsActive()) dialog->CloseWindow();
        Settle();
    }
    // Typed into the open window, then its login or registration pressed and the reply waited for.
    void Submit(const std::string& email, const std::string& password, bool login) {
        Window().emailField->SetText(email);
        Window().passwordField->SetText(password);
        const std::size_t before = server.Requests("cloud.php").size();
        if (login)
            Window().LoginOnClick();
        else
            Window().RegistrationOnClick();
        if (!Window().loginButton->Interactable())
            FramesUntil([&] { return server.Requests("cloud.php").size() > before && Window().loginButton->Interactable(); });
        Settle();
    }

    engine::Theme theme = engine::Theme::Load(AssetFolder::Path() / "theme.json");
    engine::GameObject* canvas = nullptr;
    InfoActionDialogController* dialog = nullptr;
    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
    ServerApi& api = engine::GameObject::Create("ServerApi").AddComponent<ServerApi>();
    joinery::testing::FakeCloudAccounts accounts;
    // A sign-in asks for the cloud save's switch and syncs.
    joinery::testing::FakeCloudSaves saves;
};

}  // namespace online::testing
