#pragma once
// The cloud saves of the fake server's "user.php": each player's last upload kept by identity (the "Facebook"
// field the own cloud account sends). Method 1 keeps the upload, 2 gives its summary, 3 the whole of it, 5 and 6
// read and write a field; a player with nothing kept is not found ("1"). A test may answer uploads with another
// code.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "tests/support/FakeGameServer.h"

namespace joinery::testing {

class FakeCloudSaves {
public:
    static constexpr const char* IdentityField = "Facebook";

    FakeScript Script();
    // The fields of the player's last kept upload, none when nothing is kept.
    std::optional<std::map<std::string, std::string>> Kept(const std::string& playerId) const;
    // The code uploads are answered with; "0" keeps them, another code keeps nothing.
    void AnswerUploadsWith(std::string code);

private:
    struct Store {
        mutable std::mutex mutex;
        std::map<std::string, std::map<std::string, std::string>> saves;
        std::string uploadCode = "0";
    };
    std::shared_ptr<Store> store_ = std::make_shared<Store>();
};

}  // namespace joinery::testing
