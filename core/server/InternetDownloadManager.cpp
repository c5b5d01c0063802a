#include "core/server/InternetDownloadManager.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include "core/settings/DeploymentSettings.h"
#include "core/utils/DebugQuor.h"
#include "engine/net/HttpTransport.h"
#include "engine/prefs/DataFolder.h"

std::filesystem::path InternetDownloadManager::FilePath(std::string_view fileName) {
    return engine::DataFolder::Path() / DOWNLOAD_DIR_NAME / fileName;
}

engine::Routine InternetDownloadManager::DownloadFileHttp(std::string url, std::string fileName,
                                                          std::function<void()> fileProcessingAction) {
    std::shared_ptr<engine::HttpOperation> operation;
    try {
        operation = engine::HttpTransport::Current().Send(engine::HttpRequest::GetToFile(url, FilePath(fileName)));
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
    if (fileProcessingAction) fileProcessingAction();
}

void InternetDownloadManager::DownloadOrderFile() {
    const std::string& url = DeploymentSettings::Current().orderFileUrl;
    if (url.empty()) {
        DebugQuor::LogWarning("InternetDownloadManager.DownloadOrderFile() | no product table address is set");
        return;
    }
    StartCoroutine(DownloadFileHttp(url, std::string(FONT_MAP), onOrderFileDownloaded));
}
