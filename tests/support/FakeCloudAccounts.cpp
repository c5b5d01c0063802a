/*
 * Plays the account service for tests: the script given to the server, the accounts a test adds
 * and the count all work on one shared book under its mutex.
 */
#include "tests/support/FakeCloudAccounts.h"

#include <fmt/format.h>

namespace joinery::testing {

FakeScript FakeCloudAccounts::Script() {
    // The script holds its own share of the book, so it keeps working after this object is gone.
    return [book = book_](const FakeRequest& request) {
        const auto reply = [](int code, const std::string& id = {}) {
            return FakeReply{.body = fmt::format(R"({{"ResponseCode": {0}, "CloudId": "{1}"}})", code, id)};
        };
        const std::string email = request.Field("Email");
        const std::string password = request.Field("Password");
        if (email.empty() || password.empty()) return reply(1);
        std::lock_guard lock(book->mutex);
        const auto found = book->accounts.find(email);
        if (request.Field("Method") == "1") {
            if (found != book->accounts.end()) return reply(5);
            const std::string id = fmt::format("cloud-{0}", ++book->made);
            book->accounts[email] = {password, id};
            return reply(0, id);
        }
        // Every method other than 1 is treated as a login.
        if (found == book->accounts.end()) return reply(6);
        if (found->second.passwordDigest != password) return reply(3);
        return reply(0, found->second.cloudId);
    };
}

void FakeCloudAccounts::Add(const std::string& email, const std::string& passwordDigest, const std::string& cloudId) {
    std::lock_guard lock(book_->mutex);
    // Replaces an account already known by this e-mail; the counter for made ids does not move.
    book_->accounts[email] = {passwordDigest, cloudId};
}

int FakeCloudAccounts::Count() const {
    std::lock_guard lock(book_->mutex);
    return static_cast<int>(book_->accounts.size());
}

}  // namespace joinery::testing
