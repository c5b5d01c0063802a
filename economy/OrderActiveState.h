#pragma once
// A running order: one product made cycle after cycle on a fixed set of machines of one workshop until the player
// cancels it. Its own clock (processedTime, in order seconds) advances only while it produces; totalTime is one
// cycle. The machines are the very records the workshop holds, so the save keeps one copy of each. The order owns
// its status: SetStatus is the only writer, CalcNewStatus derives it from the machines.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/GameEnums.h"
#include "engine/time/DateTime.h"
#include "factory/MachineState.h"
#include "economy/OrderTimeScale.h"
#include "factory/SceneObjectState.h"
#include "ui/IUIWindowTile.h"

class OrderDescription;

class OrderActiveState final : public SceneObjectState, public IUIWindowTile {
public:
    // WaitEmplSalary .. FullStore mirror MachineStatus EmplDebtSalary .. FullStore, one lower.
    enum class Status : std::int32_t {
        Process = 0,
        WaitEmplSalary = 1,
        WaitEmplLeave = 2,
        WaitMachineBroke = 3,
        WaitMachineFullDegradation = 4,
        FullStore = 5,
        Cancelled = 6,
        Completed = 7,
    };

    static constexpr std::string_view SCENEOBJECTID_PREFIX = "OA_";
    // A premium workshop halves the cycle and doubles the machines' wear.
    static constexpr float PREMIUM_WS_SPEED_FACTOR = 2.0f;
    // A cycle this close to its end at a stop is let finish; a machine with less life left at a wear stop is
    // finished off by WEAR_FINISH, so floating-point residue cannot keep it alive.
    static constexpr double STOP_TOLERANCE = 0.3;
    static constexpr float WEAR_FINISH = 0.6f;

    // The reader's blank record.
    OrderActiveState() = default;
    // A new order, made through SceneObjectState::Create<OrderActiveState>(productId, workshopId, machines).
    OrderActiveState(std::string workshopId, std::vector<std::shared_ptr<MachineState>> machines);
    OrderActiveState(const OrderActiveState&) = default;
    OrderActiveState& operator=(const OrderActiveState&) = default;

    // In slot order.
    std::string_view SceneObjectIdPrefix() const override { return SCENEOBJECTID_PREFIX; }
    // What is left of the current cycle, never below 0.
    double TimeLeft() const override;
    std::shared_ptr<::ItemDescription> GetItemDescription() override { return ItemDescription(); }
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;
    std::shared_ptr<SceneObjectState> GetSceneObjectState() override { return weak_from_this().lock(); }
    bool Visible() override { return true; }

    // The running order with that id; nullptr for an empty id or without a saved game.
    static std::shared_ptr<OrderActiveState> Find(std::string_view orderId);
    // The order's workshop exists and is a premium one; false on any failure.
    bool CheckIsPremiumWorkshop() const;

    const std::string& OrderId() const { return sceneObjectId; }
    const std::string& OrderNum() const { return itemId; }
    // The product; nullptr when the catalogue has no entry of itemId.
    std::shared_ptr<::OrderDescription> OrderDescription();
    const std::string& WorkshopId() const { return workshopId; }
    engine::DateTime StartTime() const { return startTime; }
    Status CurStatus() const { return curStatus; }
    const std::vector<std::shared_ptr<MachineState>>& MachineList() const { return machineList; }
    bool IsPremiumWorkshop() const { return isPremiumWorkshop; }
    void SetIsPremiumWorkshop(bool value) { isPremiumWorkshop = value; }
    bool IsOverAllowedQty() const { return isOverAllowedQty; }
    bool IsAccelerated() const { return isAccelerated; }
    double NotRewardedTime() const { return processedTime - rewardedTime; }
    double NextRewardTime() const { return rewardedTime + totalTime; }
    // Progress of the current cycle; 0 before the cycle length is known.
    float ProgressPartOfOne() const;
    std::string TimeLeftStrWithNoDays() const;
    bool SpeedUpIsAvailable() const { return !isAccelerated && curStatus == Status::Process; }
    // A running order has no speed-up of its own (the production speed-up covers every order), so the
    // running-order tile keeps its speed-up button hidden.
    void SpeedUp() {}

    // One unit's profit at the product's current quality level, additional profit included.
    std::int32_t Profit(Currency currency);
    // The product's cycle for these machines; halved (truncated, never below 1) in a premium workshop.
    std::int32_t CalcProductionTime();
    // Over the quota only while the CFO's premium lets it run.
    void InitIsOverAllowedQty();
    void SetFalseIsOverAllowedQty() { isOverAllowedQty = false; }
    // Each machine recomputes its status without asking the order back.
    void InitStates(bool isComplete);

    // The only writer of curStatus. Cancelled removes the order; a return to Process restarts the clock at the end
    // of the repair or overhaul it waited for, or at now.
    void SetStatus(Status newStatus, bool resetLastTickTime, bool setRewardedTimeFromProcessed);
    // The status of the first stopped machine in list order, else Process; Cancelled stays, Completed stays unless
    // allowAnalyzingCompleted.
    void CalcNewStatus(bool allowAnalyzingCompleted);
    // The status a machine status stops an order with; Process for Idle and Work.
    static Status StatusOfMachine(MachineStatus machineStatus);

    // Forecasts.
    bool AllMachinesIsRepaired() const;
    // The latest set repair (or overhaul) end among the machines; the smallest date-time when none is set.
    engine::DateTime FindRepairedMachineTime() const;
    engine::DateTime FindRestoreMachineTime() const;
    engine::DateTime StartDateTimeAfterRestoreOrRepare() const;
    // The forecasts' orders: those producing now, or once the repairs they wait for have ended.
    bool ProducesOrResumes() const;
    // The end of the coming cycle for a forecast stopping at `stop`: from the last tick while producing, else from
    // the end of the repairs and never before now (an unset end would walk from the calendar's first day); nullopt
    // when the cycle would end at or after the stop, or past the calendar.
    std::optional<engine::DateTime> ForecastFirstEnd(engine::DateTime stop, engine::DateTime now) const;
    // The maximum date-time while no breakdown is planned.
    engine::DateTime MinBrokenDateTime() const;
    // The earliest of the next breakdown, salary and wear-out moments; the maximum date-time when none comes. Its
    // two arguments are not read. Callers run CalcTmpValues first.
    engine::DateTime GetNextStopDateTime(engine::DateTime nextSalaryDateTime, engine::DateTime now);

    // The catch-up (OrderActiveStateCatchUp.cpp): from the last tick to `until`, event after event. Each Update
    // runs to the earliest coming event and the next goes on from that event's moment, so one tick of a span gives
    // what one-second ticks of it give; it ends when the span is spent or the order stops producing.
    void AdvanceTo(engine::DateTime until, const OrderTimeScale& scale);
    // The moment the advance stands at: inside a catch-up the event being handled, otherwise now.
    static engine::DateTime Now();
    // Events one advance handles at most; past them the rest of the span is dropped, logged.
    static constexpr int MAX_EVENTS_PER_ADVANCE = 100000;
    // The values every order of a tick reads alike are worked out again from here on (OrderManager calls it at
    // the start of each tick and segment).
    static void ForgetTickValues();

    // The simulation (OrderActiveStateUpdate.cpp). A tick's seconds count twice while production speed-up lasts.
    double GetDeltaSeconds(engine::TimeSpan delta) const override;
    // One advance: the order's clock and each working machine's to the earliest coming event, never beyond it.
    void Update(double deltaTime, double preProcessedTime) override;
    // The same advance when no event falls inside it (OrderActiveStateQuiet.cpp): only the clocks, wear and
    // experience move, as Update would move them. False, with nothing changed, when any event is due.
    bool AdvanceQuietly(double deltaTime);
    // The five working values, once per advance.
    void CalcTmpValues();
    // The order time of the staff's debt moment, or of the next payday after the last tick; never below pre.
    double CalcNextSalaryTimeForOrder(double pre);
    // The end of the cycle in which the first machine wears out.
    double CalcDegradationLastReward() const;
    // The end of the cycle in which an over-quota run's CFO premium ends; NO_TIME within the quota.
    double CalcOverAllowedOrderQtyStopTime() const;
    // Cycle time, wear interval and breakdown plans, of one machine when given, of the worn-out ones with
    // onlyFullDegradation; with reinitProcessedTime the current cycle keeps its share of a changed cycle time.
    void CalcStopIntervals(MachineState* machine, bool reinitProcessedTime, bool onlyFullDegradation);
    double CalcFullDegradationInterval();
    // The earliest planned breakdown of the machines, NO_TIME when none; stored in minBrokenTime.
    double CalcMinNextBrokenTime();
    // The machine's worker or engineer owed salary stops it from his debt moment; true when a reason was added.
    bool AddStopReasonSalaryDebt(MachineState& machine, ManType manType);
    double CalcSalaryDebtOrderTime(engine::DateTime debtDateTime) const;
    // Where a stop at m ends: the cycle about to end within STOP_TOLERANCE is let end, else m.
    static double StopTarget(double m, double rewardedTime, double totalTime);

    // Completion (OrderActiveStateComplete.cpp): pays the finished cycles onto the machines; false when none was.
    bool Complete(bool isStopTime);
    // Finished units: whole cycles, and at a stop the unfinished last one too.
    static std::int32_t CompletedQty(double processed, double rewarded, double total, bool isStopTime);
    // The share of each machine and the first machine's extra, as the three split rules give them.
    struct Split {
        float share = 0.0f;
        float remainder = 0.0f;
    };
    static Split SplitWhole(float value, std::int32_t machines);
    static Split SplitFloor(float value, std::int32_t machines);
    void SplitProfitToMachines(float amount, Currency currency);
    void SplitExpToMachines(float exp);
    void SplitProductStoreValueToMachines(float value);

    void Cancel() { RemoveFromActive(); }
    // Hides the tile, frees machines and staff, and leaves the running list; the last two also after a failure of
    // the first two.
    void RemoveFromActive();

    // A status outside the eight, times that are not finite and missing machines are mended, logged.
    void OnDeserialized() override;

    std::string workshopId;
    std::vector<std::shared_ptr<MachineState>> machineList;
    Status curStatus = Status::Process;
    engine::DateTime startTime;
    engine::DateTime statusTime;
    // Kept in the record for older saves; nothing uses them.
    bool premiumMainEngineerIsActive = false;
    double factoryEmplsValue = 0.0;
    bool isPremiumWorkshop = false;
    // Times on the order's axis, as doubles like the base's; NO_TIME is none.
    double fullDegradationInterval = 0.0;
    double minBrokenTime = 0.0;
    double rewardedTime = 0.0;
    bool isOverAllowedQty = false;
    bool isAccelerated = false;

    // The catch-up's span, while one runs: the moment the current step ends at.
    struct Span {
        const OrderTimeScale* scale = nullptr;
        engine::DateTime until;
    };
    static inline const Span* span_ = nullptr;
    static inline engine::DateTime moment_;
    static inline engine::DateTime stepFrom_;
    // Inside a catch-up, the moment `orderSeconds` of order time after the step's start; the span's end from
    // `spanSeconds` on.
    static void SetMoment(double orderSeconds, double spanSeconds);

    // CalcDegradationLastReward's last inputs and answer; NaN inputs never match, so the first call computes.
    struct WearMemo {
        double interval = std::numeric_limits<double>::quiet_NaN();
        double rewarded = 0.0;
        double total = 0.0;
        double value = 0.0;
    };
    mutable WearMemo wearMemo_;

    // Working values of one advance, not saved.
    engine::DateTime machineDebtSalaryTmp = engine::DateTime::MaxValue();
    double minBrokenTimeFromStopReasonListTmp = NO_TIME;
    bool machineHasTimeDifTmp = false;
    bool allMachinesWorkTmp = true;
    double minMachineProcessedTimeTmp = NO_TIME;

    static constexpr auto Fields = SAVED_TABLE(OrderActiveState, SceneObjectState,
        SAVED_FIELD(OrderActiveState, workshopId),
        SAVED_FIELD(OrderActiveState, machineList),
        SAVED_FIELD(OrderActiveState, curStatus),
        SAVED_FIELD(OrderActiveState, startTime),
        SAVED_FIELD(OrderActiveState, statusTime),
        SAVED_FIELD(OrderActiveState, premiumMainEngineerIsActive),
        SAVED_FIELD(OrderActiveState, factoryEmplsValue),
        SAVED_FIELD(OrderActiveState, isPremiumWorkshop),
        SAVED_FIELD(OrderActiveState, fullDegradationInterval),
        SAVED_FIELD(OrderActiveState, minBrokenTime),
        SAVED_FIELD(OrderActiveState, rewardedTime),
        SAVED_FIELD(OrderActiveState, isOverAllowedQty),
        SAVED_FIELD(OrderActiveState, isAccelerated));
};
