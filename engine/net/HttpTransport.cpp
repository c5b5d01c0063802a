/*
 * Keeps the installed transport in a function-local static, created on first use.
 */
#include "engine/net/HttpTransport.h"

#include "engine/net/HttpClient.h"

namespace engine {
namespace {

std::shared_ptr<HttpTransport>& Installed() {
    static std::shared_ptr<HttpTransport> transport;
    return transport;
}

}  // namespace

HttpTransport& HttpTransport::Current() {
    auto& transport = Installed();
    // Also reached after Install(nullptr). Shared ownership is what lets operations hold weak
    // links to it.
    if (!transport) transport = std::make_shared<HttpClient>();
    return *transport;
}

void HttpTransport::Install(std::shared_ptr<HttpTransport> transport) { Installed() = std::move(transport); }

}  // namespace engine
