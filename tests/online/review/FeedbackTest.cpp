// The rate-us question: when it is asked (level, experience, a quiet screen, a store page to lead to), the stars and
// their answers, Later's day, a final answer read at start, and the review after a good rating, with and without the
// platform's in-app review.
#include "online/review/FeedbackController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/settings/DeploymentSettings.h"
#include "core/utils/TextFormat.h"
#include "economy/store/DonateManager.h"
#include "engine/app/DesktopServices.h"
#include "engine/prefs/Preferences.h"
#include "online/analytics/AnalyticsController.h"
#include "online/review/FeedbackHelperController.h"
#include "tests/online/SignInFixture.h"
#include "tests/support/ScriptedAnalytics.h"
#include "tests/support/ScriptedInAppReview.h"

namespace online::testing {
namespace {

// Drives the rate-us window from scheduling to its final answer. ShowDialogStatic decides whether
// the question is due, the helper component opens the window after enough quiet frames, and a star
// followed by OK picks the thanks or the review request. The answer is stored in the preferences
// and outlives a run, whereas the once-a-run switch is static, so tests that ask twice must call
// NewRun and, after a final answer, also set the state back to None.
constexpr const char* StorePage = "https://store.test/joinery";

// Takes the place of the desktop's browser: it notes each address and reports success, so a test
// can tell whether the store page was asked for without opening anything.
class RecordingOpener final : public engine::UrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class FeedbackTest : public SignInFixture {
protected:
    // Leaves the game exactly at the point where the question is due: a store page installed, the
    // level at the default threshold and the experience at its minimum. A test then needs to spoil
    // only the condition it is about.
    FeedbackTest() {
        DeploymentSettings settings;
        settings.storePageUrl = StorePage;
        DeploymentSettings::Install(settings);
        engine::GameObject& services = engine::GameObject::Create("Services");
        services.AddComponent<AnalyticsController>();
        Player().SetLvl(RemoteConfigManager::FEEDBACK_LVL_DEFAULT);
        Player().SetExperience(FeedbackController::FEEDBACK_EXP);
        Settle();
    }

    FeedbackController& Window() { return *FeedbackController::Instance(); }
    bool Shown(const engine::Handle<engine::UIButton>& button) { return button->GetGameObject().ActiveSelf(); }
    std::string Question() { return Window().questionText->GetText(); }
    // A new run of the game: the once-a-run switch and the review's state start again.
    void NewRun() { FeedbackController::ResetStatics(); }
    // Asks for the dialog and reads back the flag left for the helper. No window opens here; that
    // takes a helper and further frames.
    bool Scheduled() {
        FeedbackController::ShowDialogStatic();
        return FeedbackHelperController::ShowFeedbackWindow();
    }
    // The scene's helper; it removes itself once it has shown the window.
    engine::GameObject& AddHelper() {
        engine::GameObject& object = engine::GameObject::Create("FeedbackHelper");
        object.AddComponent<FeedbackHelperController>();
        return object;
    }
    // Scheduled, then the quiet frames run until the window opens.
    void Open() {
        AddHelper();
        // A failed ASSERT leaves only this function, so the calling test carries on after it.
        ASSERT_TRUE(Scheduled());
        Settle();
        ASSERT_TRUE(Window().IsActive());
    }
    // The star has to come first, because OK without one does nothing.
    void Rate(int stars) {
        Window().PressStar(stars);
        Window().OkButtonOnClick();
    }

    joinery::testing::ScriptedAnalytics analytics;
    RecordingOpener opener;
    // Declared after the opener it refers to, so it is destroyed first and the binding never
    // outlives the opener.
    engine::DesktopServices::Binding openerBinding = engine::DesktopServices::Use(opener);
};

TEST_F(FeedbackTest, TheQuestionIsScheduledOnlyAtItsLevelWithEightyExperienceAndAPageToLeadTo) {
    // Each row but the first breaks a single condition. Experience of 500 in the level rows shows
    // that it cannot make up for the level, and a feedbackLvl of 0 means off, not that level 9 is
    // enough.
    struct Case {
        const char* name;
        std::int32_t feedbackLvl, lvl, experience;
        const char* storePage;
        bool scheduled;
    };
    const Case cases[] = {
        {"at the level with 80", 5, 5, 80, StorePage, true},
        {"79 experience", 5, 5, 79, StorePage, false},
        {"a level below", 5, 4, 500, StorePage, false},
        {"switched off by feedbackLvl 0", 0, 9, 500, StorePage, false},
        {"no store page", 5, 5, 80, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new run the first row's success would use up the once-a-run switch and the
        // later rows would be refused for that reason alone.
        NewRun();
        config.SetFeedbackLvl(c.feedbackLvl);
        Player().SetLvl(c.lvl);
        Player().SetExperience(c.experience);
        DeploymentSettings settings;
        settings.storePageUrl = c.storePage;
        DeploymentSettings::Install(settings);
        EXPECT_EQ(Scheduled(), c.scheduled);
    }
}

TEST_F(FeedbackTest, TheWindowWaitsForFiveQuietFramesAndIsScheduledOnceARun) {
    AddHelper();
    ASSERT_TRUE(Scheduled());
    // Frames that pass while another window is open do not count, so the five quiet ones start
    // only after it closes.
    dialog->ShowMessage("busy");
    Settle();
    EXPECT_FALSE(Window().IsActive()) << "another window is open";
    dialog->CloseWindow();
    // Runs one frame fewer than needed. The zero time step shows that frames are counted, not
    // seconds.
    for (int frame = 0; frame < FeedbackHelperController::SHOW_WINDOW_AFTER_FRAME - 1; ++frame) Step(0.0f);
    EXPECT_FALSE(Window().IsActive()) << "four quiet frames";
    Step(0.0f);
    EXPECT_TRUE(Window().IsActive());
    EXPECT_FALSE(Shown(Window().yesButton));
    EXPECT_FALSE(Window().okButton->Interactable()) << "no star chosen yet";

    Window().LaterAction();
    Settle();
    EXPECT_FALSE(Scheduled()) << "once a run, whatever the answer";
}

TEST_F(FeedbackTest, ALowRatingThanksAndAGoodOneAsksForTheReview) {
    Open();
    Window().OkButtonOnClick();
    EXPECT_TRUE(Shown(Window().okButton)) << "OK does nothing without a star";

    Rate(3);
    EXPECT_EQ(Question(), LangManager::Translate(FeedbackController::LOW_RATE_LABEL));
    EXPECT_TRUE(Shown(Window().closeButton));
    EXPECT_FALSE(Shown(Window().yesButton));
    EXPECT_FALSE(Shown(Window().okButton));
    EXPECT_FALSE(Shown(Window().laterButton));
    ASSERT_FALSE(analytics.customEvents.sent.empty());
    EXPECT_EQ(analytics.customEvents.sent.back().name, "FeedbackNEW");
    EXPECT_EQ(analytics.customEvents.sent.back().data,
              (AnalyticsEventData{{"Rating", std::int32_t{3}}}));
    // Closing after a low rating stores Done, so the player is not asked again, and no page is
    // opened.
    Window().closeButton->OnClick().Invoke();
    EXPECT_EQ(FeedbackController::State(), FeedbackController::FeedbackState::Done) << "a low rating is final";
    EXPECT_TRUE(opener.opened.empty());

    NewRun();
    // The low rating stored Done, which NewRun alone does not clear.
    FeedbackController::SetState(FeedbackController::FeedbackState::None);
    Settle();
    // Opens the window directly, without the helper and its quiet frames.
    Window().ShowWindow(0);
    // Four is the lowest good rating; the three above was the highest low one.
    Rate(4);
    EXPECT_EQ(Question(),
              TextFormat::Format(LangManager::Translate(FeedbackController::GOOD_RATE_LABEL), DonateManager::StoreName()));
    EXPECT_TRUE(Shown(Window().yesButton));
    EXPECT_FALSE(Shown(Window().noButton)) << "the store review is forced by default";
    EXPECT_EQ(Window().yesButtonText->GetText(), LangManager::Translate(FeedbackController::FORCED_YES_LABEL));
    Window().YesAction();
    EXPECT_EQ(opener.opened, std::vector<std::string>{StorePage}) << "the desktop has no in-app review";
    EXPECT_EQ(FeedbackController::State(), FeedbackController::FeedbackState::Done);
}

TEST_F(FeedbackTest, LaterAsksAgainADayLaterNotBefore) {
    Open();
    // Read before LaterAction, because Settle moves the clock on and the stored time counts from
    // the answer.
    const engine::DateTime answered = Singleton::CurrentDateTime();
    Window().LaterAction();
    Settle();
    EXPECT_EQ(FeedbackController::State(), FeedbackController::FeedbackState::Later);
    EXPECT_EQ(GameDataManager::Instance()->feedbackLater, answered + engine::TimeSpan::FromDays(1));

    // Later must be refused by its date alone, so the once-a-run switch is cleared first. The
    // refused attempt at 23 hours does not use the switch up, which lets the next one succeed in
    // the same run.
    NewRun();
    clock->AdvanceSeconds(23 * 3600 - 2);  // the settling frames took two seconds
    // Below the 80 normally needed, to show that a question put off with Later skips the
    // experience check.
    Player().SetExperience(0);
    EXPECT_FALSE(Scheduled()) << "23 hours later";
    // Brings the total to 82798 + 2 + 3600 = 86400 seconds, exactly one day, and the limit itself
    // already counts as due.
    clock->AdvanceSeconds(3600);
    EXPECT_TRUE(Scheduled()) << "a day later, whatever the experience";
}

TEST_F(FeedbackTest, AFinalAnswerReadAtStartKeepsTheQuestionAwayAndABadStoredValueReadsAsNone) {
    // Stored before the helper is added, since the helper reads the state as it starts. It then
    // removes only its component; the object stays and can still be queried.
    FeedbackController::SetState(FeedbackController::FeedbackState::Done);
    engine::GameObject& helper = AddHelper();
    Settle();
    EXPECT_EQ(helper.GetComponent<FeedbackHelperController>(), nullptr) << "the helper removed itself";
    EXPECT_FALSE(Scheduled());
    EXPECT_TRUE(FeedbackController::SkipShowDialogStatic());

    // The states are numbered 0 to 2, so 7 matches none. Reading it yields None, writes 0 back and
    // logs the correction.
    engine::Preferences::SetInt(FeedbackController::PREFS_VAR_NAME, 7);
    EXPECT_EQ(FeedbackController::State(), FeedbackController::FeedbackState::None);
    EXPECT_EQ(engine::Preferences::GetInt(FeedbackController::PREFS_VAR_NAME), 0) << "corrected";
    EXPECT_TRUE(log.Contains("FeedbackController.State"));
}

// Runs the same window with an in-app review service bound. Yes then launches that review, and the
// store page is only the way out when an error occurs.
class FeedbackReviewTest : public FeedbackTest {
protected:
    // Rated five and Yes pressed, the preparation left as the test has it.
    void RateFiveAndAgree() {
        Open();
        Rate(5);
        Window().YesAction();
    }
    // Moves the wait for the review one step by hand, so a test decides how many retries have
    // passed.
    void Tick() { FeedbackController::ProcessTimer(); }

    joinery::testing::ScriptedInAppReview review;
    // Must follow the review it binds, for the same reason as the opener's binding.
    InAppReviewService::Binding reviewBinding = InAppReviewService::Use(review);
};

TEST_F(FeedbackReviewTest, TheInAppReviewLaunchesWhenReadyAndFallsBackToTheStorePageOnAnError) {
    struct Case {
        const char* name;
        bool prepared;  // the preparation ends before Yes
        int prepareError;  // 0 for ready
        std::string launchError;
        int launches;
        bool storePage;
    };
    const Case cases[] = {
        {"ready, launched", true, 0, "", 1, false},
        {"ready, the launch fails", true, 0, "no store", 1, true},
        {"the preparation fails", true, 5, "", 0, true},
        {"ready a tick after Yes", false, 0, "", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        // The cases share one fixture, and each ends with a final answer. State, opened pages and
        // launch count all go back to the start, or a later case would not open or would count its
        // predecessor's results.
        FeedbackController::SetState(FeedbackController::FeedbackState::None);
        opener.opened.clear();
        review.launches = 0;
        review.launchError = c.launchError;
        Open();
        EXPECT_TRUE(review.Preparing()) << "prepared as the window opens";
        if (c.prepared) c.prepareError ? review.FinishError(c.prepareError) : review.FinishReady();
        Rate(5);
        Window().YesAction();
        // Here Yes comes while the preparation is still running. Nothing can launch yet, so the
        // finished preparation is picked up by the next tick.
        if (!c.prepared) {
            review.FinishReady();
            Tick();
        }
        EXPECT_EQ(review.launches, c.launches);
        EXPECT_EQ(opener.opened.empty(), !c.storePage);
        Settle();
    }
}

TEST_F(FeedbackReviewTest, AReviewNeverReadyIsRetriedOnTwoTicksThenLeftAlone) {
    RateFiveAndAgree();
    ASSERT_TRUE(review.Preparing());
    // Counted after Yes, so that the comparison covers only the ticks that follow.
    const int requests = review.requests;
    // Five ticks are more than the two retries allowed. The review becoming ready afterwards is
    // ignored, and unlike an error, running out of retries does not open the store page.
    for (int tick = 0; tick < 5; ++tick) Tick();
    review.FinishReady();
    for (int tick = 0; tick < 5; ++tick) Tick();
    EXPECT_EQ(review.requests, requests) << "a preparation in flight is not asked again";
    EXPECT_EQ(review.launches, 0) << "the retries ran out before it was ready";
    EXPECT_TRUE(opener.opened.empty());
}

}  // namespace
}  // namespace online::testing
