/*
 * Runs a tab's request as a small state machine on two flags. Download or DoRunRequest sets
 * `needRunRequest`, the next Update turns it into a coroutine, and RunRequest sends the form,
 * waits and passes the answer to ProcessResponse or ShowRequestError. OnDisable breaks this off at
 * any point of the wait.
 */
#include "core/server/ContentDownloader.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/net/HttpTransport.h"
#include "ui/content/WindowContentScrollVController.h"

void ContentDownloader::Download(WindowContentController& controller, WindowTabContent& tabContent) {
    try {
        windowContentController = engine::Handle(&controller);
        windowTabContent = &tabContent;
        controller.ShowPreloader(LangManager::Translate(PRELOADER_LABEL));
        DoRunRequest();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ContentDownloader.Download() | {0}", error.what()));
    }
}

void ContentDownloader::DoRunRequest() {
    // Asking while a request runs is dropped, not queued.
    if (!isRequestRunned) needRunRequest = true;
}

WindowContentScrollVController* ContentDownloader::windowContentScrollVController() const {
    return dynamic_cast<WindowContentScrollVController*>(windowContentController.Get());
}

void ContentDownloader::OnDisable() {
    // Reset here because the stopped coroutine no longer reaches its own reset, and DoRunRequest
    // would refuse from then on.
    isRequestRunned = false;
    StopAllCoroutines();
    if (operation_) operation_->Cancel();
    operation_.reset();
}

void ContentDownloader::Update() {
    if (!needRunRequest) return;
    needRunRequest = false;
    StartCoroutine(RunRequest());
}

engine::Routine ContentDownloader::RunRequest() {
    isRequestRunned = true;
    // This second owner keeps the operation and its result alive after `operation_` is reset.
    std::shared_ptr<engine::HttpOperation> operation;
    try {
        operation_ = operation = engine::HttpTransport::Current().Send(engine::HttpRequest::PostForm(GetUrl(), BuildForm()));
    } catch (const std::exception& error) {
        isRequestRunned = false;
        DebugQuor::LogError(fmt::format("ContentDownloader.RunRequest() | {0}", error.what()));
        ShowRequestError();
        co_return;
    }
    co_await operation;
    operation_.reset();
    // Cleared before the answer is handled, so that the subclass can ask for another request from
    // there.
    isRequestRunned = false;
    const engine::HttpResult& result = operation->Result();
    try {
        // An empty body counts as a failure even with status 200.
        if (result.networkError || result.status != STATUS_OK || result.body.empty()) {
            if (!result.error.empty()) DebugQuor::LogWarning(fmt::format("ContentDownloader | {0}", result.error));
            ShowRequestError();
        } else {
            ProcessResponse(result.body);
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ContentDownloader.RunRequest() | {0}", error.what()));
    }
}
