// The review after a good rating: the platform's in-app review when one is bound (prepared when the window opens,
// retried on the tick while not ready), the store page when there is none or it fails.
#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/Singleton.h"
#include "core/settings/DeploymentSettings.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/app/DesktopServices.h"
#include "online/review/FeedbackController.h"

namespace {

constexpr std::string_view AMAZON_STORE = "AmazonAppStore";

}  // namespace

// On the Amazon store the remote config's address wins whenever its manager exists, even if that
// address is empty; the deployment's own Amazon address serves only while there is no manager.
std::string FeedbackController::FeedbackURL() {
    if (Singleton::GetIAPStore() == AMAZON_STORE) {
        const RemoteConfigManager* remote = RemoteConfigManager::Instance();
        return remote ? remote->AmazonAppstoreUrl() : DeploymentSettings::Current().amazonAppstoreUrl;
    }
    // Each deployment names the page of the store it sells through; the desktop sells through none of them.
    return DeploymentSettings::Current().storePageUrl;
}

// Last resort of both failure paths, a failed preparation and a failed launch. An empty address
// opens nothing and leaves only a warning in the log.
void FeedbackController::OpenStorePage() {
    const std::string url = FeedbackURL();
    if (url.empty()) {
        DebugQuor::LogWarning("FeedbackController | no store page to open");
        return;
    }
    engine::DesktopServices::OpenUrl(url);
}

// Service and information go together, since a launch needs both. The request and error flags stay
// as they are.
void FeedbackController::DropReview() {
    statics_.reviewInfo.reset();
    statics_.reviewService = nullptr;
}

// Without a bound service it returns before the request flag is set, so a later call may still
// ask.
void FeedbackController::RequestReviewFlowAndroid() {
    try {
        InAppReviewService* service = InAppReviewService::Current();
        if (!service) return;
        // Set before the request goes out: the answer may come inside the call, and from here on
        // ShowAndroidReviewWindow waits instead of asking twice.
        statics_.isRequestReviewFlowRequested = true;
        statics_.reviewService = service;
        const std::uint32_t generation = statics_.generation;
        service->RequestReviewFlow([generation](std::shared_ptr<InAppReviewInfo> info, int errorCode) {
            // An answer to a request made under another generation must not touch the present
            // state.
            if (generation != statics_.generation) return;
            if (info) {
                statics_.reviewInfo = std::move(info);
                DebugQuor::Log("playReviewInfo is inited");
            } else {
                // Only remembered here; the next ShowAndroidReviewWindow reads it and opens the
                // store page.
                statics_.hasRequestReviewFlowAndroidError = true;
                DebugQuor::LogWarning(
                    fmt::format("RequestReviewFlowAndroid error requestFlowOperation = {0}", errorCode));
            }
        });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FeedbackController.RequestReviewFlowAndroid() | {0}", error.what()));
    }
}

// One step of the review, called again by ProcessTimer until it ends. A usual run: the first call
// requests and starts the timer, a tick without an answer keeps waiting, and the tick after the
// information arrives launches.
void FeedbackController::ShowAndroidReviewWindow() {
    try {
        // Tested first, because after a failed preparation the request flag is set too and the
        // last branch would go on waiting.
        if (statics_.hasRequestReviewFlowAndroidError) {
            statics_.runAndroidRequestReviewTimer = false;
            OpenStorePage();
        } else if (!statics_.isRequestReviewFlowRequested) {
            RequestReviewFlowAndroid();
            statics_.runAndroidRequestReviewTimer = true;
        } else if (statics_.reviewService && statics_.reviewInfo) {
            LaunchReviewFlowAndroid();
        } else {
            statics_.runAndroidRequestReviewTimer = true;
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FeedbackController.ShowAndroidReviewWindow() | {0}", error.what()));
    }
}

void FeedbackController::LaunchReviewFlowAndroid() {
    try {
        if (statics_.hasRequestReviewFlowAndroidError || !statics_.reviewService || !statics_.reviewInfo) return;
        statics_.runAndroidRequestReviewTimer = false;
        // The service and the information are dropped before the launch: its answer may come at once.
        InAppReviewService* service = statics_.reviewService;
        // The launch takes a reference, so this local pointer keeps the information alive during
        // the call.
        const std::shared_ptr<InAppReviewInfo> info = std::move(statics_.reviewInfo);
        DropReview();
        DebugQuor::Log("reviewManager.LaunchReviewFlow(playReviewInfo);");
        const std::uint32_t generation = statics_.generation;
        service->LaunchReviewFlow(*info, [generation](const std::string& error) {
            // An empty text means the flow ended well, so the store page opens only for a real
            // error.
            if (generation != statics_.generation || error.empty()) return;
            DebugQuor::LogWarning(fmt::format("LaunchReviewFlowAndroid error = {0}", error));
            OpenStorePage();
        });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FeedbackController.LaunchReviewFlowAndroid() | {0}", error.what()));
    }
}

// Counts only the ticks on which the timer runs and a service is bound. With a limit of 3 and the
// counter at 0, three ticks try and the fourth only turns the timer off.
void FeedbackController::ProcessTimer() {
    try {
        if (!statics_.runAndroidRequestReviewTimer || !InAppReviewService::Current()) return;
        if (statics_.androidRequestReviewTimerCounter < REVIEW_RETRIES) {
            ShowAndroidReviewWindow();
        } else {
            statics_.runAndroidRequestReviewTimer = false;
        }
        ++statics_.androidRequestReviewTimerCounter;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FeedbackController.ProcessTimer() | {0}", error.what()));
    }
}
