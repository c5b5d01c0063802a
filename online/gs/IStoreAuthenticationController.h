#pragma once
// A sign-in adapter of the game-services manager.
#include <functional>
#include <memory>
#include <string>

#include "online/gs/PlayerProfile.h"

class IStoreAuthenticationController {
public:
    using Result = std::function<void(bool success, const std::string& message,
                                      std::shared_ptr<const IPlayerProfile> playerProfile)>;

    virtual ~IStoreAuthenticationController() = default;
    // None while nobody is signed in.
    virtual std::shared_ptr<const IPlayerProfile> PlayerProfile() const = 0;
    // A repeated call while one runs, or while signed in, is ignored (logged) and never answered.
    virtual void Authenticate(Result result) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;
};
