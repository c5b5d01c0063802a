#pragma once
// The platform's in-app review as the game sees it: prepare a review (its information, or an error code), then
// launch it with that information (done, or an error). A platform that has one binds it; the desktop has none, and
// a good rating opens the store page instead.
#include <functional>
#include <memory>
#include <string>

#include "engine/object/ScopedBinding.h"

// What a preparation hands back to launch with; the platform's own.
struct InAppReviewInfo {
    virtual ~InAppReviewInfo() = default;
};

class InAppReviewService {
public:
    using Binding = engine::ScopedBinding<InAppReviewService, InAppReviewService*>;
    // On the main thread, perhaps later: the information, or nullptr with an error code.
    using Prepared = std::function<void(std::shared_ptr<InAppReviewInfo> info, int errorCode)>;
    // On the main thread, perhaps later: an empty text when the review flow ended well.
    using Launched = std::function<void(const std::string& error)>;

    virtual ~InAppReviewService() = default;
    virtual void RequestReviewFlow(Prepared prepared) = 0;
    virtual void LaunchReviewFlow(const InAppReviewInfo& info, Launched launched) = 0;

    // nullptr where the platform has none.
    static InAppReviewService* Current();
    [[nodiscard]] static Binding Use(InAppReviewService& service);

private:
    friend Binding;
    static void Set(InAppReviewService* service);
};
