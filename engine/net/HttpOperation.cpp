/*
 * Holds a request's outcome, set once through Complete; until then, asking IsDone is what moves
 * the transport on.
 */
#include "engine/net/HttpOperation.h"

#include "engine/net/HttpTransport.h"

namespace engine {

bool HttpOperation::IsDone() const {
    if (!done_)
        if (const auto transport = transport_.lock()) transport->Poll();
    return done_;
}

void HttpOperation::Cancel() {
    if (done_) return;
    if (const auto transport = transport_.lock()) transport->Cancel(id_);
    // Needed even after the transport's Cancel, which only drops the transfer.
    Complete(HttpResult::Cancelled());
}

void HttpOperation::Complete(HttpResult result) {
    if (done_) return;
    done_ = true;
    result_ = std::move(result);
}

}  // namespace engine
