/*
 * Turns the cloud account's answer into a player profile and guards against overlapping sign-ins.
 * The profile and the in-process flag live in a shared State, which the pending callback watches
 * weakly. Both the immediate and the window path end in Complete, which builds the profile from
 * the account.
 */
#include "online/cloud/QuorCloudAuthenticationController.h"

#include <utility>

#include "core/utils/DebugQuor.h"
#include "online/cloud/QuorCloud.h"

void QuorCloudAuthenticationController::Authenticate(Result result) {
    QuorCloud& account = QuorCloud::Instance();
    if (account.Authenticated()) {
        if (!state_->profile) Complete(*state_, true, "", result);
        return;
    }
    if (state_->isAuthenticationInProcess) {
        DebugQuor::LogWarning("Ignoring repeated call to Authenticate().");
        return;
    }
    // Set before the call because the account can answer at once, when there is no login window.
    // Set afterwards, it would undo the reset in Complete and block later attempts.
    state_->isAuthenticationInProcess = true;
    // The account can outlive this controller while holding the callback. The weak pointer lets
    // the state die with the controller, and a late answer then does nothing.
    account.Authenticate([weak = std::weak_ptr<State>(state_), result = std::move(result)](
                             bool success, const std::string& message) {
        if (const std::shared_ptr<State> state = weak.lock()) Complete(*state, success, message, result);
    });
}

void QuorCloudAuthenticationController::Complete(State& state, bool success, const std::string& message,
                                                 const Result& result) {
    // Cleared before the result is called, so the receiver may try again from inside it.
    state.isAuthenticationInProcess = false;
    if (success) {
        const QuorCloud& account = QuorCloud::Instance();
        state.profile = std::make_shared<::PlayerProfile>(account.userId(), account.UserName());
    }
    if (result) result(success, message, state.profile);
}

void QuorCloudAuthenticationController::SignOut() {
    // Both halves must go: with the account's id left in place, the next Authenticate would sign
    // the player straight back in.
    state_->profile.reset();
    QuorCloud::Instance().SignOut();
}
