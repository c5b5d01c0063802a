#pragma once
// Special offers: premium machine models sold for Rb, one model at a time. A saved timer alternates a short wait
// and a day's offer; each offer takes the next model of a queue in catalogue order, shows the main screen's offer
// tile and posts its notices, and ends early once the model was bought its allowed number of times.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/offers/SpecOfferState.h"
#include "factory/SceneObjectState.h"

class MachineDescription;

class SpecOfferManager final : public SceneObjectState {
public:
    enum class SpecOfferStage : std::int32_t { Waiting = 0, ShowOrder = 1, Active = 2 };

    static constexpr double TIME_WAITING = 10.0;
    static constexpr double TIME_SHOW_ORDER = 86400.0;
    static constexpr double TIME_ACTIVE = 86400.0;
    static constexpr double TIME_END_SOON_FACTOR = 0.3;
    static constexpr std::int32_t START_LEVEL = 3;
    // A catch-up after any absence ends within this many stage changes.
    static constexpr std::int32_t MAX_CATCH_UP_STEPS = 1001;

    SpecOfferManager() = default;
    // A new manager waiting, timed from now.
    static std::shared_ptr<SpecOfferManager> Create();
    // The saved game's manager, or nullptr.
    static SpecOfferManager* Instance();
    static double StageTime(SpecOfferStage stage);

    std::string_view SceneObjectIdPrefix() const override { return "SpecOfferManager_"; }
    using SceneObjectState::IncProcessedTime;
    void IncProcessedTime(double deltaTime) override;

    // The one-second tick.
    void Process();
    void InitStage(bool updateUI);
    SpecOfferStage GetNextStage() const;
    void SetStage(SpecOfferStage newStage);
    void InitTime(std::int32_t offset);
    // A machine of the offered model was bought.
    void IncCountPurchases();
    void ResetCountPurchases() { countPurchases = 0; }

    bool IsCurrentMachine(const MachineDescription& machine) const;
    bool IsNextMachine(const MachineDescription& machine) const;
    // IsCurrentMachine of the saved game's manager; false without a model or a game.
    static bool IsOfferedNow(const MachineDescription* machine);

    SpecOfferStage Stage() const { return stage; }
    const std::string& NextMachine() const { return nextMachine; }
    std::int32_t CountPurchases() const { return countPurchases; }
    std::string SpecOfferItemId() const { return curOfferState ? curOfferState->offerItemId : std::string(); }
    const std::shared_ptr<SpecOfferState>& CurOfferState() const { return curOfferState; }

    // A stage outside the table reads as Waiting, a time that could not have been written restarts the stage, and
    // a queue longer than the machine catalogue is cut to it.
    void OnDeserialized() override;

    SpecOfferStage stage = SpecOfferStage::Waiting;
    std::vector<std::string> specOfferList;
    std::string nextMachine;
    std::int32_t countPurchases = 0;
    std::shared_ptr<SpecOfferState> curOfferState;

    static constexpr auto Fields = SAVED_TABLE(SpecOfferManager, SceneObjectState,
        SAVED_FIELD(SpecOfferManager, stage),
        SAVED_FIELD(SpecOfferManager, specOfferList),
        SAVED_FIELD(SpecOfferManager, nextMachine),
        SAVED_FIELD(SpecOfferManager, countPurchases),
        SAVED_FIELD(SpecOfferManager, curOfferState));

private:
    void LoadOfferList();
    std::string GetNextMachine();
    std::shared_ptr<SpecOfferState> ConstructSpecOfferState();
    void ShowSpecOffer();
    void HideSpecOffer();
    void PostNotices();
};
