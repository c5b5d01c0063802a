/*
 * Builds the path a download is written to and runs the transfer as a coroutine. The name check
 * comes before the request, the transport is given the path to write the body to, and the
 * follow-up action runs last, after a result that succeeded. A refused name, an exception while
 * sending or a failed transfer ends the coroutine with a log entry, so the caller learns of
 * success through the action alone.
 */
#include "core/server/InternetDownloadManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>

#include "core/settings/DeploymentSettings.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderItemRepository.h"
#include "engine/net/HttpTransport.h"
#include "engine/prefs/DataFolder.h"

namespace {

constexpr std::size_t LoggedNameLength = 100;

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > InternetDownloadManager::MAX_FILE_NAME_LENGTH || name == "." || name == "..")
        return false;
    return std::ranges::none_of(name, [](char character) {
        const auto c = static_cast<unsigned char>(character);
        // The cast matters where char is signed: the byte 0xC3 of a UTF-8 name would be -61, below
        // 0x20, and the name would be refused as holding a control byte.
        return c == '/' || c == '\\' || c < 0x20 || c == 0x7F;
    });
}

}  // namespace

std::filesystem::path InternetDownloadManager::FilePath(std::string_view fileName) {
    if (!IsPlainFileName(fileName)) return {};
    return engine::DataFolder::Path() / DOWNLOAD_DIR_NAME / fileName;
}

// The strings and the action are taken by value because they must live in the coroutine's frame
// across the wait; references could outlive what the caller passed.
engine::Routine InternetDownloadManager::DownloadFileHttp(std::string url, std::string fileName,
                                                          std::function<void()> fileProcessingAction) {
    std::shared_ptr<engine::HttpOperation> operation;
    try {
        const std::filesystem::path destination = FilePath(fileName);
        if (destination.empty()) {
            // The ? format escapes control bytes, so a refused name cannot break up the log line.
            DebugQuor::LogError(
                fmt::format("InternetDownloadManager.DownloadFileHttp() error | refused file name {0:?}",
                            std::string_view(fileName).substr(0, LoggedNameLength)));
            co_return;
        }
        operation = engine::HttpTransport::Current().Send(engine::HttpRequest::GetToFile(url, destination));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("InternetDownloadManager.DownloadFileHttp() error | {0}", error.what()));
        co_return;
    }
    co_await operation;

    const engine::HttpResult& result = operation->Result();
    if (!result.Succeeded()) {
        DebugQuor::LogError(fmt::format("InternetDownloadManager.DownloadFileHttp() error | {0}", result.error));
        co_return;
    }
    // Calling an empty std::function throws, hence the test.
    if (fileProcessingAction) fileProcessingAction();
}

void InternetDownloadManager::ReloadOrderItemRepository() {
    if (OrderItemRepository* products = OrderItemRepository::Instance()) products->ReloadFromDownloadedFile();
}

void InternetDownloadManager::DownloadOrderFile() {
    const std::string& url = DeploymentSettings::Current().orderFileUrl;
    if (url.empty()) {
        DebugQuor::LogWarning("InternetDownloadManager.DownloadOrderFile() | no product table address is set");
        return;
    }
    StartCoroutine(DownloadFileHttp(url, std::string(FONT_MAP), onOrderFileDownloaded));
}
