#pragma once
// Who a sign-in adapter signed in: the id the server knows the player by, and a name.
#include <string>
#include <utility>

class IPlayerProfile {
public:
    virtual ~IPlayerProfile() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;
};

class PlayerProfile : public IPlayerProfile {
public:
    PlayerProfile(std::string id, std::string name) : id_(std::move(id)), name_(std::move(name)) {}
    const std::string& Id() const override { return id_; }
    const std::string& Name() const override { return name_; }

private:
    std::string id_;
    std::string name_;
};

class PlayerProfileGoogle final : public PlayerProfile {
public:
    using PlayerProfile::PlayerProfile;
};
