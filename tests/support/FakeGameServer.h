#pragma once
// A stand-in for the makers' server in tests: cpp-httplib on 127.0.0.1 with a port the system picks, serving the
// scripts a test registers and recording every request it receives. It stops with the object; a reply held for the
// test is released then at the latest, and never waits longer than HoldLimit.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace joinery::testing {

struct FakeRequest {
    std::string method;
    // Without the leading "/": "datetime.php".
    std::string script;
    // Form fields of a POST, in the order they were sent.
    std::vector<std::pair<std::string, std::string>> fields;

    // The value of the first field of that name; empty when there is none.
    std::string Field(const std::string& name) const;
};

struct FakeReply {
    int status = 200;
    std::string body;
    // Close the connection after the headers, so the client sees a broken answer.
    bool drop = false;
    // Keep the client waiting until the test calls ReleaseHeld.
    bool hold = false;
};

using FakeScript = std::function<FakeReply(const FakeRequest&)>;

class FakeGameServer {
public:
    static constexpr std::chrono::seconds HoldLimit{10};

    FakeGameServer();
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    // "http://127.0.0.1:<port>/": a base address, as the game's server settings hold.
    std::string BaseUrl() const;
    // Unknown scripts answer 404. A script may be replaced at any time.
    void Serve(const std::string& script, FakeScript reply);

    std::vector<FakeRequest> Requests(const std::string& script) const;
    // Held replies waiting now.
    int HeldCount() const;
    // Blocks until `count` replies are held or HoldLimit passes; true when they are.
    bool WaitUntilHeld(int count) const;
    // Lets every reply held so far go.
    void ReleaseHeld();

private:
    void Answer(FakeRequest request, FakeReply& reply);

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::pair<std::string, FakeScript>> scripts_;
    std::vector<FakeRequest> requests_;
    int held_ = 0;
    // Raised by ReleaseHeld; a held reply goes when the generation it saw has passed.
    int releaseGeneration_ = 0;
    bool stopping_ = false;
};

}  // namespace joinery::testing
