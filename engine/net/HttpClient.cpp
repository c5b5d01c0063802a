/*
 * Runs HTTP requests as transfers on one libcurl multi handle. Send judges the address, builds a
 * Transfer and adds its easy handle; Poll moves the transfers on and passes each ended one through
 * Outcome to Finish, which installs the file or hands over the text and completes the operation.
 * The operation's id ties these steps together, as the key in transfers_ and as the easy handle's
 * private pointer. An easy handle must leave the multi handle before its Transfer is destroyed, so
 * each way out of transfers_ removes it first.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "engine/net/ParsedUrl.h"
#include "engine/net/PartFile.h"
#include "engine/net/UrlRule.h"

namespace engine {
namespace {

// A body ended by the connection closing cannot be told from one cut short, so only a body with a length (libcurl
// fails a shorter one), a chunked body (libcurl fails one without its last chunk) or one framed by HTTP/2 or later
// counts as complete.
bool BodyEndIsKnown(CURL* easy) {
    // The constants rise with the protocol, so HTTP/1.0 and 1.1, or a version still 0, go on to
    // the header checks.
    long version = 0;
    curl_easy_getinfo(easy, CURLINFO_HTTP_VERSION, &version);
    if (version >= CURL_HTTP_VERSION_2_0) return true;
    // libcurl reports -1 when no length was announced; an announced length of 0 counts as known.
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length >= 0) return true;
    curl_header* header = nullptr;
    if (curl_easy_header(easy, "Transfer-Encoding", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return false;
    std::string encoding = header->value;
    for (char& c : encoding) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return encoding.find("chunked") != std::string::npos;
}

}  // namespace

// libcurl holds pointers into this object (the url handle, errorText and the object itself for
// Write), so it must stay at one address while the transfer runs: it cannot be copied and lives
// behind a unique_ptr.
struct HttpClient::Transfer {
    // Weak, so a caller may drop its operation: the transfer still runs and a download is still
    // installed, only nobody is told.
    std::weak_ptr<HttpOperation> operation;
    CURL* easy = curl_easy_init();
    // The address exactly as judged; libcurl reads it from here.
    std::optional<ParsedUrl> url;
    std::size_t limit = 0;
    std::size_t received = 0;
    bool overLimit = false;
    std::string response;
    std::unique_ptr<PartFile> file;
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The body runs before the members go, so url and errorText still exist while libcurl lets go
    // of the handle.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }

    // Needs url and limit filled in first, since both are read here.
    void Configure(const HttpRequest& request, const HttpClientOptions& options, std::uint64_t id) {
        curl_easy_setopt(easy, CURLOPT_CURLU, url->Handle());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A proxy would carry a request meant for this machine, plain http included, over the network.
        if (UrlRule::IsLoopback(*url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        // A redirect is thus a final answer, which Outcome reports as, say, "HTTP 302".
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        // An announced length over the limit is refused before the body comes; Write catches the rest. Zero would
        // mean no limit to libcurl.
        if (limit > 0) curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // The id itself travels as the pointer value; nothing is ever dereferenced, and Poll casts
        // it back.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
        if (request.method == HttpMethod::Post) {
            const std::string body = request.form.Encode();
            // The size has to be set before the copy is made, as it tells libcurl how many bytes
            // to take. The copy is needed because body ends with this block.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
        }
    }

    // Returning less than was given makes libcurl end the transfer with a write error.
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        // received never passes limit, so the subtraction cannot wrap as a sum could. With a limit
        // of 10 and 8 received, 2 more bytes fit and 3 end the transfer.
        if (bytes > transfer.limit - transfer.received) {
            transfer.overLimit = true;
            return 0;
        }
        transfer.received += bytes;
        if (!transfer.file) {
            transfer.response.append(data, bytes);
            return bytes;
        }
        // A failed disk write also returns 0, which ends the transfer instead of fetching a body
        // that cannot be kept.
        return transfer.file->Write(data, bytes) ? bytes : 0;
    }

    // The order of the cases matters: a body stopped by Write reaches here as a plain write error,
    // so overLimit is asked first to give the real reason. The status is filled in even for a
    // failure, which is why networkError has to be set beside it.
    HttpResult Outcome(CURLcode code) const {
        HttpResult result;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
        if (overLimit || code == CURLE_FILESIZE_EXCEEDED) {
            result.networkError = true;
            result.error = "the reply is over its limit of " + std::to_string(limit) + " bytes";
        } else if (code != CURLE_OK) {
            result.networkError = true;
            result.error = errorText[0] ? errorText : curl_easy_strerror(code);
        } else if (result.status < 200 || result.status >= 300) {
            // Not a network error: the answer is complete, so Finish still passes on its text.
            result.error = "HTTP " + std::to_string(result.status);
        } else if (file && !BodyEndIsKnown(easy)) {
            // Asked only of downloads, where half a body would replace a good file; a reply kept
            // in memory is accepted without it.
            result.networkError = true;
            result.error = "the download has neither a length nor chunks, so a cut could not be told from its end";
        }
        return result;
    }
};

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// multi_ is created in the body so that libcurl's global set-up comes first.
HttpClient::HttpClient(HttpClientOptions options) : options_(options), multi_(nullptr) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("HttpClient: curl_multi_init failed");
}

// Operations may outlive the client, so each one still held is completed here; otherwise its
// waiter would never see it done.
HttpClient::~HttpClient() {
    for (auto& [id, transfer] : transfers_) {
        curl_multi_remove_handle(Multi(multi_), transfer->easy);
        if (const auto operation = transfer->operation.lock())
            operation->Complete(HttpResult::Cancelled());
    }
    // Frees the easy handles, and removes partial files, before the multi handle they were
    // attached to goes.
    transfers_.clear();
    curl_multi_cleanup(Multi(multi_));
}

// Each refusal returns an operation that is already done. A Transfer enters transfers_ only after
// libcurl has accepted it, so an early return destroys it and its partial file with it.
std::shared_ptr<HttpOperation> HttpClient::Send(HttpRequest request) {
    auto operation = NewOperation();
    std::optional<ParsedUrl> url = ParsedUrl::Parse(request.url);
    if (!url || !UrlRule::IsAllowed(*url)) {
        const std::string printed = UrlRule::Printable(request.url);
        Log::Warning("HttpClient: refused an address that is neither https nor this machine: " + printed);
        operation->Complete(HttpResult::Failed("address not allowed: " + printed));
        return operation;
    }
    // Must come before the PartFile is made, whose constructor would delete the partial file of
    // the running download.
    if (!request.destination.empty() && IsDownloading(request.destination)) {
        operation->Complete(HttpResult::Failed("already downloading " + request.destination.string()));
        return operation;
    }

    auto transfer = std::make_unique<Transfer>();
    if (!transfer->easy) {
        operation->Complete(HttpResult::Failed("curl_easy_init failed"));
        return operation;
    }
    transfer->operation = operation;
    transfer->url = std::move(url);
    transfer->limit = request.maxBodyBytes;

    // Opened before anything is sent, so a target that cannot be written costs no traffic.
    if (!request.destination.empty()) {
        try {
            transfer->file = std::make_unique<PartFile>(request.destination);
        } catch (const std::exception& error) {
            operation->Complete(HttpResult::Failed("cannot open " + request.destination.string() +
                                                   " for writing: " + error.what()));
            return operation;
        }
    }
    transfer->Configure(request, options_, operation->Id());

    // Adding only queues the transfer; the next Poll starts it.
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
    // A message is no longer valid once its handle is removed. The id and the Outcome are
    // therefore read from it before Finish does the removing.
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* privateData = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
        const auto id = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(privateData));
        const auto found = transfers_.find(id);
        if (found == transfers_.end()) continue;
        Finish(id, found->second->Outcome(message->data.result));
    }
}

// Erasing the Transfer also deletes its partial file. The operation is not completed here;
// HttpOperation::Cancel does that right after this call.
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

bool HttpClient::IsDownloading(const std::filesystem::path& destination) const {
    for (const auto& [id, transfer] : transfers_)
        if (transfer->file && transfer->file->Target() == destination) return true;
    return false;
}

// The id must be in transfers_, as Poll has checked. The Transfer leaves the map first but lives
// to the end of this method, so its handle can be removed and its file installed.
void HttpClient::Finish(std::uint64_t id, HttpResult result) {
    const auto found = transfers_.find(id);
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    curl_multi_remove_handle(Multi(multi_), transfer->easy);
    if (transfer->file && result.Succeeded()) {
        if (std::string why = transfer->file->Install(); !why.empty()) {
            // The status may still read 200 here; networkError is what makes Succeeded false when
            // the file could not be put in place.
            result.networkError = true;
            result.error = std::move(why);
        }
    } else if (!transfer->file && !result.networkError) {
        // The text of a 404 reaches the caller too, while a failed download leaves body empty and
        // its partial file is deleted with the Transfer.
        result.body = std::move(transfer->response);
    }
    if (const auto operation = transfer->operation.lock()) operation->Complete(std::move(result));
}

}  // namespace engine
