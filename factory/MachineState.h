#pragma once
// One machine the player owns: its model, its place in a workshop, the staff attached to it, the running order it
// works for, what it has earned and not yet handed over, its wear and breakdowns, the progress of a repair or an
// overhaul, its improvement levels and the stop reasons its status follows. The record is passive: the running
// order advances it, the staff logic attaches and frees employees, the repair tick drives repairs.
//
// The class is split by concern: MachineState.cpp (links, stop reasons, status), MachineStateTiles.cpp,
// MachineStateWear.cpp (life time, wear, breakdowns), MachineStateRepair.cpp (repair, overhaul) and
// MachineStateProfit.cpp (sale, pending profit).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/EventArgsCommon.h"
#include "core/utils/GameEnums.h"
#include "engine/math/Vector.h"
#include "engine/object/Event.h"
#include "engine/time/DateTime.h"
#include "factory/MachineDescription.h"
#include "factory/MachineImprovementDescription.h"
#include "factory/MachineStatus.h"
#include "factory/MachineStopReason.h"
#include "factory/SceneObjectState.h"
#include "personnel/ManState.h"
#include "ui/IUIWindowTile.h"

class OrderActiveState;
class OrderDescription;
class WorkshopState;
class WorkshopTileState;

class MachineState final : public SceneObjectState, public IUIWindowTile {
public:
    using Status = MachineStatus;
    using ImprovementType = MachineImprovementDescription::ImprovementType;

    static constexpr std::string_view SCENEOBJECTID_PREFIX = "Machine_";
    static constexpr float REPAIR_PER_SEC = 1.0f;
    static constexpr std::int32_t EXP_CLEAR_BOX = 1;
    static constexpr std::int32_t MAX_IMPROVEMENT_LVL = 5;
    static constexpr std::string_view NOT_ENOUGH_REPAIRER_MESSAGE = "LBLY0301";
    static constexpr std::string_view REPAIR_UNDER_WAY_LABEL = "LBLY0299";
    static constexpr std::string_view REPAIR_NOT_BROKEN_LABEL = "LBLY0300";
    static constexpr std::string_view HIRE_REPAIRER_LABEL = "LBLY0302";
    static constexpr std::string_view RESTORE_UNDER_WAY_LABEL = "LBLY0304";
    static constexpr std::string_view RESTORE_NOT_WORN_LABEL = "LBLY0305";
    static constexpr std::string_view PROFIT_RUB_TRANS_ID = "TR_ID_18";
    static constexpr std::string_view PROFIT_GOLD_TRANS_ID = "TR_ID_21";
    // Machines whose wear is saved beyond this many seconds of life are mended on load.
    static constexpr float MAX_LOADED_SECONDS = 1.0e9f;
    // A tile coordinate a save may hold; workshops are far smaller.
    static constexpr float MAX_TILE_POS = 1000.0f;

    // The reader's blank record; the game makes records through the two constructions below.
    MachineState() = default;
    MachineState(const MachineState&) = default;
    MachineState& operator=(const MachineState&) = default;

    // A new machine of the model. Its position is found by the workshop when it is placed.
    static std::shared_ptr<MachineState> ConstructFromMachineDescription(const MachineDescription& machineDescription,
                                                                         bool inScreenCenter);
    // The empty record of an empty warehouse cell.
    static std::shared_ptr<MachineState> ConstructNone();

    // In slot order.
    std::string_view SceneObjectIdPrefix() const override { return SCENEOBJECTID_PREFIX; }
    std::shared_ptr<::ItemDescription> GetItemDescription() override { return ItemDescription(); }
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;
    std::shared_ptr<SceneObjectState> GetSceneObjectState() override { return weak_from_this().lock(); }
    bool Visible() override { return true; }

    // The model; nullptr when no catalogue entry has the item id, which GetMachineDescription logs.
    std::shared_ptr<::MachineDescription> MachineDescription();
    std::shared_ptr<::MachineDescription> GetMachineDescription();

    std::int32_t WorkersLvl() const { return workersLvl; }
    bool IsBroken() const { return isBroken; }
    Status CurStatus() const { return status; }
    std::int32_t PerformanceLvl() const { return performanceLvl; }
    std::int32_t ReliabilityLvl() const { return reliabilityLvl; }
    std::int32_t DurabilityLvl() const { return durabilityLvl; }
    std::int32_t ImprovementLvlAvg() const { return improvementLvlAvg; }
    std::int32_t BrokenEventCounter() const { return brokenEventCounter; }
    float ProfitRub() const { return profitRub; }
    float ProfitGold() const { return profitGold; }
    float ProfitExp() const { return profitExp; }
    float ProductStoreValue() const { return productStoreValue; }
    bool IsRepaired() const { return isRepaired; }
    void SetIsRepaired(bool value) { isRepaired = value; }
    double NextBrokenTime() const { return nextBrokenTime; }
    void SetNextBrokenTime(double value) { nextBrokenTime = value; }
    bool HasBrokenTime() const { return nextBrokenTime != 0.0; }

    // Order link. Every write, also of the same id, starts the order's progress afresh: no breakdown planned, no
    // stop reasons, no processed time.
    const std::string& OrderId() const { return orderId; }
    void SetOrderId(std::string value);
    // The running order named by orderId, through the link kept on the machine; found by id and linked again
    // when the link is missing or names another order. nullptr without one.
    std::shared_ptr<OrderActiveState> OrderLink() const;
    // The link as kept, unchecked: the links' test compares it with a search.
    std::shared_ptr<OrderActiveState> KeptOrderLink() const { return orderLink.lock(); }
    void SetOrderLink(const std::shared_ptr<OrderActiveState>& order) { orderLink = order; }
    bool HasOrder() const { return !orderId.empty(); }
    bool IsDoingOrder() const { return HasOrder(); }
    bool IsAivailable4Order() const;
    // The product of the running order; nullptr without one.
    std::shared_ptr<OrderDescription> CurOrderDescription() const;
    std::shared_ptr<OrderDescription> GetCurOrderDescription() const { return CurOrderDescription(); }
    // The first workshop holding the machine; nullptr when none does (in the warehouse, sold).
    std::shared_ptr<::WorkshopState> WorkshopState() const;
    // The id of the first workshop holding the machine; "" when none does (in the warehouse, sold).
    std::string WorkshopId() const;
    // The running order, when it exists, plans this machine's stops again.
    void RecalcOrderStopIntervalsForMachine(bool reinitProcessedTime);

    // Staff links. The id field of a role; nullptr (logged) for a role outside the three.
    static std::string MachineState::*ManIdFieldByType(ManType manType);
    std::string EmplIdByType(ManType manType) const;
    // The attached employee of the role, looked up among all staff when the cache does not hold him.
    std::shared_ptr<ManState> GetEmplState(ManType manType);
    // The same with no handle copied and no id compared while no membership changed since he was last checked
    // (the ids are written only where MachineLinks::Changed() follows): the tick's hot path.
    ManState* AttachedEmpl(ManType manType);
    // Records an employee on the machine; a repairer only on a broken or worn-out machine.
    void AttachMan(ManState& manState);
    // A worker or engineer below emplLvl is freed, then staff of that level is sought: within workshopState when
    // one is given, else for the machine's view and then for every free machine of the shown workshop.
    void ReattachEmplsByLvl(std::int32_t emplLvl, const std::shared_ptr<::WorkshopState>& workshopState);
    engine::Vector2 GetEmplPos(ManType manType);
    std::shared_ptr<ManState> CurrentRepairer();
    void ResetCurrentRepairer() { currentRepairer.reset(); }
    bool HasDebtSalary() const;
    // The earlier of the two debt times that are set; the minimum date-time when neither is.
    engine::DateTime MinDebtSalaryTime() const;
    void SetEmplDebtSalaryTime(const ManState& manState);
    engine::DateTime WorkerDebtSalaryTime() const { return workerDebtSalaryTime; }
    void SetWorkerDebtSalaryTime(engine::DateTime value) { workerDebtSalaryTime = value; }
    engine::DateTime EngineerDebtSalaryTime() const { return engineerDebtSalaryTime; }
    void SetEngineerDebtSalaryTime(engine::DateTime value) { engineerDebtSalaryTime = value; }

    // Stop reasons and status.
    void AddStopReason(const std::shared_ptr<MachineStopReason>& stopReason);
    void DelStopReason(const SceneObjectState* reasonObject, Status reasonStatus, bool calcNewStatus);
    // The seconds of machineDeltaTime the machine may still work before the employee's debt moment; the
    // EmplDebtSalary reason is added unless the order's wear stop (fullDegradationLastReward) comes first.
    double AddStopReasonSalaryDebt(ManState& manState, double preProcessedTime, double machineDeltaTime,
                                   OrderActiveState& orderActiveState, double fullDegradationLastReward);
    // The status by its fixed priority; the attached worker and engineer follow a change. With
    // calcNewOrderStatus the running order is asked to recompute its own status as well.
    void CalcNewStatus(bool calcNewOrderStatus, bool isComplete);
    bool CurStatusIsWork() const { return status == Status::Work; }
    bool IsFullDegradation() const { return status == Status::FullDegradation; }
    // The label of the status.
    std::string GetStateTxt() const;

    // Tiles, x in the outer loop: the body staff cannot cross, and the body with one tile more on every side that
    // no other machine may take. Both empty, logged, without a model or at a position that is not finite.
    struct MachineTiles {
        std::vector<engine::Vector2> unwalkable;
        std::vector<engine::Vector2> busy;
    };
    MachineTiles CalcMachineTiles();
    // Removes this machine's entries from both lists of the current map.
    void ClearMachineTiles();
    // Appends an entry per position, naming this machine.
    void CopyTilePos2SaveList(std::vector<std::shared_ptr<WorkshopTileState>>& saveList,
                              const std::vector<engine::Vector2>& tilePosList) const;
    std::vector<engine::Vector2> CalcUnwalkableTilesList();
    std::vector<engine::Vector2> CalcBusyTiles();
    // The body of a model anchored at `anchor`, as CalcUnwalkableTilesList counts it.
    static std::vector<engine::Vector2> UnwalkableTilesOf(engine::Vector2 anchor,
                                                          const ::MachineDescription& machineDescription);
    // The body and its one-tile margin, as CalcBusyTiles counts them.
    static std::vector<engine::Vector2> BusyTilesOf(engine::Vector2 anchor,
                                                    const ::MachineDescription& machineDescription);

    // Improvement levels.
    void AddPerformanceLvl() { AddImprovementLvl(ImprovementType::Performance); }
    void AddReliabilityLvl() { AddImprovementLvl(ImprovementType::Reliability); }
    void AddDurabilityLvl() { AddImprovementLvl(ImprovementType::Durability); }
    void RecalcImprovementLvlAvg() { improvementLvlAvg = (performanceLvl + reliabilityLvl + durabilityLvl) / 3; }
    std::int32_t ImprovementLvl(ImprovementType type) const;
    bool IsMaxPerformanceLvl() const { return performanceLvl > MAX_IMPROVEMENT_LVL - 1; }
    bool IsMaxReliabilityLvl() const { return reliabilityLvl > MAX_IMPROVEMENT_LVL - 1; }
    bool IsMaxDurabilityLvl() const { return durabilityLvl > MAX_IMPROVEMENT_LVL - 1; }
    float PerformanceLvlPartOfOne() const { return static_cast<float>(performanceLvl) * ImprovementPercentPerLvl(); }
    float ReliabilityLvlPartOfOne() const { return static_cast<float>(reliabilityLvl) * ImprovementPercentPerLvl(); }
    float DurabilityLvlPartOfOne() const { return static_cast<float>(durabilityLvl) * ImprovementPercentPerLvl(); }
    static float ImprovementPercentPerLvl() { return 0.2f; }
    static float MaxImprovementResearch() { return 0.25f; }
    // The production bonus of the performance level, as a fraction.
    float Performance() const;

    // Life time and wear. P: the order runs in a premium workshop, which wears machines twice as fast.
    std::int32_t LifeTime();
    float LifeTimeFloat(bool isPremiumWorkshop);
    float LifeTimeLeft(bool isPremiumWorkshop);
    std::int32_t LifeTimeHours();
    std::int32_t LifeTimeLeftHours(bool isPremiumWorkshop);
    // Both 0 without a life time.
    float DegradationPartOfOne();
    float DegradationPercent();
    // Capped at the life time.
    void AddDegradationValue(float value);
    // The order time at which the machine is worn out.
    double FullDegradationInterval(bool isPremiumWorkshop);
    void ValidateFullDegradaion();

    // Breakdowns.
    std::int32_t BrokenEventQty();
    // Plans the next breakdown in the window from wear past the breakdown share to ten seconds before
    // degradationLastReward, the order time at which its last cycle before wear-out ends.
    void CalcNextBrokenTime(double degradationLastReward);
    // The reliability bonus in percent: the share of breakdown slots avoided.
    float BreakChanceLess() const;
    void ClearEventList(bool resetLastTickime);
    void SetBrokeValue(bool value);
    // The maximum date-time while no breakdown is planned.
    engine::DateTime NextBrokenDateTime(engine::DateTime orderStartDateTime) const;
    // The same from the running order's start; the maximum date-time without an order.
    engine::DateTime NextBrokenDateTime() const;

    // Repair: a free repairer without salary debt is attached; false, with a message, when none is or the machine
    // needs no repair.
    bool RepairMachine(bool setWorkshop, std::string_view notEnoughRepairerMessage, bool countNotEnough,
                       bool clearNotifCenterMessage, const std::shared_ptr<ManState>& repairer);
    void IncRepairTime(bool incValue);
    float RepairProgressPercent(bool isPercent);
    std::int32_t RepairCurrentTimeInt();
    std::string RepairCurrentTimeStr();
    void RecalcRepairedDateTime();

    // Overhaul.
    bool RestoreMachine(bool setWorkshop, std::string_view notEnoughRepairerMessage, bool countNotEnough,
                        const std::shared_ptr<ManState>& repairer);
    float GetRestoreTime();
    void IncRestoreTime(bool incValue);
    void Overhaul();
    float RestoreProgressPercent(bool isPercent);
    std::int32_t RestoreCurrentTimeInt();
    std::string RestoreCurrentTimeStr();
    void RecalcRestoredDateTime();

    // Selling.
    float CalcSellPrice();
    Currency GetSellCurrency();
    bool CanBeSold() const { return !HasOrder(); }

    // Pending profit.
    float AddProfitMoney(float value, Currency currency);
    float AddProfitExp(float value) { return profitExp += value; }
    float AddProductStoreValue(float value) { return productStoreValue += value; }
    bool HasProfit() const { return profitExp > 0.0f || profitGold > 0.0f || profitRub > 0.0f; }
    // Hands the pending profit and experience to the wallet and frees the store; a refused commit keeps its
    // amount waiting on the machine.
    void CommitProfit(bool recalcOrderStatus);

    // After each collection, with the machine as sender.
    static inline engine::Event<MachineState&, const EventArgsCommon&> OnCommitProfit;
    static void ResetStatics() { OnCommitProfit.Clear(); }

    // Values a save may hold that the game never writes are mended, logged; the durability cache starts afresh.
    void OnDeserialized() override;

    std::string workerId;
    std::string engineerId;
    std::string repairerId;
    engine::DateTime workerDebtSalaryTime;
    engine::DateTime engineerDebtSalaryTime;
    ::MachineDescription::TypeOfMachine typeOfMachine = ::MachineDescription::TypeOfMachine::None;
    bool isBroken = false;
    std::int32_t workersLvl = 0;
    float degradation = 0.0f;
    engine::Vector2 posBeforeMove;
    std::string orderId;
    float profitRub = 0.0f;
    float profitGold = 0.0f;
    float profitExp = 0.0f;
    float productStoreValue = 0.0f;
    bool isRepaired = false;
    float repairValue = 0.0f;
    engine::DateTime repairLastTick;
    Status status = Status::Idle;
    // On the order's time line; 0 none planned.
    double nextBrokenTime = 0.0;
    std::vector<std::shared_ptr<MachineStopReason>> stopReasons;
    std::int32_t performanceLvl = 0;
    std::int32_t reliabilityLvl = 0;
    std::int32_t durabilityLvl = 0;
    float currentRestoreValue = 0.0f;
    engine::DateTime restoreLastTick;
    float currentTimeForRestore = 0.0f;
    std::weak_ptr<ManState> currentRepairer;
    std::int32_t improvementLvlAvg = 0;
    engine::DateTime repairedDateTime;
    engine::DateTime restoredDateTime;
    std::int32_t brokenEventCounter = 0;

    // Not saved.
    std::weak_ptr<ManState> workerState;
    std::weak_ptr<ManState> engineerState;
    std::weak_ptr<ManState> repairerState;
    // The links' generation at which each role's cache was last checked against its id; while it stands, no
    // membership changed and AttachedEmpl needs no check.
    std::size_t emplCheckedAt[3] = {0, 0, 0};
    // The member each role's cache held when checked (nullptr for none); read only while emplCheckedAt stands.
    ManState* emplChecked[3] = {nullptr, nullptr, nullptr};
    mutable std::weak_ptr<OrderActiveState> orderLink;
    std::int32_t currentDurabilityLvl = -1;
    // The durability level's stretch in whole percent.
    float currentImprovementPercent = 0.0f;
    bool doCamFocus = false;

    static constexpr auto Fields = SAVED_TABLE(MachineState, SceneObjectState,
        SAVED_FIELD(MachineState, workerId),
        SAVED_FIELD(MachineState, engineerId),
        SAVED_FIELD(MachineState, repairerId),
        SAVED_FIELD(MachineState, workerDebtSalaryTime),
        SAVED_FIELD(MachineState, engineerDebtSalaryTime),
        SAVED_FIELD(MachineState, typeOfMachine),
        SAVED_FIELD(MachineState, isBroken),
        SAVED_FIELD(MachineState, workersLvl),
        SAVED_FIELD(MachineState, degradation),
        SAVED_FIELD(MachineState, posBeforeMove),
        SAVED_FIELD(MachineState, orderId),
        SAVED_FIELD(MachineState, profitRub),
        SAVED_FIELD(MachineState, profitGold),
        SAVED_FIELD(MachineState, profitExp),
        SAVED_FIELD(MachineState, productStoreValue),
        SAVED_FIELD(MachineState, isRepaired),
        SAVED_FIELD(MachineState, repairValue),
        SAVED_FIELD(MachineState, repairLastTick),
        SAVED_FIELD(MachineState, status),
        SAVED_FIELD(MachineState, nextBrokenTime),
        SAVED_FIELD(MachineState, stopReasons),
        SAVED_FIELD(MachineState, performanceLvl),
        SAVED_FIELD(MachineState, reliabilityLvl),
        SAVED_FIELD(MachineState, durabilityLvl),
        SAVED_FIELD(MachineState, currentRestoreValue),
        SAVED_FIELD(MachineState, restoreLastTick),
        SAVED_FIELD(MachineState, currentTimeForRestore),
        SAVED_FIELD(MachineState, currentRepairer),
        SAVED_FIELD(MachineState, improvementLvlAvg),
        SAVED_FIELD(MachineState, repairedDateTime),
        SAVED_FIELD(MachineState, restoredDateTime),
        SAVED_FIELD(MachineState, brokenEventCounter));

private:
    // An engineer whom the running order's product does not list among its staff: his leaving stops nothing.
    bool EngineerNotNeeded(const std::shared_ptr<SceneObjectState>& cause) const;
    void AddImprovementLvl(ImprovementType type);
    // The staff cache of a role; nullptr for a role outside the three.
    std::weak_ptr<ManState>* EmplCache(ManType manType);
    // Repair units per second of the attached repairer (REPAIR_PER_SEC without one) times the head mechanic's.
    float RepairRate();
    // The given repairer when he may work, else a free one: the highest level first when byLevel.
    static std::shared_ptr<ManState> FindFreeRepairer(const std::shared_ptr<ManState>& repairer, bool byLevel);
    // Through the staff logic: into the machine's own workshop with setWorkshop, else the shown one.
    void AttachRepairer(const std::shared_ptr<ManState>& repairer, bool setWorkshop);
    // Its hire button closes the machine window (with closeEntityInfo the entity info window too) and remembers
    // the machine for the repairer about to be hired. With countNotEnough the message's "{0}" is `count`, the
    // machines still waiting.
    void ShowNotEnoughRepairer(std::string_view notEnoughRepairerMessage, bool countNotEnough, std::int32_t count,
                               bool closeEntityInfo);
    // Whole seconds of `units` still to do at the attached repairer's rate; 0 without a repairer.
    std::int32_t RemainingRepairSeconds(float units);
    static engine::DateTime ForecastDateTime(std::int32_t seconds);
};
