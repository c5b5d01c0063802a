#pragma once
// The rate-us window and its question: asked at `feedbackLvl` with 80 experience on a quiet screen, at most once a
// run, until it gets a final answer. A good rating leads to a review (the platform's in-app review where one is bound,
// else the store page), a low one only thanks; Later asks again a day later. The answer lives in the device
// preference "FeedbackState_v4". Without a store page (FeedbackURL empty) the question is never scheduled: a good
// rating would lead nowhere.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "online/review/InAppReviewService.h"
#include "ui/WindowController.h"

class FeedbackController final : public WindowController {
public:
    enum class FeedbackState : std::int32_t { None = 0, Later = 1, Done = 2 };

    static constexpr std::string_view Name = "FeedbackWindow";
    static constexpr std::int32_t FEEDBACK_EXP = 80;
    static constexpr std::int32_t GOOD_RATE = 4;
    static constexpr std::string_view PREFS_VAR_NAME = "FeedbackState_v4";
    static constexpr int STAR_COUNT = 5;
    static constexpr int REVIEW_RETRIES = 2;
    static constexpr std::string_view QUESTION_LABEL = "FEEDBACK_QUESTION";
    static constexpr std::string_view GOOD_RATE_LABEL = "LBLY0281";
    static constexpr std::string_view LOW_RATE_LABEL = "LBLY0283";
    static constexpr std::string_view FORCED_YES_LABEL = "LBLX0061";
    static constexpr std::string_view YES_LABEL = "FEEDBACK_YES";

    bool needShowDialog = true;
    std::int32_t currentRate = 0;
    std::array<engine::Handle<engine::UiImage>, STAR_COUNT> starImages;
    std::array<engine::Handle<engine::UIButton>, STAR_COUNT> starButtons;
    std::string goldStarSprite;
    std::string grayStarSprite;
    engine::Handle<engine::UIButton> yesButton;
    engine::Handle<engine::Text> yesButtonText;
    engine::Handle<engine::UIButton> noButton;
    engine::Handle<engine::UIButton> okButton;
    engine::Handle<engine::UIButton> laterButton;
    engine::Handle<engine::UIButton> closeButton;
    engine::Handle<engine::Text> questionText;

    static FeedbackController* Instance();
    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    static void Register();
    // Builds the registered window, closed, on the canvas; nothing (logged) when it fails.
    static FeedbackController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    // The stored answer; an absent one is written as None, one outside the enumeration corrected to None (logged).
    static FeedbackState State();
    static void SetState(FeedbackState state);

    // The automatic trigger, after every closed window and every experience gain: at most once a run.
    static void ShowDialogStatic();
    void ShowDialog();
    bool NeedShowFeedbackWindow();
    void ShowDialogDelayed();
    void DoShowDialog();

    void ShowWindow(int activeTabNum) override;
    bool AllowCloseTopWindow() override { return false; }

    void PressStar(std::int32_t rate);
    void OkButtonOnClick();
    void YesAction();
    void NoAction();
    void LaterAction();

    // The store page of the store the build sells through; on the desktop the deployment's "storePageUrl".
    static std::string FeedbackURL();
    // The browser on FeedbackURL; logged and nothing opened without one.
    static void OpenStorePage();
    // Each one-second tick: the in-app review's retries.
    static void ProcessTimer();
    static void RequestReviewFlowAndroid();
    static void ShowAndroidReviewWindow();
    static void LaunchReviewFlowAndroid();

    static bool SkipShowDialogStatic() { return statics_.skipShowDialogStatic; }
    static void ResetStatics();

private:
    struct Statics {
        bool skipShowDialogStatic = false;
        std::shared_ptr<InAppReviewInfo> reviewInfo;
        // The service the information came from; a review is launched only on it.
        InAppReviewService* reviewService = nullptr;
        bool hasRequestReviewFlowAndroidError = false;
        bool isRequestReviewFlowRequested = false;
        bool runAndroidRequestReviewTimer = false;
        std::int32_t androidRequestReviewTimerCounter = 0;
        // Bumped by every reset, so that an answer to a run gone by is dropped.
        std::uint32_t generation = 0;
    };
    static Statics statics_;

    static void DropReview();
    void ShowStarsView();
    void CloseAnswered(FeedbackState state);
};
