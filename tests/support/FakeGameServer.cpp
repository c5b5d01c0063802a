/*
 * Runs a real HTTP server on a free local port and answers each path with the script registered
 * for it. The handler records the request, runs the script and then writes the reply in the chosen
 * framing, cut short if asked. Handlers run on the server's threads while the test registers
 * scripts and reads the records, so one mutex guards that state. A held reply waits on the
 * condition variable until the test releases it, the time limit passes or the server is destroyed.
 */
#include "tests/support/FakeGameServer.h"

#include <httplib.h>

#include <stdexcept>
#include <string>

namespace joinery::testing {
namespace {

std::vector<std::pair<std::string, std::string>> ParseForm(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    httplib::detail::split(body.data(), body.data() + body.size(), '&', [&](const char* begin, const char* end) {
        const std::string pair(begin, end);
        // Splits at the first equals sign and decodes afterwards, so "a=b=c" gives the value "b=c"
        // and an encoded separator stays part of its text. A pair without one is a name with an
        // empty value.
        const auto equals = pair.find('=');
        const std::string name = pair.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
        fields.emplace_back(httplib::detail::decode_url(name, true), httplib::detail::decode_url(value, true));
    });
    return fields;
}

// The body, or its first half when the connection is to drop, written in one go; a provider that returns false
// closes the connection.
void SetBody(httplib::Response& response, const FakeReply& reply) {
    if (reply.framing == Framing::Length && !reply.drop) {
        response.set_content(reply.body, "text/plain");
        return;
    }
    const bool drop = reply.drop;
    // The text is copied into the writer, because the library calls it after the handler has
    // returned and the reply is gone.
    const std::string sent = drop ? reply.body.substr(0, reply.body.size() / 2) : reply.body;
    const auto write = [sent, drop](httplib::DataSink& sink) {
        sink.write(sent.data(), sent.size());
        if (drop) return false;
        sink.done();
        return true;
    };
    if (reply.framing == Framing::Length) {
        // Declares the full size even for a dropped reply: of 10 bytes announced only 5 arrive, so
        // the client can tell that the body is incomplete.
        response.set_content_provider(
            reply.body.size(), "text/plain",
            [write](std::size_t, std::size_t, httplib::DataSink& sink) { return write(sink); });
    } else if (reply.framing == Framing::Chunked) {
        response.set_chunked_content_provider("text/plain",
                                              [write](std::size_t, httplib::DataSink& sink) { return write(sink); });
    } else {
        response.set_content_provider("text/plain",
                                      [write](std::size_t, httplib::DataSink& sink) { return write(sink); });
    }
}

}  // namespace

std::string FakeRequest::Field(const std::string& name) const {
    // The first field of that name wins; a missing field and an empty one both give an empty text.
    for (const auto& [fieldName, value] : fields)
        if (fieldName == name) return value;
    return {};
}

FakeGameServer::FakeGameServer(const std::string& host) : server_(std::make_unique<httplib::Server>()), host_(host) {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        // The first match group is the path without its leading slash, which is the form scripts
        // are registered under.
        FakeRequest recorded{request.method, request.matches[1], {}};
        if (request.method == "POST") recorded.fields = ParseForm(request.body);
        FakeReply reply;
        Answer(std::move(recorded), reply);
        response.status = reply.status;
        SetBody(response, reply);
    };
    // One request per connection: no idle connection keeps the server waiting when it stops.
    server_->set_keep_alive_max_count(1);
    // Counts before routing, so requests of methods without a handler are included; Unhandled lets
    // the normal routing go on.
    server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        std::lock_guard lock(mutex_);
        ++received_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server_->Get("/(.*)", handler);
    server_->Post("/(.*)", handler);
    // Binding happens before the thread starts, so the port is known as soon as the constructor
    // returns.
    port_ = server_->bind_to_any_port(host_);
    if (port_ <= 0) throw std::runtime_error("FakeGameServer: cannot bind to " + host_);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that came before the accept loop began would be missed, and the loop would never end.
    const auto start = std::chrono::steady_clock::now();
    while (!server_->is_running()) {
        if (std::chrono::steady_clock::now() - start > HoldLimit) {
            server_->stop();
            thread_.join();
            throw std::runtime_error("FakeGameServer: the server did not start");
        }
        std::this_thread::yield();
    }
}

FakeGameServer::~FakeGameServer() {
    {
        std::lock_guard lock(mutex_);
        // Set before the wake-up and under the mutex, so held handlers see it and finish;
        // otherwise the join could last until their time limit.
        stopping_ = true;
    }
    changed_.notify_all();
    server_->stop();
    thread_.join();
}

std::string FakeGameServer::BaseUrl() const { return "http://" + HostAndPort() + "/"; }

std::string FakeGameServer::HostAndPort() const { return host_ + ":" + std::to_string(port_); }

void FakeGameServer::Serve(const std::string& script, FakeScript reply) {
    std::lock_guard lock(mutex_);
    // Registering a path again replaces its script, so a test can change the answer midway.
    std::erase_if(scripts_, [&](const auto& entry) { return entry.first == script; });
    scripts_.emplace_back(script, std::move(reply));
}

std::vector<FakeRequest> FakeGameServer::Requests(const std::string& script) const {
    std::lock_guard lock(mutex_);
    std::vector<FakeRequest> found;
    for (const FakeRequest& request : requests_)
        if (request.script == script) found.push_back(request);
    return found;
}

int FakeGameServer::ReceivedCount() const {
    std::lock_guard lock(mutex_);
    return received_;
}

int FakeGameServer::HeldCount() const {
    std::lock_guard lock(mutex_);
    return held_;
}

bool FakeGameServer::WaitUntilHeld(int count) const {
    std::unique_lock lock(mutex_);
    // The wait also ends on the time limit or on stopping, so the count is checked once more and
    // false means it was not reached.
    return changed_.wait_for(lock, HoldLimit, [&] { return held_ >= count || stopping_; }) && held_ >= count;
}

void FakeGameServer::ReleaseHeld() {
    {
        std::lock_guard lock(mutex_);
        // A generation number rather than a flag: it frees the replies held now, while a later one
        // waits for the next release.
        ++releaseGeneration_;
    }
    changed_.notify_all();
}

void FakeGameServer::Answer(FakeRequest request, FakeReply& reply) {
    std::unique_lock lock(mutex_);
    // Recorded before the script is looked up, so requests answered with 404 are listed too.
    requests_.push_back(request);
    FakeScript found;
    for (const auto& [name, script_reply] : scripts_)
        if (name == request.script) found = script_reply;
    if (!found) {
        reply = FakeReply{.status = 404, .body = "Not Found"};
        return;
    }
    // The script runs without the lock, on a copy, so it can take its own mutex, other requests
    // can proceed and Serve may replace it meanwhile.
    lock.unlock();
    reply = found(request);
    if (!reply.hold) return;

    lock.lock();
    // Read under the lock together with the count, so a release that follows WaitUntilHeld always
    // changes it.
    const int generation = releaseGeneration_;
    ++held_;
    changed_.notify_all();
    changed_.wait_for(lock, HoldLimit, [&] { return releaseGeneration_ != generation || stopping_; });
    --held_;
}

}  // namespace joinery::testing
