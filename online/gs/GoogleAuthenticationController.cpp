/*
 * Signs in through the bound provider and keeps the resulting profile in shared state. The
 * signed-in answer comes from the provider, not from that profile, so the two can differ for a
 * while.
 */
#include "online/gs/GoogleAuthenticationController.h"

#include <utility>

#include "core/utils/DebugQuor.h"
#include "online/gs/GameServicesProvider.h"

void GoogleAuthenticationController::Authenticate(Result result) {
    GameServicesProvider* provider = GameServicesProvider::Current();
    if (!provider) {
        if (result) result(false, "no game services on this device", nullptr);
        return;
    }
    // A repeated call is dropped without calling result, so callers must not count on an answer.
    if (provider->IsSignedIn() || state_->inProcess) {
        DebugQuor::LogWarning("Ignoring repeated call to Authenticate().");
        return;
    }
    state_->inProcess = true;
    // Holding the state weakly lets a late answer be dropped once the controller is gone, when
    // result may refer to a destroyed owner.
    provider->SignIn([weak = std::weak_ptr<State>(state_),
                      result = std::move(result)](const GameServicesProvider::SignInResult& answer) {
        const std::shared_ptr<State> state = weak.lock();
        if (!state) return;
        // Lowered before result runs, because the callback may call Authenticate again to retry.
        state->inProcess = false;
        if (answer.success) state->profile = std::make_shared<PlayerProfileGoogle>(answer.id, answer.name);
        if (result) result(answer.success, answer.message, state->profile);
    });
}

void GoogleAuthenticationController::SignOut() {
    state_->profile.reset();
    if (GameServicesProvider* provider = GameServicesProvider::Current(); provider && provider->IsSignedIn())
        provider->SignOut();
}

bool GoogleAuthenticationController::IsAuthenticated() const {
    const GameServicesProvider* provider = GameServicesProvider::Current();
    return provider && provider->IsSignedIn();
}
