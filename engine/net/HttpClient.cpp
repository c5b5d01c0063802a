#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/net/UrlRule.h"

namespace engine {

struct HttpClient::Transfer {
    std::weak_ptr<HttpOperation> operation;
    CURL* easy = curl_easy_init();
    std::string response;
    std::filesystem::path destination;
    std::filesystem::path partial;
    std::FILE* file = nullptr;
    bool writeFailed = false;
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        CloseFile();
        if (!partial.empty()) RemoveQuietly(partial);
        if (easy) curl_easy_cleanup(easy);
    }

    void CloseFile() {
        if (file && std::fclose(file) != 0) writeFailed = true;
        file = nullptr;
    }

    // The partial file becomes the destination only for a complete answer with a 2xx status.
    void KeepFile(HttpResult& result) {
        CloseFile();
        if (!result.Succeeded()) return;
        if (writeFailed) {
            result.networkError = true;
            result.error = "cannot write " + partial.string();
            return;
        }
        std::error_code error;
        std::filesystem::rename(partial, destination, error);
        if (error) {
            result.networkError = true;
            result.error = "cannot replace " + destination.string() + ": " + error.message();
            return;
        }
        partial.clear();
    }

    // The body goes to a partial file next to the destination, in a folder made when missing.
    bool OpenFile(const std::filesystem::path& target) {
        std::error_code error;
        if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
        if (error) return false;
        partial = target;
        partial += ".part";
        file = std::fopen(partial.c_str(), "wb");
        if (!file) {
            partial.clear();
            return false;
        }
        destination = target;
        return true;
    }

    void Configure(const HttpRequest& request, const HttpClientOptions& options, std::uint64_t id) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
        if (request.method == HttpMethod::Post) {
            const std::string body = request.form.Encode();
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
        }
    }

    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        if (!transfer.file) {
            transfer.response.append(data, bytes);
            return bytes;
        }
        if (std::fwrite(data, 1, bytes, transfer.file) != bytes) {
            transfer.writeFailed = true;
            return 0;  // curl ends the transfer with a write error
        }
        return bytes;
    }

    static void RemoveQuietly(const std::filesystem::path& path) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient::HttpClient(HttpClientOptions options) : options_(options), multi_(nullptr) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("HttpClient: curl_multi_init failed");
}

HttpClient::~HttpClient() {
    for (auto& [id, transfer] : transfers_) {
        curl_multi_remove_handle(Multi(multi_), transfer->easy);
        if (const auto operation = transfer->operation.lock())
            operation->Complete(HttpResult::Cancelled());
    }
    transfers_.clear();
    curl_multi_cleanup(Multi(multi_));
}

std::shared_ptr<HttpOperation> HttpClient::Send(HttpRequest request) {
    auto operation = NewOperation();
    if (!UrlRule::IsAllowed(request.url)) {
        Log::Warning("HttpClient: refused an address that is neither https nor this machine: " + request.url);
        operation->Complete(HttpResult::Failed("address not allowed: " + request.url));
        return operation;
    }

    auto transfer = std::make_unique<Transfer>();
    if (!transfer->easy) {
        operation->Complete(HttpResult::Failed("curl_easy_init failed"));
        return operation;
    }
    transfer->operation = operation;

    if (!request.destination.empty() && !transfer->OpenFile(request.destination)) {
        operation->Complete(HttpResult::Failed("cannot open " + request.destination.string() + " for writing"));
        return operation;
    }
    transfer->Configure(request, options_, operation->Id());

    if (curl_multi_add_handle(Multi(multi_), transfer->easy) != CURLM_OK) {
        operation->Complete(HttpResult::Failed("curl_multi_add_handle failed"));
        return operation;
    }
    transfers_.emplace(operation->Id(), std::move(transfer));
    return operation;
}

void HttpClient::Poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* privateData = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
        const auto id = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(privateData));
        const auto found = transfers_.find(id);
        if (found == transfers_.end()) continue;
        const Transfer& transfer = *found->second;

        HttpResult result;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &result.status);
        const CURLcode code = message->data.result;
        if (code != CURLE_OK) {
            result.networkError = true;
            result.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
        } else if (result.status < 200 || result.status >= 300) {
            result.error = "HTTP " + std::to_string(result.status);
        }
        Finish(id, std::move(result));
    }
}

void HttpClient::Cancel(std::uint64_t id) {
    const auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    curl_multi_remove_handle(Multi(multi_), found->second->easy);
    transfers_.erase(found);
}

void HttpClient::WaitForActivity(std::chrono::milliseconds limit) {
    if (transfers_.empty()) return;
    curl_multi_poll(Multi(multi_), nullptr, 0, static_cast<int>(limit.count()), nullptr);
    Poll();
}

void HttpClient::Finish(std::uint64_t id, HttpResult result) {
    const auto found = transfers_.find(id);
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    curl_multi_remove_handle(Multi(multi_), transfer->easy);
    if (transfer->file) {
        transfer->KeepFile(result);
    } else {
        result.body = std::move(transfer->response);
    }
    if (const auto operation = transfer->operation.lock()) operation->Complete(std::move(result));
}

}  // namespace engine
