#pragma once
// The own cloud account's script of the fake server: accounts by e-mail, each with the digest of its password and
// its cloud id. Registration (Method 1) of a new e-mail makes one (code 5 for a known one); login (Method 2) gives
// the id for the right password, 3 for a wrong one and 6 for an unknown e-mail.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "tests/support/FakeGameServer.h"

namespace joinery::testing {

class FakeCloudAccounts {
public:
    FakeScript Script();
    void Add(const std::string& email, const std::string& passwordDigest, const std::string& cloudId);
    int Count() const;

private:
    struct Account {
        std::string passwordDigest;
        std::string cloudId;
    };
    struct Book {
        mutable std::mutex mutex;
        std::map<std::string, Account> accounts;
        int made = 0;
    };
    std::shared_ptr<Book> book_ = std::make_shared<Book>();
};

}  // namespace joinery::testing
