#pragma once
// The platform's in-app review as tests play it: a preparation answered when the test says (ready, or an error
// code), and a launch answered at once with the outcome the test chose.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "online/review/InAppReviewService.h"

namespace joinery::testing {

class ScriptedInAppReview final : public InAppReviewService {
public:
    void RequestReviewFlow(Prepared prepared) override {
        ++requests;
        pending_ = std::move(prepared);
    }
    bool Preparing() const { return static_cast<bool>(pending_); }
    void FinishReady() {
        if (auto prepared = std::exchange(pending_, {})) prepared(std::make_shared<InAppReviewInfo>(), 0);
    }
    void FinishError(int code) {
        if (auto prepared = std::exchange(pending_, {})) prepared(nullptr, code);
    }
    void LaunchReviewFlow(const InAppReviewInfo&, Launched launched) override {
        ++launches;
        launched(launchError);
    }

    int requests = 0;
    int launches = 0;
    // What the next launch ends with; empty for a review done.
    std::string launchError;

private:
    Prepared pending_;
};

}  // namespace joinery::testing
