#pragma once
// The store's pieces on a scene of their own: a live new game saved to a data folder of the test's, the one-shot
// timers, the message dialog, the store window with its packs and help, the store-wait indicator, the server
// client, and the scripted store bound as the platform's.
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "core/preload/PreloaderOverlays.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/tick/TimerController.h"
#include "economy/store/PurchaseController.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "online/server/ServerApi.h"
#include "tests/core/server/OnlineTest.h"
#include "tests/support/ScriptedStoreProvider.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"
#include "windows/store/DonateStoreResponsePreloader.h"
#include "windows/store/DonateWindowController.h"
#include "windows/store/StoreWindows.h"

namespace economy::testing {

using Zorv::Core::IAP::PurchaseController;

inline constexpr const char* GoldPack = "joinery.gold.small";
inline constexpr double GoldPackAmount = 50.0;

class StoreTest : public core::testing::OnlineTest {
protected:
    // Without a store, the desktop's case: nothing bound in the platform's place.
    explicit StoreTest(bool withStore = true) {
        if (withStore) storeBinding.emplace(StoreProvider::Use(store));
        Singleton::Instance().gameDataManager = gameData;
        wallet.SetMoneyRUB(0.0);
        wallet.SetMoneyGold(0.0);
        services.AddComponent<TimerController>();
        UiWindows::Register(theme);
        PreloaderOverlays::Register();
        StoreWindows::Register();
        engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
        dialog = InfoActionDialogController::Build(theme, canvas);
        StoreWindows::Build(theme, canvas);
        Step(0.0f);
    }

    static PurchaseController& Controller() { return PurchaseController::Instance(); }
    static bool Waiting() { return DonateStoreResponsePreloader::Instance()->IsActive(); }
    // The dialog's message; empty while it is closed.
    std::string Message() const { return dialog->IsActive() ? dialog->messageText->GetText() : std::string(); }
    // Frames of a tenth of a second.
    void Seconds(double seconds) {
        for (long frame = std::lround(seconds * 10.0); frame > 0; --frame) Step(0.1f);
    }
    void Initialise() {
        Controller().InitUnityPurchasing();
        Step(0.0f);
    }

    std::shared_ptr<GameDataManager> gameData = GameDataManager::Create();
    PlayerState& wallet = *gameData->playerState;
    engine::Theme theme;
    engine::GameObject& services = engine::GameObject::Create("Services");
    RemoteConfigManager& config = services.AddComponent<RemoteConfigManager>();
    ServerApi& api = services.AddComponent<ServerApi>();
    InfoActionDialogController* dialog = nullptr;
    joinery::testing::ScriptedStoreProvider store;
    std::optional<StoreProvider::Binding> storeBinding;
};

}  // namespace economy::testing
