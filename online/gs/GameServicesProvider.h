#pragma once
// The platform's game-services sign-in as the game sees it: a sign-in with a completion, the signed-in flag,
// sign-out, and whether the game-services app can be launched. A device binds its provider; the desktop has none,
// so the game signs in through its own cloud account there.
#include <functional>
#include <string>

#include "engine/object/ScopedBinding.h"

class GameServicesProvider {
public:
    struct SignInResult {
        bool success = false;
        std::string message;
        std::string id;
        std::string name;
    };
    using Completion = std::function<void(const SignInResult&)>;
    using Binding = engine::ScopedBinding<GameServicesProvider, GameServicesProvider*>;

    virtual ~GameServicesProvider() = default;
    // The completion runs on the main thread, once.
    virtual void SignIn(Completion done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignOut() = 0;
    virtual bool CanLaunchApp() const = 0;

    // The bound provider, none on the desktop.
    static GameServicesProvider* Current() { return bound_; }
    // The provider must outlive the binding.
    [[nodiscard]] static Binding Use(GameServicesProvider& provider);

private:
    friend Binding;
    static void Set(GameServicesProvider* provider) { bound_ = provider; }

    static inline GameServicesProvider* bound_ = nullptr;
};
