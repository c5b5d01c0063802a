/*
 * Builds the reply functions a test registers with the fake server; each closure owns the text or
 * inner script it captured, so it can answer any number of requests after the factory has
 * returned.
 */
#include "tests/support/FakeScripts.h"

#include <utility>

namespace joinery::testing {

FakeScript AnswerWith(int status, std::string body) {
    return [status, body = std::move(body)](const FakeRequest&) { return FakeReply{.status = status, .body = body}; };
}

FakeScript NotFound() { return AnswerWith(404, "Not Found"); }

FakeScript DropConnection() {
    return [](const FakeRequest&) { return FakeReply{.body = "never sent", .drop = true}; };
}

FakeScript Held(FakeScript inner) {
    return [inner = std::move(inner)](const FakeRequest& request) {
        FakeReply reply = inner(request);
        // Set after the inner script has run, so its status, body and framing stay as they were.
        reply.hold = true;
        return reply;
    };
}

FakeScript DateTimeEcho(std::string serverTime) {
    return [serverTime = std::move(serverTime)](const FakeRequest& request) {
        return FakeReply{.body = request.Field("DeviceDateTime") + "|" + serverTime};
    };
}

}  // namespace joinery::testing
