// The advert facade over the two scripted services: which service serves under each type, the fall-back after the
// preferred one stayed unready, the cool-down, the restricted device, the sound muted and restored, the second
// service's load attempts and its reward arriving from another thread.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "core/settings/SettingManager.h"
#include "core/tick/ThreadManager.h"
#include "core/utils/CoreUtils.h"
#include "engine/audio/AudioListener.h"
#include "engine/prefs/Preferences.h"
#include "tests/economy/advert/AdvertTest.h"

namespace economy::testing {
namespace {

using Outcome = joinery::testing::ScriptedAdvertProvider::FirstOutcome;
using SecondOutcome = joinery::testing::ScriptedAdvertProvider::SecondOutcome;

// A test scripts the two services and the configured type, lets the manager initialise, then asks
// for an advert. What the caller would have been told is read back from heard, apart from what the
// player sees and hears.
class AdvertManagerTest : public AdvertTest {
protected:
    // The outcomes the callers heard.
    ShowResultCallback Recorder() {
        // The callback keeps a pointer to the fixture, so an answer that arrives late, from the
        // queue or a scripted service, still lands in the same list.
        return [this](ShowResult result) { heard.push_back(result); };
    }
    void MusicOn(bool on) { SettingManager::Instance().SetPlayBacktrack(on); }

    // Kept in order of arrival, so a comparison with a one-element list also catches an outcome
    // reported twice, and an empty list means the callback never ran.
    std::vector<ShowResult> heard;
};

TEST_F(AdvertManagerTest, EachTypeShowsOnItsServiceFirstAndFallsBackOnlyWhereItMay) {
    struct Case {
        AdvertManager::AdType type;
        bool firstReady;
        bool secondReady;
        int firstShows;
        int secondShows;
    };
    // The last two rows give a single-service type an unready service while the other one is
    // ready: nothing may be shown, because these types have no fall-back.
    const Case cases[] = {
        {AdvertManager::AdType::UnityAds, true, true, 1, 0},
        {AdvertManager::AdType::Admob, true, true, 0, 1},
        {AdvertManager::AdType::UnityAds_Admob, true, true, 1, 0},
        {AdvertManager::AdType::Admob_UnityAds, true, true, 0, 1},
        {AdvertManager::AdType::UnityAds, false, true, 0, 0},
        {AdvertManager::AdType::Admob, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // One fixture serves all the rows and the show counts are compared as absolute numbers, so
        // what the previous row left behind has to go first.
        AdvertManager::ResetStatics();
        adverts.first.shown.clear();
        adverts.secondShows = 0;
        config.SetAdvertType(static_cast<std::int32_t>(c.type));
        adverts.SetFirstReady(c.firstReady);
        adverts.secondReady = c.secondReady;
        Manager().Init();
        heard.clear();
        Manager().ShowRewardedAdvert(Recorder(), true);
        // The second service's reward waits in the main-thread queue until a step runs it; the
        // first service answers inside the show call and would not need this.
        Step(0.1f);
        EXPECT_EQ(static_cast<int>(adverts.first.shown.size()), c.firstShows);
        EXPECT_EQ(adverts.secondShows, c.secondShows);
        // The expected outcome follows from the counts: row two gives 0 + 1, so one Finished; row
        // five gives 0 + 0, so no outcome and the not-ready message instead.
        const bool shown = c.firstShows + c.secondShows > 0;
        EXPECT_EQ(heard, shown ? std::vector<ShowResult>{ShowResult::Finished} : std::vector<ShowResult>{});
        if (!shown) {
            EXPECT_EQ(Message(), LangManager::Translate(AdvertManager::NOT_READY_LABEL));
            // The dialog is closed and given a second to go, so that the next row's message check
            // cannot read this one.
            dialog->CloseWindow();
            Step(1.0f);
        }
    }
}

TEST_F(AdvertManagerTest, TheFallBackServiceIsOfferedOnlyAfterThePreferredStayedUnreadyForTheDelay) {
    config.SetAdvertType(static_cast<std::int32_t>(AdvertManager::AdType::UnityAds_Admob));
    adverts.SetFirstReady(false);
    Manager().Init();
    EXPECT_FALSE(Manager().AdvertIsReady(true)) << "the first query starts the wait";
    // The two advances bracket the delay: 5.0 s after the first query the fall-back is still
    // withheld, at 5.5 s it is offered. Without that first query no wait would be running.
    clock->AdvanceSeconds(5.0);
    EXPECT_FALSE(Manager().AdvertIsReady(true)) << "not more than the delay";
    clock->AdvanceSeconds(0.5);
    EXPECT_TRUE(Manager().AdvertIsReady(true));
    Manager().ShowRewardedAdvert(Recorder(), true);
    Step(0.1f);
    EXPECT_EQ(adverts.secondShows, 1);
    EXPECT_EQ(heard, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_EQ(Manager().mainAdLastRequest, engine::DateTime::MinValue()) << "a show ends the wait";
}

TEST_F(AdvertManagerTest, ARestrictedAndroidLevelUsesTheFirstServiceOnlyAndNeverStartsTheSecond) {
    Zorv::Core::CoreUtils::androidApilVL = "27";
    // The configured type names the second service, yet the restriction overrides it at the moment
    // the type is asked for; the setting itself is left as it is.
    config.SetAdvertType(static_cast<std::int32_t>(AdvertManager::AdType::Admob));
    EXPECT_EQ(Manager().CurrentAdType(), AdvertManager::AdType::UnityAds);
    Manager().Init();
    Manager().ShowRewardedAdvert(Recorder(), true);
    EXPECT_EQ(adverts.secondStarts, 0);
    EXPECT_EQ(adverts.first.shown.size(), 1u);
    EXPECT_EQ(adverts.first.initializedWith, "1234567");
    EXPECT_FALSE(adverts.first.testModeAsked);

    Zorv::Core::CoreUtils::androidApilVL = "28";
    // The level is matched against the entries between the bars: 28 is in this list and absent
    // from the next, so the answer has to change with the setting and not stick to an earlier
    // parse.
    config.SetAdmobAndroidRestrict("26|28");
    EXPECT_EQ(Manager().CurrentAdType(), AdvertManager::AdType::UnityAds) << "a new list is read again";
    config.SetAdmobAndroidRestrict("26|29");
    EXPECT_EQ(Manager().CurrentAdType(), AdvertManager::AdType::Admob);
}

TEST_F(AdvertManagerTest, APaidAdvertStartsACoolDownThatCountsDownAndAClockSetBackCannotLengthen) {
    Manager().Init();
    ASSERT_TRUE(Manager().AdvertIsReady(false));
    AdvertManager::SetAdvertLastTimeCurrent();
    EXPECT_FALSE(Manager().AdvertIsReady(false));
    EXPECT_TRUE(Manager().AdvertIsReady(true)) << "skipping the delay";
    EXPECT_EQ(AdvertManager::ShowCountdownSec(), 15);
    // 15 - 4.5 leaves 10.5 s, shown as 10. The next advance makes it -0.5, which truncates to 0,
    // and one more second makes it -1.5, which truncates to -1; so a countdown of 0 or less can
    // belong to an advert that is already available.
    clock->AdvanceSeconds(4.5);
    EXPECT_EQ(AdvertManager::ShowCountdownSecStr(), "10");
    clock->AdvanceSeconds(11.0);
    EXPECT_TRUE(Manager().AdvertIsReady(false));
    EXPECT_EQ(AdvertManager::ShowCountdownSec(), 0) << "truncated toward zero";
    clock->AdvanceSeconds(1.0);
    EXPECT_EQ(AdvertManager::ShowCountdownSec(), -1);

    // The clock set back a day: the last advert lies in the future and counts as now.
    gameData->advertLastTime = Singleton::CurrentDateTime().AddDays(1);
    // Taken as it stands, a time one day ahead would mean waiting about 86400 + 15 s. Counted as
    // now it gives the plain 15, and 15.5 s later the wait is over.
    EXPECT_EQ(AdvertManager::ShowCountdownSec(), 15);
    clock->AdvanceSeconds(15.5);
    EXPECT_TRUE(AdvertManager::CheckShowLastTime()) << "never longer than the delay";
    AdvertManager::ResetAdvertLastTime();
    EXPECT_TRUE(AdvertManager::CheckShowLastTime());
}

TEST_F(AdvertManagerTest, TheMusicIsMutedWhileAnAdvertPlaysAndAlwaysComesBack) {
    config.SetAdvertType(static_cast<std::int32_t>(AdvertManager::AdType::UnityAds));
    MusicOn(true);
    engine::AudioListener::SetVolume(0.8f);
    Manager().Init();
    // With no scripted answer the show stays open, which makes the muted state observable until
    // Answer ends it.
    adverts.first.outcome = Outcome::None;
    Manager().ShowRewardedAdvert(Recorder(), true);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    adverts.first.Answer(Outcome::Skipped);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.8f);
    EXPECT_EQ(heard, std::vector<ShowResult>{ShowResult::Skipped});

    // No answer ever: the 41st tick restores; a remembered volume of 0 comes back as 1.
    engine::AudioListener::SetVolume(0.0f);
    Manager().ShowRewardedAdvert(Recorder(), true);
    // The timer is driven by hand to count ticks exactly: after AUDIO_UNMUTE_DELAY of them the
    // sound is still off, and the one after that restores it. Bringing back the remembered 0 would
    // leave the game silent, hence the 1.
    for (int tick = 0; tick < AdvertManager::AUDIO_UNMUTE_DELAY; ++tick) Manager().ProcessTimer();
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    Manager().ProcessTimer();
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);

    // The music off: the volume is not touched.
    adverts.first.pending = nullptr;
    MusicOn(false);
    engine::AudioListener::SetVolume(0.6f);
    adverts.first.outcome = Outcome::Completed;
    Manager().ShowRewardedAdvert(Recorder(), true);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.6f);
    // The flag has to stay false too, or a later restore could overwrite a volume that was never
    // muted.
    EXPECT_FALSE(Manager().audioWasMuted);
}

TEST_F(AdvertManagerTest, TheFirstServicesEndsBecomeOutcomes) {
    config.SetAdvertType(static_cast<std::int32_t>(AdvertManager::AdType::UnityAds));
    const struct {
        Outcome how;
        ShowResult result;
    } cases[] = {{Outcome::Completed, ShowResult::Finished},
                 {Outcome::Skipped, ShowResult::Skipped},
                 {Outcome::Unknown, ShowResult::Failed},
                 {Outcome::ShowFailure, ShowResult::Failed}};
    Manager().Init();
    for (const auto& c : cases) {
        heard.clear();
        adverts.first.outcome = c.how;
        // Counted afresh for each case, because initialising and the earlier cases have loaded
        // adverts already; only the difference belongs to this show.
        const int loadsBefore = adverts.first.loadCalls;
        Manager().ShowRewardedAdvert(Recorder(), true);
        // Checked without a step in between: the first service's outcome reaches the caller before
        // the show call returns.
        EXPECT_EQ(heard, std::vector<ShowResult>{c.result});
        EXPECT_EQ(adverts.first.loadCalls, loadsBefore + 1) << "the next advert loads";
    }
}

TEST_F(AdvertManagerTest, TheFirstServiceRetriesItsStartAndItsLoadEveryThreeSeconds) {
    config.SetAdvertType(static_cast<std::int32_t>(AdvertManager::AdType::UnityAds));
    engine::Preferences::SetInt(Zorv::Core::CoreUtils::HAS_INTERNET_PREFS_NAME, 0);
    Manager().Init();
    EXPECT_EQ(adverts.first.initializeCalls, 0);
    engine::Preferences::SetInt(Zorv::Core::CoreUtils::HAS_INTERNET_PREFS_NAME, 1);
    // 2.8 s is short of the three-second period and 2.8 + 0.4 = 3.2 s is past it, so the start
    // happens on the timer and not as soon as the connection returns.
    Seconds(2.8);
    EXPECT_EQ(adverts.first.initializeCalls, 0);
    Seconds(0.4);
    EXPECT_EQ(adverts.first.initializeCalls, 1);

    UnityAdsManager& first = Manager().unityAds;
    // The failure is handed straight to the service's listener, and 3.2 s has room for one period,
    // so exactly one further load is expected.
    first.OnAdFailedToLoad(AdvertManager::RewardedAdvertName, "no fill");
    const int loads = adverts.first.loadCalls;
    Seconds(3.2);
    EXPECT_EQ(adverts.first.loadCalls, loads + 1);
    EXPECT_TRUE(Manager().AdvertIsReady(true));
}

TEST_F(AdvertManagerTest, AfterTenFailedLoadsTheSecondServiceLoadsNoMoreWhileTheFirstStillServes) {
    config.SetAdvertType(static_cast<std::int32_t>(AdvertManager::AdType::Admob_UnityAds));
    // More failures than the limit allows, so it is the manager's own cap that ends the attempts
    // and not the script running out. They all happen within Init, since no time passes before the
    // count is checked.
    adverts.failLoads = 100;
    Manager().Init();
    EXPECT_EQ(adverts.secondLoadCalls, AdvertManager::MAX_ADVERT_FAILED_LOAD);
    EXPECT_TRUE(Manager().admobAdvertIsRequested) << "the load stays marked pending";
    EXPECT_FALSE(Manager().AdvertIsReady(true));
    // The query above started the wait for the preferred service; once 5.5 s have passed the first
    // service may stand in.
    clock->AdvanceSeconds(5.5);
    EXPECT_TRUE(Manager().AdvertIsReady(true));
    Manager().ShowRewardedAdvert(Recorder(), true);
    EXPECT_EQ(adverts.first.shown.size(), 1u);
    EXPECT_EQ(adverts.secondLoadCalls, AdvertManager::MAX_ADVERT_FAILED_LOAD);
}

TEST_F(AdvertManagerTest, TheSecondServicesRewardComesThroughTheMainThreadQueueFromAnyThread) {
    config.SetAdvertType(static_cast<std::int32_t>(AdvertManager::AdType::Admob));
    MusicOn(true);
    engine::AudioListener::SetVolume(0.7f);
    // Both deliveries must look alike to the caller: nothing during the show call, one Finished
    // after the step, whichever thread the reward came from.
    for (SecondOutcome how : {SecondOutcome::Reward, SecondOutcome::RewardFromAnotherThread}) {
        heard.clear();
        adverts.secondOutcome = how;
        Manager().Init();
        Manager().ShowRewardedAdvert(Recorder(), true);
        EXPECT_TRUE(heard.empty()) << "not before the queue runs";
        Step(0.1f);
        EXPECT_EQ(heard, std::vector<ShowResult>{ShowResult::Finished});
        EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.7f);
        EXPECT_TRUE(adverts.advert->loaded) << "the next advert loaded";
    }

    // Closed without a reward: the caller hears nothing, the sound comes back.
    heard.clear();
    // Unlike the first service, which reports a skipped advert as Skipped, this one gives no
    // outcome here, so a caller cannot count on its callback to learn that the advert has closed.
    adverts.secondOutcome = SecondOutcome::CloseWithoutReward;
    Manager().ShowRewardedAdvert(Recorder(), true);
    Step(0.1f);
    EXPECT_TRUE(heard.empty());
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.7f);
}

class AdvertManagerWithoutServicesTest : public AdvertTest {
protected:
    // The argument leaves the fixture without the scripted services, so the manager has to cope
    // with having none.
    AdvertManagerWithoutServicesTest() : AdvertTest(false) {}
};

TEST_F(AdvertManagerWithoutServicesTest, NothingIsEverReadyNothingStartsAndTheSoundStays) {
    // The music is on because with it off the volume would stay put anyway; only so does the
    // unchanged 0.9 show that muting waits for an advert that really starts.
    SettingManager::Instance().SetPlayBacktrack(true);
    engine::AudioListener::SetVolume(0.9f);
    Manager().Init();
    EXPECT_FALSE(Manager().AdvertIsReady(true));
    EXPECT_EQ(Manager().RewardBasedVideo(), nullptr);
    bool called = false;
    Manager().ShowRewardedAdvert([&called](ShowResult) { called = true; }, true);
    EXPECT_FALSE(called);
    EXPECT_EQ(Message(), LangManager::Translate(AdvertManager::NOT_READY_LABEL));
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.9f);
    EXPECT_FALSE(Manager().unityAds.timerInit) << "no retry timer";
}

}  // namespace
}  // namespace economy::testing
