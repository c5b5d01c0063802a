#pragma once
// The adapter over the game's own cloud account: a stored cloud id signs the player in at once, without the
// window; without one the account's login window opens and its answer completes the sign-in.
#include <memory>

#include "online/gs/IStoreAuthenticationController.h"

class QuorCloudAuthenticationController final : public IStoreAuthenticationController {
public:
    std::shared_ptr<const IPlayerProfile> PlayerProfile() const override { return state_->profile; }
    void Authenticate(Result result) override;
    void SignOut() override;
    bool IsAuthenticated() const override { return state_->profile != nullptr; }

private:
    struct State {
        std::shared_ptr<const IPlayerProfile> profile;
        bool isAuthenticationInProcess = false;
    };
    static void Complete(State& state, bool success, const std::string& message, const Result& result);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};
