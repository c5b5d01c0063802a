/*
 * Counts the seconds of a store wait while its object is active. Show restarts the count, and
 * Update either adds the frame's time or, past the limit, ends the wait.
 */
#include "windows/store/DonateStoreResponsePreloader.h"

#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "economy/store/PurchaseController.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "windows/store/DonateWindowController.h"

DonateStoreResponsePreloader* DonateStoreResponsePreloader::Instance() {
    return SceneService<DonateStoreResponsePreloader>::Find();
}

void DonateStoreResponsePreloader::Show() {
    ResetTimeOut();
    GetGameObject().SetActive(true);
}

void DonateStoreResponsePreloader::Hide() { GetGameObject().SetActive(false); }

void DonateStoreResponsePreloader::Update() {
    try {
        if (timeOutCounter > timeOutConnect) {
            // Hiding comes first, so the indicator is gone even if a call below throws, and with
            // the object inactive the timeout isn't handled again on the next frame.
            Hide();
            // A store that never answers would otherwise block every later purchase of the session.
            Zorv::Core::IAP::PurchaseController::Instance().StoreWaitTimedOut();
            DonateWindowController::ShowStoreNotRespondMessage();
            return;
        }
        timeOutCounter += engine::Time::DeltaTime();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("DonateStoreResponsePreloader.Update() | {0}", error.what()));
    }
}
