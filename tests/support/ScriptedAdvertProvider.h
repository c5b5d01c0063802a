/*
 * Holds both services and an AdvertProvider that points at them, so it must stay in place and
 * outlive whoever uses that provider. The first service keeps its own script and records; the
 * second and the adverts it creates keep theirs in the enclosing object, through a reference.
 * Callbacks run inside the call that asked for them, unless the script withholds them. A test sets
 * the script fields before the call they should affect and reads the counters after it.
 */
#pragma once
// Both advert services played by the test. The first: starts and loads at once unless told to wait, and each show
// ends as the script says (completed, skipped, unknown, a show failure, or no answer until Answer). The second:
// starts when asked, each load succeeds or fails by the script, and a show ends by the script: reward earned (on
// this thread or another) and closed, or closed without a reward. Readiness of each service can be switched off.
// Header-only: it needs nothing of the game's library.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "economy/advert/AdvertProvider.h"

namespace joinery::testing {

class ScriptedAdvertProvider {
public:
    enum class FirstOutcome { Completed, Skipped, Unknown, ShowFailure, None };
    enum class SecondOutcome { Reward, RewardFromAnotherThread, CloseWithoutReward, None };

    class First final : public FirstAdvertService {
    public:
        void Initialize(std::string_view gameId, bool testMode, FirstAdvertListener& listener) override {
            ++initializeCalls;
            initializedWith = std::string(gameId);
            testModeAsked = testMode;
            // Called last, so a listener that looks at the records from inside the callback finds
            // them filled in. With startAtOnce off nothing is kept here, and the test has to call
            // the listener itself.
            if (startAtOnce) listener.OnInitializationComplete();
        }
        void Load(std::string_view placement, FirstAdvertListener& listener) override {
            ++loadCalls;
            if (loadAtOnce) listener.OnAdLoaded(placement);
        }
        void Show(std::string_view placement, FirstAdvertListener& listener) override {
            shown.emplace_back(placement);
            // Set before Answer, which takes the listener from here. With the outcome None it
            // stays set until the test answers.
            pending = &listener;
            if (outcome != FirstOutcome::None) Answer(outcome);
        }
        // The pending show ends so.
        void Answer(FirstOutcome how) {
            // Cleared before the callback, so a listener may start the next show from inside it
            // without having its new entry wiped. A second Answer for the same show finds null and
            // does nothing.
            FirstAdvertListener* listener = std::exchange(pending, nullptr);
            if (!listener) return;
            // A copy, because a show started from the callback appends to `shown` and may move its
            // strings.
            const std::string placement = shown.empty() ? std::string() : shown.back();
            switch (how) {
                case FirstOutcome::Completed: listener->OnShowComplete(placement, ShowCompletionState::Completed); break;
                case FirstOutcome::Skipped: listener->OnShowComplete(placement, ShowCompletionState::Skipped); break;
                case FirstOutcome::Unknown: listener->OnShowComplete(placement, ShowCompletionState::Unknown); break;
                case FirstOutcome::ShowFailure: listener->OnShowFailure(placement, "scripted failure"); break;
                // The listener has already been taken, so answering None ends the wait without
                // telling it anything.
                case FirstOutcome::None: break;
            }
        }

        bool startAtOnce = true;
        bool loadAtOnce = true;
        FirstOutcome outcome = FirstOutcome::Completed;
        int initializeCalls = 0;
        int loadCalls = 0;
        std::string initializedWith;
        // Starts true, so that a false found here shows that Initialize was given it.
        bool testModeAsked = true;
        std::vector<std::string> shown;
        FirstAdvertListener* pending = nullptr;
    };

    class Advert final : public RewardedAdvert {
    public:
        explicit Advert(ScriptedAdvertProvider& owner) : owner_(owner) {}
        void SetHandlers(Handlers set) override { handlers = std::move(set); }
        void Load() override {
            ++owner_.secondLoadCalls;
            // Counts down the failures still to come: with 2, the first two loads fail and the
            // third succeeds. It drops before the handler runs, so a retry made inside
            // failedToLoad already sees the lower number.
            if (owner_.failLoads > 0) {
                --owner_.failLoads;
                if (handlers.failedToLoad) handlers.failedToLoad("scripted load failure");
                return;
            }
            // Set before the handler, so IsLoaded can already be true inside it.
            loaded = true;
            if (handlers.loaded) handlers.loaded();
        }
        // Switching secondReady off hides a loaded advert without unloading it; switching it on
        // again brings it back.
        bool IsLoaded() const override { return loaded && owner_.secondReady; }
        void Show() override {
            // One load serves one show, and this is cleared before any handler runs, so a load
            // made from `closed` is not undone.
            loaded = false;
            ++owner_.secondShows;
            if (handlers.opening) handlers.opening();
            switch (owner_.secondOutcome) {
                case SecondOutcome::Reward:
                    if (handlers.userEarnedReward) handlers.userEarnedReward();
                    if (handlers.closed) handlers.closed();
                    break;
                case SecondOutcome::RewardFromAnotherThread: {
                    std::thread earner([this] {
                        if (handlers.userEarnedReward) handlers.userEarnedReward();
                    });
                    // Joined before `closed`, so the reward comes first here too, only from a
                    // different thread. A reward handler that waits for this thread would hang.
                    earner.join();
                    if (handlers.closed) handlers.closed();
                    break;
                }
                case SecondOutcome::CloseWithoutReward:
                    if (handlers.closed) handlers.closed();
                    break;
                // The advert has opened and stays so; a test can go on by calling `handlers`
                // itself.
                case SecondOutcome::None: break;
            }
        }

        Handlers handlers;
        bool loaded = false;

    private:
        ScriptedAdvertProvider& owner_;
    };

    class Second final : public SecondAdvertService {
    public:
        explicit Second(ScriptedAdvertProvider& owner) : owner_(owner) {}
        void Start(std::function<void()> completed) override {
            ++owner_.secondStarts;
            if (owner_.secondStartsAtOnce)
                completed();
            else
                owner_.pendingStart = std::move(completed);
        }
        std::unique_ptr<RewardedAdvert> CreateRewardedAdvert(std::string_view unitId) override {
            owner_.unitId = std::string(unitId);
            auto advert = std::make_unique<Advert>(owner_);
            // Ownership goes to the caller. This pointer is for the test to reach the newest
            // advert, and is valid only while the caller keeps it.
            owner_.advert = advert.get();
            return advert;
        }

    private:
        ScriptedAdvertProvider& owner_;
    };

    ScriptedAdvertProvider() {
        provider.first = &first;
        provider.second = &second;
        provider.firstGameId = "1234567";
        provider.secondUnitId = "pub-0000000000000000/1234567890";
    }

    // The first service answers "not loaded" until a load is asked for again.
    void SetFirstReady(bool ready) { first.loadAtOnce = ready; }

    First first;
    // Only the reference is stored at this point, as the members below are not constructed yet.
    Second second{*this};
    AdvertProvider provider;

    bool secondReady = true;
    bool secondStartsAtOnce = true;
    int failLoads = 0;
    SecondOutcome secondOutcome = SecondOutcome::Reward;
    int secondStarts = 0;
    int secondLoadCalls = 0;
    int secondShows = 0;
    std::string unitId;
    Advert* advert = nullptr;
    std::function<void()> pendingStart;
};

}  // namespace joinery::testing
