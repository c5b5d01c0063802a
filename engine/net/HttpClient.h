#pragma once
// The real transport: libcurl's multi interface, driven from the main thread without blocking. Certificates are
// verified, redirects are not followed (one could lead off the allowed addresses), a request to this machine never
// goes through a proxy, and every request is bounded by a connect and a total time-out and its body by the
// request's limit, so a hung or flooding server costs a feature that much time and memory and no more.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/net/HttpTransport.h"

namespace engine {

struct HttpClientOptions {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
};

class HttpClient final : public HttpTransport {
public:
    explicit HttpClient(HttpClientOptions options = {});
    // Transfers still running are dropped; their operations end as cancelled.
    ~HttpClient() override;

    std::shared_ptr<HttpOperation> Send(HttpRequest request) override;
    void Poll() override;
    void Cancel(std::uint64_t id) override;

    std::size_t RunningCount() const { return transfers_.size(); }
    // Waits up to `limit` for network activity, then polls. For tests and tools that have nothing else to do.
    void WaitForActivity(std::chrono::milliseconds limit);

private:
    struct Transfer;

    // Two downloads into one file would write over each other's partial file.
    bool IsDownloading(const std::filesystem::path& destination) const;
    void Finish(std::uint64_t id, HttpResult result);

    HttpClientOptions options_;
    void* multi_;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
