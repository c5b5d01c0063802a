#pragma once
// The adapter over the platform's game-services sign-in (the bound GameServicesProvider).
#include <memory>

#include "online/gs/IStoreAuthenticationController.h"

class GoogleAuthenticationController final : public IStoreAuthenticationController {
public:
    std::shared_ptr<const IPlayerProfile> PlayerProfile() const override { return state_->profile; }
    void Authenticate(Result result) override;
    void SignOut() override;
    bool IsAuthenticated() const override;

private:
    // Held weakly by a pending completion, which may come after the adapter is gone.
    struct State {
        std::shared_ptr<const IPlayerProfile> profile;
        bool inProcess = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
