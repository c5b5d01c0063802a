/*
 * Holds the record of one machine and derives its status from its order, stop reasons and wear.
 * Staff and order are kept as ids with weak links beside them; a link is used only while it is
 * alive and matches its id, otherwise the object is looked up again. CalcNewStatus is where things
 * meet: stop reasons are added and removed around it, and it passes the outcome on to the order,
 * the worker and the engineer. A loaded record must pass through OnDeserialized first, which
 * brings its values into range and rebuilds what is derived from them.
 */
#include "factory/MachineState.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/save/GameDataManager.h"
#include "core/save/LoadedValue.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "factory/MachineController.h"
#include "factory/MachineImproveHelper.h"
#include "factory/MachineLinks.h"
#include "factory/MachineManager.h"
#include "factory/ProductStoreDataManager.h"
#include "factory/Workshop.h"
#include "factory/WorkshopState.h"
#include "online/diagnostics/TarvDiagnostic.h"
#include "personnel/HRManager.h"
#include "personnel/ManDescription.h"
#include "story/StoryStateHintManager.h"
#include "windows/UIManager.h"
#include "story/StoryStateEdu_MachineImprove.h"

// Both ways only propose a position and reserve no tiles here. With inScreenCenter the camera flag
// is left at its default, and without a workshop so is the position.
std::shared_ptr<MachineState> MachineState::ConstructFromMachineDescription(
    const ::MachineDescription& machineDescription, bool inScreenCenter) {
    auto state = Create<MachineState>(machineDescription.ItemId());
    state->typeOfMachine = machineDescription.typeOfMachine;
    state->workersLvl = machineDescription.workersLvl;
    if (inScreenCenter) {
        if (const auto& workshop = Singleton::Instance().workshop)
            state->curIsoPos = workshop->CalcSpawnPosMachine(machineDescription);
    } else {
        const MachineManager::FindPosRet found = MachineManager::FindPosNewMachine(machineDescription);
        state->curIsoPos = found.pos;
        state->doCamFocus = found.isPosFound;
    }
    return state;
}

std::shared_ptr<MachineState> MachineState::ConstructNone() {
    auto state = Create<MachineState>("None");
    state->typeOfMachine = ::MachineDescription::TypeOfMachine::None;
    return state;
}

engine::GameObject* MachineState::GetTilePrefab(ItemPrefabType prefabType) {
    (void)prefabType;
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->prefabWindowTileMachineList.Get() : nullptr;
}

std::shared_ptr<MachineDescription> MachineState::MachineDescription() {
    return std::dynamic_pointer_cast<::MachineDescription>(ItemDescription());
}

// The same lookup as MachineDescription(), but a missing model is logged; the result may still be
// nullptr.
std::shared_ptr<MachineDescription> MachineState::GetMachineDescription() {
    auto model = MachineDescription();
    if (!model)
        DebugQuor::LogError(fmt::format("Не найдено описание станка в хранилище по типу {0}",
                                        static_cast<std::int32_t>(typeOfMachine)));
    return model;
}

// Everything measured against the former order goes with it: the link, the next breakdown, the
// stop reasons and the processed time. The status is not touched, so it stays the old one until
// CalcNewStatus runs.
void MachineState::SetOrderId(std::string value) {
    orderId = std::move(value);
    orderLink.reset();
    nextBrokenTime = 0.0;
    stopReasons.clear();
    processedTime = 0.0;
}

// The flag and the status are tested separately because CalcNewStatus does not look at isBroken.
bool MachineState::IsAivailable4Order() const {
    return !isBroken && status != Status::Broke && status != Status::FullDegradation && !HasOrder();
}

std::shared_ptr<OrderDescription> MachineState::CurOrderDescription() const {
    const auto order = OrderLink();
    return order ? order->OrderDescription() : nullptr;
}

std::shared_ptr<WorkshopState> MachineState::WorkshopState() const { return MachineLinks::WorkshopOf(*this); }

std::string MachineState::WorkshopId() const {
    const auto workshop = WorkshopState();
    return workshop ? workshop->workshopId : std::string();
}

// The link is reused only if the order is alive and still carries this id. A search that finds
// nothing stores an empty link, so the next call searches again.
std::shared_ptr<OrderActiveState> MachineState::OrderLink() const {
    if (orderId.empty()) return nullptr;
    if (auto linked = orderLink.lock(); linked && linked->OrderId() == orderId) return linked;
    auto found = OrderActiveState::Find(orderId);
    orderLink = found;
    return found;
}

void MachineState::RecalcOrderStopIntervalsForMachine(bool reinitProcessedTime) {
    TarvDiagnostic::IStartKey("MachineState.RecalcOrderStopIntervalsForMachine()");
    if (const auto order = OrderLink()) order->CalcStopIntervals(this, reinitProcessedTime, false);
    TarvDiagnostic::IEndKey("MachineState.RecalcOrderStopIntervalsForMachine()");
}

// The one place that maps a role to its id field, for reading as well as writing. A value outside
// the three roles is logged and gives nullptr, which callers must test before using it. EmplCache
// has to cover the same roles.
std::string MachineState::*MachineState::ManIdFieldByType(ManType manType) {
    switch (manType) {
        case ManType::Worker: return &MachineState::workerId;
        case ManType::Engineer: return &MachineState::engineerId;
        case ManType::Repairer: return &MachineState::repairerId;
    }
    DebugQuor::LogError(fmt::format("Неизвестный тип рабочего {0}", static_cast<std::int32_t>(manType)));
    return nullptr;
}

// An unknown role gives an empty string, the same answer as a vacant post.
std::string MachineState::EmplIdByType(ManType manType) const {
    const auto field = ManIdFieldByType(manType);
    return field ? this->*field : std::string();
}

std::weak_ptr<ManState>* MachineState::EmplCache(ManType manType) {
    switch (manType) {
        case ManType::Worker: return &workerState;
        case ManType::Engineer: return &engineerState;
        case ManType::Repairer: return &repairerState;
    }
    return nullptr;
}

// The full lookup of a man by role. The id field decides who is attached, and the weak pointer
// merely saves the search. Each answer, nobody included, is noted with the generation it belongs
// to, so that AttachedEmpl can repeat it cheaply.
std::shared_ptr<ManState> MachineState::GetEmplState(ManType manType) {
    try {
        const auto field = ManIdFieldByType(manType);
        std::weak_ptr<ManState>* cache = EmplCache(manType);
        if (!field || !cache) return nullptr;
        const std::string& id = this->*field;
        // The role serves as an array index below; the test above has already ruled out values
        // other than the three roles.
        const auto role = static_cast<std::size_t>(manType);
        // Read before the search, so that a change of membership during it leaves the answer
        // marked with the older generation and AttachedEmpl looks again.
        const std::size_t generation = MachineLinks::Generation();
        const auto checked = [&](std::shared_ptr<ManState> man) {
            emplCheckedAt[role] = generation;
            emplChecked[role] = man.get();
            return man;
        };
        if (id.empty()) {
            cache->reset();
            return checked(nullptr);
        }
        // AttachMan changes the id without touching this cache, so a living man with another id is
        // passed over here.
        if (auto cached = cache->lock(); cached && cached->sceneObjectId == id) return checked(std::move(cached));
        auto man = MachineLinks::ManById(id);
        // A man found under the id but in another role counts as nobody.
        if (!man || man->manType != manType) return checked(nullptr);
        *cache = man;
        return checked(std::move(man));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineState.GetEmplState() {0}", error.what()));
        return nullptr;
    }
}

// The quick form of GetEmplState: while the generation is unchanged, the noted answer is returned
// without a search, and a noted nobody is as good an answer as a man. An unknown role has no
// cache, and that test comes before the arrays are indexed. The raw pointer owns nothing, so it
// should not be kept.
ManState* MachineState::AttachedEmpl(ManType manType) {
    const auto role = static_cast<std::size_t>(manType);
    std::weak_ptr<ManState>* cache = EmplCache(manType);
    // A member no longer alive was dropped without a change of membership: looked up afresh.
    if (cache && emplCheckedAt[role] == MachineLinks::Generation() && (!emplChecked[role] || !cache->expired()))
        return emplChecked[role];
    return GetEmplState(manType).get();
}

// Writes the man's id into the post of his role, replacing the id that was there; freeing the
// previous man is up to the caller. A repairer is accepted only at a machine that is broken or
// fully worn.
void MachineState::AttachMan(ManState& manState) {
    try {
        if (manState.manType == ManType::Repairer && !isBroken && status != Status::FullDegradation) {
            DebugQuor::LogError("Нельзя прикрепить ремонтника к рабочему станку");
            return;
        }
        const auto field = ManIdFieldByType(manState.manType);
        if (!field) {
            DebugQuor::LogError(fmt::format("Не найдено поле для привязки рабочего с типом {0}",
                                            static_cast<std::int32_t>(manState.manType)));
            return;
        }
        // The id is written before the links are told of the change and before the man works out
        // his status, so that both find him already attached.
        this->*field = manState.sceneObjectId;
        MachineLinks::Changed();
        manState.CalcNewStatus();
        SetEmplDebtSalaryTime(manState);
        if (manState.manType != ManType::Repairer) return;
        isRepaired = true;
        // Both clocks start at the same moment, so the time the machine stood waiting for the
        // repairer does not count as repair.
        const engine::DateTime now = Singleton::CurrentDateTime();
        repairLastTick = now;
        restoreLastTick = now;
        currentTimeForRestore = GetRestoreTime();
        // If no shared pointer owns the man, this gives an empty link instead of throwing, and
        // CurrentRepairer() then searches by id.
        currentRepairer = std::static_pointer_cast<ManState>(manState.weak_from_this().lock());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineState.AttachMan() | {0}", error.what()));
    }
}

// Replaces staff below the wanted level. With emplLvl 3 a worker of level 2 is released, while an
// engineer of level 4 stays.
void MachineState::ReattachEmplsByLvl(std::int32_t emplLvl, const std::shared_ptr<::WorkshopState>& workshopState) {
    try {
        for (const ManType role : {ManType::Worker, ManType::Engineer}) {
            const auto man = GetEmplState(role);
            // The release has to come before the search, because FindEmpls fills nothing but empty
            // posts.
            if (man && man->lvl < emplLvl) HRManager::SetFreeEmplMachine(*this, role);
        }
        const auto self = std::static_pointer_cast<MachineState>(shared_from_this());
        // With a workshop given, the work is done on the records alone. Otherwise the machine is
        // staffed through its view, if it has one.
        if (workshopState) {
            MachineManager::FindEmpls4MachineByStates(self, workshopState, emplLvl, true);
            return;
        }
        engine::GameObject* object = GetGameObject(false);
        if (MachineController* view = object ? object->GetComponent<MachineController>() : nullptr)
            MachineManager::FindEmpls4Machine(*view, emplLvl, true);
        // People released above may suit another machine, so the whole workshop gets a turn
        // afterwards.
        MachineManager::FindEmpls4FreeMachines();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineState.ReattachEmplsByLvl() | {0}", error.what()));
    }
}

engine::Vector2 MachineState::GetEmplPos(ManType manType) {
    // The offset is relative to the machine; without a model the man's place is the machine's own
    // position.
    const auto model = MachineDescription();
    return (model ? model->OffsetManPos(manType) : engine::Vector2{}) + curIsoPos;
}

std::shared_ptr<ManState> MachineState::CurrentRepairer() {
    try {
        // The weak link can be empty although repairerId is set, so during a repair it is restored
        // by searching for the id. Outside a repair no search is made.
        if (currentRepairer.expired() && isRepaired) {
            for (const auto& man : HRManager::GetEmpsList(ManType::Repairer, -1)) {
                if (man->sceneObjectId != repairerId) continue;
                currentRepairer = man;
                break;
            }
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ManState.CurrentRepairer | {0}", error.what()));
    }
    return currentRepairer.lock();
}

// MinValue stands for no debt time. A repairer's pay plays no part here.
bool MachineState::HasDebtSalary() const {
    return workerDebtSalaryTime != engine::DateTime::MinValue() ||
           engineerDebtSalaryTime != engine::DateTime::MinValue();
}

engine::DateTime MachineState::MinDebtSalaryTime() const {
    constexpr engine::DateTime none = engine::DateTime::MinValue();
    // The empty value has to be handled first, because it is the earliest date and would win the
    // comparison. If only the engineer has a time, that time is the answer; if neither has one,
    // the result is MinValue again.
    if (workerDebtSalaryTime == none) return engineerDebtSalaryTime;
    if (engineerDebtSalaryTime == none) return workerDebtSalaryTime;
    return std::min(workerDebtSalaryTime, engineerDebtSalaryTime);
}

// Copies the man's debt time into the record, so it has to be called again when his time changes.
// For a repairer nothing is stored.
void MachineState::SetEmplDebtSalaryTime(const ManState& manState) {
    if (manState.manType == ManType::Worker) workerDebtSalaryTime = manState.debtSalaryTime;
    if (manState.manType == ManType::Engineer) engineerDebtSalaryTime = manState.debtSalaryTime;
}

// True only if the cause is an engineer and the order's product is known not to list him. Without
// an order or a product the answer is false, so his leaving still stops the machine.
bool MachineState::EngineerNotNeeded(const std::shared_ptr<SceneObjectState>& cause) const {
    const auto man = std::dynamic_pointer_cast<ManState>(cause);
    if (!man || man->manType != ManType::Engineer) return false;
    const auto order = OrderLink();
    const auto product = order ? order->OrderDescription() : nullptr;
    return product && !product->manList.ContainsKey(man->ManDescription());
}

// Stop reasons belong to an order, so without one the reason is dropped.
void MachineState::AddStopReason(const std::shared_ptr<MachineStopReason>& stopReason) {
    try {
        if (!stopReason || !HasOrder()) return;
        const std::shared_ptr<SceneObjectState> cause = stopReason->ReasonObject();
        switch (stopReason->MachineStatus()) {
            case Status::EmplDebtSalary:
                // One debt reason per man is enough; a repeated one is left out without working
                // out the status again.
                for (const auto& reason : stopReasons)
                    if (reason->MachineStatus() == Status::EmplDebtSalary && reason->ReasonObject() == cause) return;
                break;
            case Status::EmplLeave:
                if (EngineerNotNeeded(cause)) return;
                // Someone who has left no longer stops the machine by his debt. The status is not
                // worked out here because the end of the method does it once for both changes.
                if (cause) DelStopReason(cause.get(), Status::EmplDebtSalary, false);
                // From here on the reason names the machine and not the man, so to remove it
                // DelStopReason must be given this machine with EmplLeave.
                stopReason->ResetReasonObject(shared_from_this());
                break;
            case Status::Broke: SetBrokeValue(true); break;
            default: break;
        }
        stopReasons.push_back(stopReason);
        CalcNewStatus(true, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineState.AddStopReason() | {0}", error.what()));
    }
}

// Both the object and the status must match, and all matching reasons go. A null object matches
// reasons that have none. Callers with further changes to make pass false and have the status
// worked out once at the end.
void MachineState::DelStopReason(const SceneObjectState* reasonObject, Status reasonStatus, bool calcNewStatus) {
    std::erase_if(stopReasons, [&](const std::shared_ptr<MachineStopReason>& reason) {
        return reason->MachineStatus() == reasonStatus && reason->ReasonObject().get() == reasonObject;
    });
    if (calcNewStatus) CalcNewStatus(true, false);
}

// Tells how many seconds of machineDeltaTime the machine may work before the man's debt stops it,
// and adds the stop reason when it does. With the debt 30 seconds after the last tick,
// preProcessedTime 100 and machineDeltaTime 60, a fullDegradationLastReward of 150 exceeds 130, so
// 30 seconds are allowed and the reason is added. With 120 it does not, so all 60 are returned and
// no reason is added.
double MachineState::AddStopReasonSalaryDebt(ManState& manState, double preProcessedTime, double machineDeltaTime,
                                             OrderActiveState& orderActiveState, double fullDegradationLastReward) {
    // A debt that began before the last tick counts as zero seconds away, not as a negative time.
    const double untilDebt =
        std::max(0.0, (manState.debtSalaryTime - orderActiveState.LastTickTime()).TotalSeconds());
    double allowed = 0.0;
    if (manState.debtSalaryTime <= orderActiveState.StartTime()) {
        // The debt is as old as the order or older, so this step adds no work: the order's
        // processed time is set to preProcessedTime and zero is returned.
        orderActiveState.SetProcessedTime(preProcessedTime);
    } else if (fullDegradationLastReward > untilDebt + preProcessedTime) {
        allowed = std::min(untilDebt, machineDeltaTime);
    } else {
        return machineDeltaTime;
    }
    const auto man = std::static_pointer_cast<ManState>(manState.shared_from_this());
    AddStopReason(MachineStopReason::New(man, Status::EmplDebtSalary,
                                         orderActiveState.CalcSalaryDebtOrderTime(manState.debtSalaryTime)));
    return allowed;
}

// Works out the status from scratch. With an order, stop reasons come first, then full wear, then
// a full store, and otherwise the machine works. Without an order it is idle unless it was broken
// or fully worn before. The old status is therefore part of the input and must not be overwritten
// by callers beforehand.
void MachineState::CalcNewStatus(bool calcNewOrderStatus, bool isComplete) {
    try {
        const Status old = status;
        status = Status::Idle;
        if (HasOrder()) {
            status = Status::Work;
            if (!stopReasons.empty()) {
                // The highest orderByField comes to the front and sets the status; equal ones keep
                // their order. With 1, 3, 3 the first of the two threes decides. The stored list
                // itself stays sorted this way.
                std::ranges::stable_sort(stopReasons, std::ranges::greater{}, &MachineStopReason::orderByField);
                status = stopReasons.front()->MachineStatus();
            } else if ((old == Status::FullDegradation || isComplete) && degradation >= LifeTime()) {
                // Wear alone does not lead here: a working machine that passes its LifeTime in the
                // middle of an order carries on until CalcNewStatus is called with isComplete set.
                status = Status::FullDegradation;
                MachineImproveHelper::DelImproveMachineIcon(*this);
                StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::MachineIsFullDegradation, false,
                                                false);
            } else if (const ProductStoreDataManager* store = ProductStoreDataManager::Instance();
                       store && store->IsFullStore()) {
                status = Status::FullStore;
            }
            // The order is told even if the machine's status stays the same, since its own may
            // depend on what changed in the stop reasons.
            if (calcNewOrderStatus)
                if (const auto order = OrderLink()) order->CalcNewStatus(false);
        } else if (old == Status::FullDegradation && degradation != 0.0f) {
            // Wear brought back to zero ends this state, and the machine becomes idle.
            status = Status::FullDegradation;
        } else if (old == Status::Broke) {
            status = Status::Broke;
        }
        // The staff are asked to work out their own status only after a real change, which spares
        // needless calls.
        if (status == old) return;
        for (const ManType role : {ManType::Worker, ManType::Engineer})
            if (const auto man = GetEmplState(role)) man->CalcNewStatus();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineState.CalcNewStatus() | {0}", error.what()));
    }
}

std::string MachineState::GetStateTxt() const { return DurationExtensions::ToDescriptionLabel(status); }

std::int32_t MachineState::ImprovementLvl(ImprovementType type) const {
    switch (type) {
        case ImprovementType::Performance: return performanceLvl;
        case ImprovementType::Reliability: return reliabilityLvl;
        case ImprovementType::Durability: return durabilityLvl;
    }
    return 0;
}

void MachineState::AddImprovementLvl(ImprovementType type) {
    switch (type) {
        case ImprovementType::Performance: ++performanceLvl; break;
        case ImprovementType::Reliability: ++reliabilityLvl; break;
        case ImprovementType::Durability: ++durabilityLvl; break;
    }
    // The average is derived from the three levels, so it has to follow a change to one of them.
    RecalcImprovementLvlAvg();
    // The machine's view polls the levels and redraws its indicator itself.
    if (type == ImprovementType::Performance)
        StoryStateEdu::SetStoryDoneEdu(StoryStateType::Of<StoryStateEdu_MachineImprove>(), true);
    MachineImproveHelper::DelImproveMachineIcon(*this, type);
}

float MachineState::Performance() const {
    // Turns the percentage into a factor: 150 percent becomes 1.5.
    return MachineImprovementDescription::CurrentPercentByLvl(ImprovementType::Performance, performanceLvl) / 100.0f;
}

namespace {

// A tile position a save may hold.
void MendTilePos(std::string_view field, engine::Vector2& position) {
    // Both coordinates go through the same two checks. The test for a finite value comes first,
    // because NaN compares false with either bound.
    for (float* coordinate : {&position.x, &position.y}) {
        LoadedValue::FiniteNotNegative(field, *coordinate);
        LoadedValue::Clamp(field, *coordinate, 0.0f, MachineState::MAX_TILE_POS);
    }
}

// The value and its upper bound share one template type, so a float field needs a float bound and
// a double field a double one, or the call does not compile.
template <class F>
void MendAmount(std::string_view field, F& value, F most) {
    LoadedValue::FiniteNotNegative(field, value);
    LoadedValue::Clamp(field, value, F{0}, most);
}

}  // namespace

// Brings a loaded record into the ranges the other methods count on. The base class goes first,
// and values derived from others are rebuilt after their sources have been corrected.
void MachineState::OnDeserialized() {
    SceneObjectState::OnDeserialized();
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr float largest = std::numeric_limits<float>::max();
    // Enumerations are checked as integers and written back only when Clamp reports true. The
    // bounds name the constants DS30 and FullStore, so a constant added above one of them needs
    // its bound moved, or saves that use it would be altered.
    auto type = static_cast<std::int32_t>(typeOfMachine);
    if (LoadedValue::Clamp("MachineState.typeOfMachine", type, 0,
                           static_cast<std::int32_t>(::MachineDescription::TypeOfMachine::DS30)))
        typeOfMachine = static_cast<::MachineDescription::TypeOfMachine>(type);
    auto loadedStatus = static_cast<std::int32_t>(status);
    if (LoadedValue::Clamp("MachineState.status", loadedStatus, 0, static_cast<std::int32_t>(Status::FullStore)))
        status = static_cast<Status>(loadedStatus);
    LoadedValue::Clamp("MachineState.workersLvl", workersLvl, 0, ::ManDescription::MAX_LVL);
    for (auto* level : {&performanceLvl, &reliabilityLvl, &durabilityLvl})
        LoadedValue::Clamp("MachineState.improvementLvl", *level, 0, MAX_IMPROVEMENT_LVL);
    // Follows the clamping of the levels, so that the average rests on valid ones.
    RecalcImprovementLvlAvg();
    LoadedValue::Clamp("MachineState.brokenEventCounter", brokenEventCounter, 0, most);
    MendAmount("MachineState.degradation", degradation, MAX_LOADED_SECONDS);
    MendAmount("MachineState.repairValue", repairValue, largest);
    MendAmount("MachineState.currentRestoreValue", currentRestoreValue, largest);
    MendAmount("MachineState.currentTimeForRestore", currentTimeForRestore, largest);
    MendAmount("MachineState.profitRub", profitRub, largest);
    MendAmount("MachineState.profitGold", profitGold, largest);
    MendAmount("MachineState.profitExp", profitExp, largest);
    MendAmount("MachineState.productStoreValue", productStoreValue, largest);
    MendAmount("MachineState.nextBrokenTime", nextBrokenTime, NO_TIME);
    MendTilePos("MachineState.curIsoPos", curIsoPos);
    MendTilePos("MachineState.posBeforeMove", posBeforeMove);
    // Empty entries have to go as well, because CalcNewStatus and DelStopReason use each reason
    // without testing it.
    const auto dropped = std::erase_if(stopReasons, [](const std::shared_ptr<MachineStopReason>& reason) {
        return !reason || !MachineStopReason::IsStopStatus(reason->MachineStatus());
    });
    if (dropped > 0)
        DebugQuor::LogWarning(
            fmt::format("MachineState.stopReasons: {0} without a stopping status; dropped", dropped));
    // CalcNewStatus sorts by this value, so it is set anew for the reasons that are left. The loop
    // relies on the empty entries being gone.
    for (const auto& reason : stopReasons) reason->InitOrderByField();
    // Minus one lies below the valid levels, so it cannot equal the loaded durabilityLvl.
    currentDurabilityLvl = -1;
}
