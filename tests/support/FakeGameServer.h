#pragma once
// A stand-in for the makers' server in tests: cpp-httplib on a loopback address (127.0.0.1 unless told otherwise)
// with a port the system picks, serving the scripts a test registers and recording every request it receives. It
// stops with the object; a reply held for the test is released then at the latest, and never waits longer than
// HoldLimit.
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

// How the end of a body is marked: a Content-Length, chunks, or only the connection closing (as HTTP/1.0 servers
// do).
enum class Framing { Length, Chunked, UntilClose };

struct FakeReply {
    int status = 200;
    std::string body;
    Framing framing = Framing::Length;
    // Close the connection after the headers and the first half of the body. With a length or chunks the client
    // sees a broken answer; ended by the close, it cannot tell.
    bool drop = false;
    // Keep the client waiting until the test calls ReleaseHeld.
    bool hold = false;
};

using FakeScript = std::function<FakeReply(const FakeRequest&)>;

class FakeGameServer {
public:
    static constexpr std::chrono::seconds HoldLimit{10};

    // Another loopback address than 127.0.0.1 serves as a host the client must not reach.
    explicit FakeGameServer(const std::string& host = "127.0.0.1");
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    // "http://<host>:<port>/": a base address, as the game's server settings hold.
    std::string BaseUrl() const;
    // "<host>:<port>".
    std::string HostAndPort() const;
    // Unknown scripts answer 404. A script may be replaced at any time.
    void Serve(const std::string& script, FakeScript reply);

    std::vector<FakeRequest> Requests(const std::string& script) const;
    // Every request that reached the server, whatever it asked for: a request for an absolute address, as a
    // proxy receives, counts too.
    int ReceivedCount() const;
    // Held replies waiting now.
    int HeldCount() const;
    // Blocks until `count` replies are held or HoldLimit passes; true when they are.
    bool WaitUntilHeld(int count) const;
    // Lets every reply held so far go.
    void ReleaseHeld();

private:
    void Answer(FakeRequest request, FakeReply& reply);

    std::unique_ptr<httplib::Server> server_;
    std::string host_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::pair<std::string, FakeScript>> scripts_;
    std::vector<FakeRequest> requests_;
    int received_ = 0;
    int held_ = 0;
    // Raised by ReleaseHeld; a held reply goes when the generation it saw has passed.
    int releaseGeneration_ = 0;
    bool stopping_ = false;
};

}  // namespace joinery::testing
