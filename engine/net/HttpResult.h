#pragma once
// How a request ended.
#include <string>
#include <utility>

namespace engine {

struct HttpResult {
    // The HTTP status of the answer; 0 when none arrived.
    long status = 0;
    // No complete answer: the address was refused, the connection failed or dropped, a time-out passed, the body
    // was over the request's limit, the request was cancelled, or a download's end could not be told from a
    // dropped connection or its file could not be written.
    bool networkError = false;
    bool cancelled = false;
    // Why it failed, for the log; empty on success.
    std::string error;
    // The answer's text; empty for a download into a file and without a complete answer.
    std::string body;

    static HttpResult Failed(std::string why) {
        HttpResult result;
        result.networkError = true;
        result.error = std::move(why);
        return result;
    }
    static HttpResult Cancelled() {
        HttpResult result = Failed("cancelled");
        result.cancelled = true;
        return result;
    }

    // A complete answer with a 2xx status.
    bool Succeeded() const { return !networkError && status >= 200 && status < 300; }
};

}  // namespace engine
