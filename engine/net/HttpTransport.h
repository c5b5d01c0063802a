#pragma once
// Where requests go. The game reaches the installed transport through Current(); tests install one of their own.
// Main thread only.
#include <cstdint>
#include <memory>

#include "engine/net/HttpOperation.h"
#include "engine/net/HttpRequest.h"

namespace engine {

class HttpTransport : public std::enable_shared_from_this<HttpTransport> {
public:
    HttpTransport() = default;
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;
    virtual ~HttpTransport() = default;

    // Every operation a transport hands out is completed by it, at the latest when the transport goes.
    // Never throws for a bad request: a refused one comes back as an operation already done with a network error.
    // The transport must be owned by a std::shared_ptr.
    virtual std::shared_ptr<HttpOperation> Send(HttpRequest request) = 0;
    // Moves every transfer on without blocking and completes the operations that have ended.
    virtual void Poll() = 0;
    // Drops the transfer of the operation with this id; an unknown id is ignored. HttpOperation::Cancel calls it.
    virtual void Cancel(std::uint64_t id) = 0;

    // The installed transport; an HttpClient with default options until something else is installed.
    static HttpTransport& Current();
    // nullptr puts a fresh default client back.
    static void Install(std::shared_ptr<HttpTransport> transport);

protected:
    std::shared_ptr<HttpOperation> NewOperation() {
        return std::make_shared<HttpOperation>(weak_from_this(), ++lastId_);
    }

private:
    std::uint64_t lastId_ = 0;
};

}  // namespace engine
