#pragma once
// A platform's game-services sign-in played by the test: each sign-in waits until the test answers it, the app
// may be missing and installed later, and what was asked is counted.
#include <optional>
#include <string>
#include <utility>

#include "online/gs/GameServicesProvider.h"

namespace online::testing {

class ScriptedGameServices final : public GameServicesProvider {
public:
    void SignIn(Completion done) override {
        ++signIns;
        pending_ = std::move(done);
    }
    bool IsSignedIn() const override { return signedIn; }
    void SignOut() override {
        ++signOuts;
        signedIn = false;
    }
    bool CanLaunchApp() const override { return installed; }

    bool Waiting() const { return static_cast<bool>(pending_); }
    // Answers the waiting sign-in.
    void Answer(bool success, std::string message = {}, std::string id = "gp-1") {
        Completion done = std::exchange(pending_, nullptr);
        signedIn = success;
        if (done) done({success, std::move(message), std::move(id), "Player"});
    }

    bool installed = true;
    bool signedIn = false;
    int signIns = 0;
    int signOuts = 0;

private:
    Completion pending_;
};

}  // namespace online::testing
