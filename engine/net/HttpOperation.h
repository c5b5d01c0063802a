#pragma once
// One request under way. A routine can co_await it: IsDone lets the transport move its transfers on, so the answer
// is observed on the main thread, frame by frame, by whoever waits for it.
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/net/HttpResult.h"

namespace engine {

class HttpTransport;

class HttpOperation {
public:
    HttpOperation(std::weak_ptr<HttpTransport> transport, std::uint64_t id)
        : transport_(std::move(transport)), id_(id) {}
    HttpOperation(const HttpOperation&) = delete;
    HttpOperation& operator=(const HttpOperation&) = delete;

    std::uint64_t Id() const { return id_; }
    bool IsDone() const;
    // Meaningful once IsDone is true.
    const HttpResult& Result() const { return result_; }
    // Drops the transfer; a later answer is never seen. Nothing happens once the operation is done.
    void Cancel();

    // For transports: the request has ended. Only the first call counts.
    void Complete(HttpResult result);

private:
    std::weak_ptr<HttpTransport> transport_;
    std::uint64_t id_;
    bool done_ = false;
    HttpResult result_;
};

}  // namespace engine
